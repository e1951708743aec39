/*
 * Drives the login, sign-up and profile page states directly, without a view, against a fake back
 * end. The tests check what each state validates, the request body it sends, the message it shows
 * and the screen it pushes. One App serves the whole run, and its message bar and navigator feed
 * the messages and pushed lists. Before each test, init clears those lists, the recorded requests,
 * the current user, the stored "parent" session and the push-token source, so no case leaks into
 * the next. Each test sets the canned answer first, submits, then waits for busy() to drop before
 * checking.
 */
#include "accounts/LoginPageState.h"
#include "accounts/ProfilePageState.h"
#include "accounts/SignupPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "session/push_token.h"
#include "session/storage.h"
#include "support/fake_backend.h"
#include "support/url_recorder.h"
#include "support/view_harness.h"

#include <QSignalSpy>
#include <QTest>

class TestAccountStates : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Lives for the whole run. The page states here are built without arguments, and their effects
    // are read back through this app's message bar, navigator and session store.
    std::unique_ptr<App> app;
    // Every text the message bar showed, in order. Tests compare the whole list, so an extra
    // message fails them.
    QStringList messages;
    // Pages requested from the navigator. The slot also fails the test if any push uses a
    // transition other than Fade.
    QList<QUrl> pushed;

    // Push-token source that always reports the same token, so the test can check that login
    // stores it.
    struct FixedToken : PushTokenSource {
        std::optional<QString> token() const override { return QStringLiteral("device-token"); }
    };

    // Polls until the state leaves busy, for up to ten seconds. It returns false on timeout, so
    // callers wrap it in QVERIFY.
    template <typename State> bool waitIdle(State& s)
    {
        return QTest::qWaitFor([&] { return !s.busy(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        connect(app->navigator(), &Navigator::pushRequested, this,
            [this](const QUrl& page, Navigator::Transition t, const QVariantMap&) {
                QCOMPARE(t, Navigator::Fade);
                pushed << page;
            });
        // The session store loads asynchronously; reading or removing "parent" in later tests
        // needs it loaded first.
        QTRY_VERIFY_WITH_TIMEOUT(app->sessionStore()->isLoaded(), 10000);
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
        pushed.clear();
        // Every test starts signed out, with no stored session and no push token, so a user stored
        // by one row cannot satisfy the next.
        Utils::clearCurrentUser();
        app->sessionStore()->remove("parent");
        app->setPushTokens(std::make_unique<NoPushTokens>());
    }

    void loginValidatesOnlyOnSubmit_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("sent");
        // The limits are 3 characters for the name and 4 for the password, counted in QChars, so
        // "ayş" just passes.
        QTest::newRow("3 and 4 characters") << "ayş"
                                            << "abcd" << true;
        QTest::newRow("2-character name") << "ay"
                                          << "abcd" << false;
        QTest::newRow("3-character password") << "ayse"
                                              << "abc" << false;
        QTest::newRow("both empty") << ""
                                    << "" << false;
    }
    void loginValidatesOnlyOnSubmit()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, sent);
        // A 404 answer lets a sent request finish without signing anyone in.
        backend.answer(404, R"({"mesaj":"yok"})");
        LoginPageState login;
        login.setUsername(username);
        login.setPassword(password);
        // Errors must stay empty until submit, whatever has been typed.
        QVERIFY(login.usernameError().isEmpty() && login.passwordError().isEmpty()); // not while typing
        login.submit();
        // Each error follows its own length rule; a request goes out only when both rules pass.
        QCOMPARE(login.usernameError().isEmpty(), username.size() >= 3);
        QCOMPARE(login.passwordError(),
            password.size() >= 4 ? QString() : QStringLiteral("Parola en az 6 karakter olmalıdır..."));
        QVERIFY(waitIdle(login));
        QCOMPARE(backend.requests.size(), sent ? 1 : 0);
    }

    void loginSendsNameTrimmedAndPasswordAsTyped()
    {
        backend.answer(404, "{}");
        LoginPageState login;
        login.setUsername("  ayşe ");
        login.setPassword(" p ss ");
        // Password input is capped at 15 characters, so the longer paste is cut short before being
        // replaced again.
        login.setPassword("0123456789abcdefXYZ"); // no 16th character
        QCOMPARE(login.password(), QStringLiteral("0123456789abcde"));
        login.setPassword(" p ss ");
        login.submit();
        // busy() is already true right after the first submit, so this call is ignored and only
        // one request reaches the back end.
        login.submit(); // a second press while busy sends nothing
        QVERIFY(login.busy());
        QVERIFY(waitIdle(login));
        QCOMPARE(backend.requests.size(), 1);
        QCOMPARE(backend.requests[0].target, QByteArray("/api/mobil/login"));
        // The name is trimmed, while the password keeps its leading, inner and trailing spaces.
        QCOMPARE(backend.requests[0].body, QByteArray(R"({"username":"ayşe","password":" p ss "})"));
    }

    void loginOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedUserId"); // empty: nobody stored
        const QString ok = "Giriş Başarılı";
        const QString wrong = "Giriş Yapılamadı. Giriş Bilgilerini Kontrol ediniz";
        const QString failed = "Giriş yapılamadı. Bağlantınızı kontrol edip yeniden deneyiniz.";
        // A 200 signs in only through a userData object that holds a token. An error key with a
        // non-null value overrides it; a null error does not. On 400 the token is read from the
        // top level instead. A 404 or a token-less answer gives the wrong-credentials message. A
        // 500, a missing userData or a mistyped member gives the connection message.
        QTest::newRow("200 userData with token")
            << 200 << QByteArray(R"({"userData":{"user_id":"7","fname":"Ayşe","token":"t7","mesaj":"ok"}})") << ok
            << "7";
        QTest::newRow("200 userData without token")
            << 200 << QByteArray(R"({"userData":{"user_id":"7"}})") << wrong << "";
        QTest::newRow("200 error wins over userData")
            << 200 << QByteArray(R"({"error":"x","userData":{"user_id":"7","token":"t"}})") << wrong << "";
        QTest::newRow("200 error null reads userData")
            << 200 << QByteArray(R"({"error":null,"userData":{"user_id":"8","token":"t"}})") << ok << "8";
        QTest::newRow("400 top-level token") << 400 << QByteArray(R"({"user_id":"9","token":"t9"})") << ok << "9";
        QTest::newRow("400 without token") << 400 << QByteArray(R"({"mesaj":"hatalı"})") << wrong << "";
        QTest::newRow("404") << 404 << QByteArray(R"({"mesaj":"yok"})") << wrong << "";
        QTest::newRow("500") << 500 << QByteArray(R"({"user_id":"9","token":"t9"})") << failed << "";
        QTest::newRow("200 without userData") << 200 << QByteArray("{}") << failed << "";
        // user_id as a number instead of text makes the answer unreadable, so it counts as a
        // failed connection rather than wrong credentials.
        QTest::newRow("200 number in a text key")
            << 200 << QByteArray(R"({"userData":{"user_id":7,"token":"t"}})") << failed << "";
    }
    void loginOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QString, storedUserId);
        backend.answer(status, body);
        LoginPageState login;
        login.setUsername("ayse");
        login.setPassword("secret");
        login.submit();
        QVERIFY(waitIdle(login));
        // Exactly one message per attempt.
        QCOMPARE(messages, QStringList { message });
        QCOMPARE(login.username(), QStringLiteral("ayse")); // fields stay filled
        // On failure nothing is pushed, no session is stored and the current user stays a default
        // Parent.
        if (storedUserId.isEmpty()) {
            QVERIFY(pushed.isEmpty());
            QVERIFY(!app->sessionStore()->value("parent"));
            QCOMPARE(Utils::_parent, Parent {});
        } else {
            // On success Home is pushed once, the user id is set, and the stored session is
            // exactly the current user's JSON text.
            QCOMPARE(pushed, QList<QUrl> { Navigator::screenUrl("Home") });
            QCOMPARE(Utils::_parent.userId, std::optional<QString>(storedUserId));
            QCOMPARE(app->sessionStore()->value("parent"), std::optional<QString>(Utils::_parent.toJsonText()));
        }
    }

    void loginStoresThePushToken()
    {
        // Replaced by NoPushTokens again in the next init.
        app->setPushTokens(std::make_unique<FixedToken>());
        backend.answer(200, R"({"userData":{"user_id":"7","token":"t7"}})");
        LoginPageState login;
        login.setUsername("ayse");
        login.setPassword("secret");
        login.submit();
        QVERIFY(waitIdle(login));
        QCOMPARE(Utils::_parent.fcmtoken, std::optional<QString>("device-token"));
        QCOMPARE(login.fcmToken().user_id, std::optional<QString>("7"));
        // The stored user lists every member, with absent ones as null, the token from the answer
        // and fcmtoken from the device source.
        QCOMPARE(*app->sessionStore()->value("parent"),
            QStringLiteral(R"({"user_id":"7","fname":null,"lname":null,"token":"t7","fcmtoken":"device-token",)"
                           R"("username":null,"Tel":null,"email":null})"));
    }

    void loginLinks()
    {
        // Password reset opens an external URL, which browser captures, while sign-up is a screen
        // push.
        UrlRecorder browser;
        LoginPageState login;
        login.openPasswordReset();
        login.openSignup();
        QCOMPARE(browser.opened, QList<QUrl> { app->settings().webUrl("users/forgot_password") });
        QCOMPARE(pushed, QList<QUrl> { Navigator::screenUrl("SignupPage") });
    }

    void signupSubmitRules_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, username, typed phone, email, password
        QTest::addColumn<bool>("agreement");
        QTest::addColumn<QStringList>("errors"); // name, username, email, password
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("body"); // empty: nothing sent
        const QString nameMsg = "Adınız 3 karakterden küçük, 25 karakterden büyük olamaz ";
        const QString emailMsg = "email en az 4 karakter olmalıdır...";
        const QString agree = "Kullanım sözleşmesini onaylayınız";
        const QString done = "Kayıt İşlemi Başarılı... ";
        // An empty phone is sent as eleven zeros; a typed one is sent as its digits only, mask
        // characters stripped, whether full or partial.
        QTest::newRow("empty phone sends eleven zeros")
            << QStringList { " Ali ", "ali", "", " a@b.tr ", " pw1 " } << true << QStringList { "", "", "", "" }
            << QStringList { done }
            << QByteArray(R"({"name":"Ali","username":"ali","email":"a@b.tr","tel":"00000000000","password":"pw1"})");
        QTest::newRow("full phone sends ten digits")
            << QStringList { "Ali", "ali", "5324443322", "a@b.tr", "pw1" } << true << QStringList { "", "", "", "" }
            << QStringList { done }
            << QByteArray(R"({"name":"Ali","username":"ali","email":"a@b.tr","tel":"5324443322","password":"pw1"})");
        QTest::newRow("partial phone sends its digits")
            << QStringList { "Ali", "ali", "(532) 4", "a@b.tr", "pw1" } << true << QStringList { "", "", "", "" }
            << QStringList { done }
            << QByteArray(R"({"name":"Ali","username":"ali","email":"a@b.tr","tel":"5324","password":"pw1"})");
        // Any field error stops the send. A missing agreement is reported as a message alongside
        // field errors, not instead of them.
        QTest::newRow("2-character name") << QStringList { "Al", "ali", "", "a@b.tr", "pw1" } << true
                                          << QStringList { nameMsg, "", "", "" } << QStringList {} << QByteArray();
        QTest::newRow("no agreement and short e-mail: both shown")
            << QStringList { "Ali", "ali", "", "a@b", "pw1" } << false << QStringList { "", "", emailMsg, "" }
            << QStringList { agree } << QByteArray();
        QTest::newRow("no agreement, all valid")
            << QStringList { "Ali", "ali", "", "a@b.tr", "pw1" } << false << QStringList { "", "", "", "" }
            << QStringList { agree } << QByteArray();
        // Passwords need at least 3 characters.
        QTest::newRow("short password") << QStringList { "Ali", "ali", "", "a@b.tr",
            "pw" } << true << QStringList { "", "", "", "Şireniz3 karakterden küçük, 25 karakterden büyük olamaz " }
                                        << QStringList {} << QByteArray();
    }
    void signupSubmitRules()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, agreement);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, body);
        // Every row gets the same successful answer, so the rows differ only in validation.
        backend.answer(200, R"({"description":"ok","userData":{"token":"t"}})");
        SignupPageState signup;
        signup.setName(fields[0]);
        signup.setUsername(fields[1]);
        signup.setPhone(fields[2]);
        signup.setEmail(fields[3]);
        signup.setPassword(fields[4]);
        signup.setAgreement(agreement);
        signup.submit();
        QVERIFY(waitIdle(signup));
        QCOMPARE(
            (QStringList { signup.nameError(), signup.usernameError(), signup.emailError(), signup.passwordError() }),
            errors);
        QCOMPARE(messages, shown);
        QCOMPARE(backend.requests.size(), body.isEmpty() ? 0 : 1);
        if (!body.isEmpty()) {
            QCOMPARE(backend.requests[0].target, QByteArray("/api/mobil/signup"));
            QCOMPARE(backend.requests[0].body, body);
            // A completed sign-up pushes the login screen.
            QCOMPARE(pushed, QList<QUrl> { Navigator::screenUrl("LoginPage") });
        }
    }

    void signupAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        const QString ok = "Kayıt İşlemi Başarılı... ";
        const QString no = "Kayıt işlemi Yapılamadı... Lütfen daha sonra yeniden deneyiniz...";
        const QString failed = "Kayıt işlemi tamamlanamadı. Bağlantınızı kontrol edip yeniden deneyiniz.";
        // Success depends on a token inside a userData object, not on the status, so 400 and 404
        // with a token still succeed. A 500 or a body that is not JSON gives the connection
        // message.
        QTest::newRow("400 with token") << 400 << QByteArray(R"({"userData":{"token":"t"}})") << ok;
        QTest::newRow("404 with token") << 404 << QByteArray(R"({"userData":{"token":"t"}})") << ok;
        QTest::newRow("no userData") << 200 << QByteArray(R"({"description":"x"})") << no;
        QTest::newRow("token null") << 200 << QByteArray(R"({"userData":{"token":null}})") << no;
        QTest::newRow("userData not an object") << 200 << QByteArray(R"({"userData":"t"})") << no;
        QTest::newRow("500") << 500 << QByteArray(R"({"userData":{"token":"t"}})") << failed;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << failed;
    }
    void signupAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        backend.answer(status, answer);
        SignupPageState signup;
        signup.setName("Ali");
        signup.setUsername("ali");
        signup.setEmail("a@b.tr");
        signup.setPassword("pw1");
        signup.setAgreement(true);
        signup.submit();
        QVERIFY(signup.busy());
        QVERIFY(waitIdle(signup));
        QCOMPARE(messages, QStringList { message });
        // Only success navigates.
        QCOMPARE(pushed.size(), message.startsWith("Kayıt İşlemi Başarılı") ? 1 : 0);
        QVERIFY(signup.agreement()); // survives a failed attempt
    }

    void phoneMaskInsertsLiteralsAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The mask adds "(" before the first digit, ") " after the third and "-" after the sixth.
        // It drops non-digits and keeps at most ten digits: "532444332299" becomes "(532)
        // 444-3322".
        QTest::newRow("one digit") << "5"
                                   << "(5";
        QTest::newRow("three") << "532"
                               << "(532";
        QTest::newRow("four") << "5324"
                              << "(532) 4";
        QTest::newRow("seven") << "(532) 4443"
                               << "(532) 444-3";
        QTest::newRow("full") << "5324443322"
                              << "(532) 444-3322";
        QTest::newRow("extra digits dropped") << "532444332299"
                                              << "(532) 444-3322";
        QTest::newRow("letters ignored") << "5a3b2"
                                         << "(532";
        QTest::newRow("empty") << ""
                               << "";
    }
    void phoneMaskInsertsLiteralsAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SignupPageState signup;
        signup.setPhone(typed);
        QCOMPARE(signup.phone(), shown);
    }

    void signupLinks()
    {
        UrlRecorder browser;
        SignupPageState signup;
        signup.openTerms();
        signup.openLogin();
        QCOMPARE(browser.opened, QList<QUrl> { app->settings().webUrl("lisans.pdf") });
        QCOMPARE(pushed, QList<QUrl> { Navigator::screenUrl("LoginPage") });
    }

    // loginName is upper-cased. fullName keeps the first name as given and upper-cases the last
    // name, mapping dotted i to plain I. Absent members give empty strings, leaving a single space
    // between the two names.
    void profileTexts_data()
    {
        QTest::addColumn<Parent>("user");
        QTest::addColumn<QStringList>("texts"); // login name, full name, phone
        QTest::newRow("capitals, dotted i plain") << Parent { "1", "Ayşe", "yılmaz işçi", "t", {}, "ayse.k", "0532 444",
            {} } << QStringList { "AYSE.K", "Ayşe YILMAZ IŞÇI", "0532 444" };
        QTest::newRow("absent members empty") << Parent { "1", {}, {}, "t" } << QStringList { "", " ", "" };
    }
    void profileTexts()
    {
        QFETCH(Parent, user);
        QFETCH(QStringList, texts);
        Utils::_parent = user;
        ProfilePageState profile;
        QCOMPARE((QStringList { profile.loginName(), profile.fullName(), profile.phone() }), texts);
        // A second state shows the same values and no request is made, so the profile comes from
        // the current user alone.
        ProfilePageState again;
        QCOMPARE(again.fullName(), profile.fullName());
        QCOMPARE(backend.requests.size(), 0);
    }
};

QTEST_MAIN(TestAccountStates)
#include "tst_account_states.moc"
