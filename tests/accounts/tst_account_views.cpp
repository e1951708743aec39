/*
 * Loads the account screens in QML through ViewHarness against the fake back end and takes
 * screenshots. The tests check layout sizes, validation labels, the busy overlay, the phone mask
 * under real key events and Enter-key navigation. Helpers wait for entry animations to finish,
 * type text key by key into a field's inner input and read a field's error label. Each test builds
 * its own harness, and init clears the recorded requests.
 */
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Imports the statically linked QML plugin so the screens' QML types resolve.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

class TestAccountViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    // Pieces drop in after up to a second; wait until the last one has settled.
    static bool settled(ViewHarness& ui, const char* objectName)
    {
        auto* item = ui.find(objectName);
        return item
            && QTest::qWaitFor(
                [&] {
                    const QQuickItem* holder = item->parentItem();
                    // An item counts as settled once its parent is fully opaque and back at y 0. A
                    // missing item fails at once without waiting.
                    return holder && holder->opacity() == 1.0 && holder->y() == 0;
                },
                5000);
    }

    static void type(QQuickItem* field, const QString& text)
    {
        // Fields expose their text input as the "input" property. Keys go to it one character per
        // event, so masks and limits see input the way a user gives it.
        auto* input = field->property("input").value<QQuickItem*>();
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, input->window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    static QString errorOf(ViewHarness& ui, const char* field)
    {
        // Each field holds a child named fieldError, whose text is the validation message.
        return ui.find(field)->findChild<QQuickItem*>("fieldError")->property("text").toString();
    }

private Q_SLOTS:
    void init() { backend.requests.clear(); }

    void loginScreenAndBusyOverlay()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("LoginPage"));
        QVERIFY(settled(ui, "loginButton"));
        QVERIFY(ui.screenshot("login"));

        QQuickItem* login = ui.find("loginButton");
        QCOMPARE(login->width(), ui.find("loginPanel")->width()); // a band across the whole panel
        QCOMPARE(login->height(), 50.0);
        QVERIFY(ViewHelpers::click(ui.window, login));
        QCOMPARE(errorOf(ui, "usernameField"), QStringLiteral("Kullanıcı adı en az 3 karakter olmalıdır..."));
        QCOMPARE(errorOf(ui, "passwordField"), QStringLiteral("Parola en az 6 karakter olmalıdır..."));
        QVERIFY(ui.screenshot("login-errors"));

        // The answer is held back so the overlay can be seen and pressed through.
        backend.answer(404, R"({"mesaj":"yok"})");
        // hold keeps the request waiting, so the overlay stays visible while the test clicks
        // through it.
        backend.hold();
        type(ui.find("usernameField"), "ayse");
        type(ui.find("passwordField"), "secret");
        QVERIFY(ViewHelpers::click(ui.window, login));
        QTRY_VERIFY(ui.find("progressBarrier")->isVisible());
        // A click on the button while the overlay is up must not send a second request; the count
        // is checked again after release.
        QTest::mouseClick(ui.window, Qt::LeftButton, {}, login->mapToScene(QPointF(20, 20)).toPoint());
        QVERIFY(ui.screenshot("login-busy"));
        QTRY_COMPARE(backend.requests.size(), 1);
        backend.release();
        QTRY_VERIFY_WITH_TIMEOUT(!ui.find("progressBarrier")->isVisible(), 10000);
        QCOMPARE(backend.requests.size(), 1);
        QCOMPARE(ui.messages, QStringList { "Giriş Yapılamadı. Giriş Bilgilerini Kontrol ediniz" });
    }

    void signupScreen()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("SignupPage"));
        QVERIFY(settled(ui, "signupButton"));
        QVERIFY(ui.screenshot("signup"));
        type(ui.find("phoneField"), "5324443322");
        QCOMPARE(ui.find("phoneField")->property("text").toString(), QStringLiteral("(532) 444-3322"));
        type(ui.find("emailField"), "a@b");
        // Enter moves on to the next field; in the last one it signs up, as "Üye Ol" does.
        QTest::keyClick(ui.window, Qt::Key_Return);
        // Enter in the e-mail field moves focus and shows nothing, and only the next Enter
        // submits.
        QVERIFY(ui.find("passwordField")->property("input").value<QQuickItem*>()->hasActiveFocus());
        QCOMPARE(ui.messages, QStringList {});
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(errorOf(ui, "emailField"), QStringLiteral("email en az 4 karakter olmalıdır..."));
        QCOMPARE(ui.messages, QStringList { "Kullanım sözleşmesini onaylayınız" });
        QVERIFY(ui.screenshot("signup-errors"));
        QCOMPARE(backend.requests.size(), 0);
    }

    void profileScreen()
    {
        Utils::_parent = Parent { "1", "Ayşe", "yılmaz", "t", {}, "ayse", "05324443322", "a@b.tr" };
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("ProfilePage"));
        QCOMPARE(ui.find("loginName")->property("text").toString(), QStringLiteral("@AYSE"));
        QCOMPARE(ui.find("fullName")->property("text").toString(), QStringLiteral("Ayşe YILMAZ"));
        QCOMPARE(ui.find("phone")->property("text").toString(), QStringLiteral("05324443322"));
        QQuickItem* panel = ui.find("profilePanel");
        QCOMPARE(panel->height(), ui.window->height() / 2.0 - 40 - 0); // half the screen less 40
        QVERIFY(ui.screenshot("profile"));
        QTest::keyClick(ui.window, Qt::Key_Escape); // back closes it
        QVERIFY(ui.waitForScreen("blank"));
        Utils::clearCurrentUser();
    }
};

QTEST_MAIN(TestAccountViews)
#include "tst_account_views.moc"
