/*
 * Runs the account service and the login screen against a back-end process started locally,
 * trusting the fake back end's CA file. initTestCase starts the server and builds an App pointed
 * at its address. A ScannedStore is told both passwords in use, so cleanup fails any test after
 * which either one reached the store. Futures are awaited by polling with a ten-second limit.
 */
#include "accounts/AuthService.h"
#include "accounts/LoginPageState.h"
#include "app/App.h"
#include "session/Utils.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"

#include <QProcess>
#include <QTest>

// The app's account service against the local back end, over TLS with its certificate checked.
class TestDevserverAccounts : public QObject {
    Q_OBJECT

    QProcess server;
    std::unique_ptr<App> app;
    std::unique_ptr<ScannedStore> store; // every list answer is kept, as in the app

    template <typename T> static T await(QFuture<T> f)
    {
        // Throws on timeout, since no result exists to return.
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }

    // A new service on each call, over the app's mobile API.
    AuthService auth() { return AuthService(app->mobileApi()); }

private Q_SLOTS:
    void initTestCase()
    {
        const QUrl base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
        QVERIFY(base.isValid());
        Settings s = Settings::compiledIn();
        s.apiBaseUrl = base;
        s.extraCaFile = FakeBackend::caFile();
        app = std::make_unique<App>(s, ViewHarness::freshKeyStoreService());
        store = std::make_unique<ScannedStore>(*app);
        store->remember(QStringLiteral("demo1234"));
        store->remember(QStringLiteral("gizli1"));
    }
    // Nothing secret reached the store after any flow.
    void cleanup() { QVERIFY2(store->secretsFound().isEmpty(), qPrintable(store->secretsFound().join(", "))); }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    void signUpThenSignIn()
    {
        // A time-based suffix makes reruns against the same server unlikely to reuse an earlier
        // account name.
        const QString name = "e2e" + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
        const SignUpResponseModel signedUp = await(
            auth().signUp(SignUpModel { "Zeynep Şahin", name, name + "@example.com.tr", "00000000000", "gizli1" }));
        QVERIFY(signedUp.userData.is_object() && signedUp.userData.as_object().contains("token"));

        const LoginResponseModel wrong = await(auth().login(LoginRequestModel { name, "yanlis" }));
        // A wrong password yields no token.
        QVERIFY(!wrong.user.token);

        const LoginResponseModel ok = await(auth().login(LoginRequestModel { name, "gizli1" }));
        QVERIFY(ok.user.token);
        QCOMPARE(ok.user.username, std::optional<QString>(name));
        // The single name sent at sign-up comes back split into first and last name.
        QCOMPARE(ok.user.fname, std::optional<QString>("Zeynep"));
        QCOMPARE(ok.user.lname, std::optional<QString>("Şahin"));

        const SignUpResponseModel taken
            = await(auth().signUp(SignUpModel { "Başka Biri", name, "baska@example.com.tr", "00000000000", "x12" }));
        // A taken username is refused with a null userData.
        QVERIFY(taken.userData.is_null());
    }

    void demoAccountSignsInThroughTheScreen()
    {
        LoginPageState login;
        login.setUsername("demo");
        login.setPassword("demo1234");
        login.submit();
        QVERIFY(QTest::qWaitFor([&] { return !login.busy(); }, 10000));
        QVERIFY(Utils::_parent.token);
        // The screen flow sets the current user from the server's demo account.
        QCOMPARE(Utils::_parent.fname, std::optional<QString>("Mehmet"));
        Utils::clearCurrentUser();
    }

    void unknownUser()
    {
        const LoginResponseModel r = await(auth().login(LoginRequestModel { "kimse-yok", "abcd" }));
        QVERIFY(!r.user.token);
        // An unknown user gets no token and the server's own message.
        QCOMPARE(r.mesaj, std::optional<QString>("Kullanıcı bulunamadı"));
    }
};

QTEST_MAIN(TestDevserverAccounts)
#include "tst_devserver_accounts.moc"
