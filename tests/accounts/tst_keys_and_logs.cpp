#include "accounts/LoginPageState.h"
#include "accounts/SignupPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "shell/HomeState.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"
#include "support/view_harness.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// Sign-up, login and logout with every logging category at debug level and the real key store:
// neither the password nor the token shows up in anything logged, and no file under HOME or
// TMPDIR holds the token, the key store's own files included (they are encrypted).
namespace {

QStringList logged;
QMutex loggedLock; // the network thread logs too

void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&loggedLock);
    logged << QString::fromUtf8(context.category ? context.category : "") + ": " + message;
}

QString secret(const char* prefix, int length)
{
    return (prefix + QUuid::createUuid().toString(QUuid::Id128)).left(length);
}

// The ways a text may sit in a file: UTF-8 (and so ASCII) and UTF-16 in either byte order.
QList<QByteArray> encodings(const QString& text)
{
    QByteArray le(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray be = le;
    for (qsizetype i = 0; i + 1 < be.size(); i += 2)
        std::swap(be[i], be[i + 1]);
    return { text.toUtf8(), le, be };
}

// The files under `root` that hold the text in any of its encodings; `read` gets the files read.
QStringList filesHolding(const QString& root, const QString& text, QStringList* read)
{
    QStringList found;
    const QList<QByteArray> needles = encodings(text);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) // sockets, or a file another test has just removed
            continue;
        *read << f.fileName();
        const QByteArray bytes = f.readAll();
        for (const QByteArray& needle : needles)
            if (bytes.contains(needle)) {
                found << f.fileName();
                break;
            }
    }
    return found;
}

} // namespace

class TestKeysAndLogs : public QObject {
    Q_OBJECT

    const QString password = secret("Pw-", 14);
    const QString token = secret("tok-", 36);
    FakeBackend backend;
    std::unique_ptr<App> app;
    QtMessageHandler previous = nullptr;

    void verifyNothingHolds(const QString& when)
    {
        const QMutexLocker lock(&loggedLock);
        for (const QString& line : std::as_const(logged)) {
            QVERIFY2(!line.contains(password), qPrintable(when + ": the password was logged: " + line));
            QVERIFY2(!line.contains(token), qPrintable(when + ": the token was logged: " + line));
        }
        QStringList read;
        for (const QString& root : { QDir::homePath(), QDir::tempPath() }) {
            const QStringList holding = filesHolding(root, token, &read);
            QVERIFY2(holding.isEmpty(), qPrintable(when + ": the token is in " + holding.join(", ")));
        }
        // The key store's own files were among those searched.
        QVERIFY2(read.filter("/keyrings/").size() > 0, qPrintable(read.join(", ")));
        filesRead = read.size();
    }

    int filesRead = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir::tempPath().contains("kalvena-keys-"));
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        previous = qInstallMessageHandler(capture);
        backend.handle([this](const FakeBackend::Request& r) {
            const QByteArray t = token.toUtf8();
            if (r.target.endsWith("/signup"))
                return FakeBackend::Answer { 200, "application/json; charset=utf-8",
                    R"({"description":"ok","userData":{"username":"ali","token":")" + t + R"("}})" };
            return FakeBackend::Answer { 200, "application/json; charset=utf-8",
                R"({"userData":{"user_id":"7","fname":"Ali","username":"ali","token":")" + t + R"(","mesaj":"ok"}})" };
        });
        app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService());
        QVERIFY(QTest::qWaitFor([&] { return app->sessionStore()->isLoaded(); }, 10000));
        QVERIFY(app->sessionStore()->persistent());
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QSet<QString> categories;
        for (const QString& line : std::as_const(logged))
            categories << line.section(':', 0, 0);
        qInfo("%lld messages logged (%s); %d files searched", static_cast<long long>(logged.size()),
            qPrintable(QStringList(categories.values()).join(' ')), filesRead);
    }

    void signUpLoginLogout()
    {
        QStringList messages;
        connect(app->messageBar(), &MessageBar::shown, this, [&](const QString& t) { messages << t; });
        ModalScript modals(app->navigator());
        qDebug() << "the capture works"; // and shows in `logged`

        SignupPageState signup(app->services(), nullptr);
        signup.setName("Ali Kaya");
        signup.setUsername("ali");
        signup.setEmail("ali@example.com");
        signup.setPassword(password);
        signup.setAgreement(true);
        signup.submit();
        QTRY_COMPARE(messages, QStringList { "Kayıt İşlemi Başarılı... " });

        LoginPageState login(app->services(), nullptr);
        login.setUsername("ali");
        login.setPassword(password);
        login.submit();
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), QStringLiteral("Giriş Başarılı"));
        QCOMPARE(backend.requests.size(), 2);
        QVERIFY(backend.requests.constLast().body.contains(password.toUtf8())); // it was really sent
        // Signed in: the token is in the key store (and only there).
        QVERIFY(app->sessionStore()->waitUntilIdle(10000));
        QVERIFY(app->sessionStore()->value("parent").value_or(QString()).contains(token));
        verifyNothingHolds("signed in");

        HomeState shell(app->services(), nullptr);
        modals.answers << QVariant(true);
        shell.logout();
        QTRY_VERIFY(!Utils::_parent.token);
        QVERIFY(app->sessionStore()->waitUntilIdle(10000));
        QVERIFY(!app->sessionStore()->value("parent"));
        verifyNothingHolds("signed out");
        QVERIFY(logged.contains(QStringLiteral("default: the capture works")));
        QVERIFY(logged.size() > 1);
    }
};

int main(int argc, char** argv)
{
    // A temp folder of the test's own, so that whatever the flows leave there can be searched.
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/kalvena-keys-XXXXXX"));
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    TestKeysAndLogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys_and_logs.moc"
