/*
 * Tests the about page inside the shell: the text on each info card, what tapping each card does,
 * choosing the language by keyboard, and the host name shown for the web site. Each test builds a
 * ViewHarness from fixed settings, shows Home, selects entry 7 through HomeState, and then looks
 * at the page held by the shell's body loader. Before every test, a parent record with a token is
 * placed in Utils::_parent. Tapping one of the first three cards must only show a message, while
 * the fourth must open the store page.
 */
#include "app/App.h"
#include "session/Utils.h"
#include "shell/AboutState.h"
#include "shell/HomeState.h"
#include "shell/shell_helpers.h"
#include "support/url_recorder.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QSettings>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked QML module so the harness can create its types.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ShellHelpers;

// The about page in the shell: its cards and what a tap on each does.
class TestAbout : public QObject {
    Q_OBJECT

    static Settings settings()
    {
        // Starts from the compiled-in settings and overrides only the fields the page shows or
        // builds links from.
        Settings s = Settings::compiledIn();
        s.supportEmail = QStringLiteral("destek@ornek.com.tr");
        s.webHost = QUrl(QStringLiteral("https://www.ornek.com.tr/"));
        // androidId becomes the id query parameter of the store link that the rating card opens.
        s.androidId = QStringLiteral("tr.ornek.app");
        return s;
    }

    // The shell with "Hakkında" chosen.
    static QQuickItem* openAbout(ViewHarness& ui)
    {
        if (!ui.show("Home"))
            return nullptr;
        // Index 7 is the about entry; it is selected directly rather than through the drawer.
        ui.find("home")->findChild<HomeState*>()->_onSelectItem(7);
        QQuickItem* page = body(ui);
        // Returns null unless the body really is the about page, so a wrong selection fails the
        // caller's QVERIFY.
        return page && page->objectName() == QLatin1String("about") ? page : nullptr;
    }

private Q_SLOTS:
    void init() { Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" }; }

    void page()
    {
        ViewHarness ui(settings());
        QVERIFY(openAbout(ui));
        // Card i must show texts[i]. The e-mail and the host come from settings, with the host
        // shown without scheme or trailing slash.
        const QStringList texts { "+Web üzerinden iletişim", "destek@ornek.com.tr", "www.ornek.com.tr",
            "Kalvenaya Oy Ver" };
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(
                findItem(findItem(ui, "infoCard" + QString::number(i)), "infoCardText")->property("text").toString(),
                texts[i]);
        QCOMPARE(text(ui, "productName"), QStringLiteral("Kalvena"));
        QCOMPARE(findItem(ui, "rule")->width(), 200.0);
        QTRY_COMPARE(findItem(ui, "aboutLogo")->property("status").toInt(), 1); // Image.Ready
        QVERIFY(ui.screenshot("about"));
    }

    // "Dil": reached with Tab, named for a screen reader, changed with the arrow keys; the choice is
    // kept at once and the page says it shows from the next start.
    void languageChoiceByKeyboard()
    {
        QCoreApplication::setOrganizationName("Kalvena");
        QCoreApplication::setApplicationName("Kalvena");
        // The stored choice is cleared first, so the combo starts on the system language whatever
        // earlier runs left behind.
        QSettings().remove("ui/language");
        QLocale::setDefault(QLocale(QLocale::Turkish)); // as the app starts in Turkish
        ViewHarness ui(settings());
        QVERIFY(openAbout(ui));
        auto* choice = findItem(ui, "languageChoice");
        QVERIFY(choice);
        QCOMPARE(choice->property("displayText").toString(), QStringLiteral("Sistem dili"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(choice);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Dil"));
        QVERIFY(!findItem(ui, "languageRestart")->isVisible());

        // Tab is pressed at most 12 times and stops as soon as the choice has focus, so the test
        // does not depend on how many items come before it.
        for (int i = 0; i < 12 && !choice->hasActiveFocus(); ++i)
            QTest::keyClick(ui.window, Qt::Key_Tab);
        QVERIFY(choice->hasActiveFocus());
        QVERIFY(choice->property("visualFocus").toBool());
        // From "Sistem dili", the first Down reaches the Turkish entry and the second reaches
        // English; the Up further below goes back to Turkish, which is stored as tr.
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTest::keyClick(ui.window, Qt::Key_Down);
        QCOMPARE(choice->property("displayText").toString(), QStringLiteral("English"));
        QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("en"));
        // This run shows Turkish: English waits for the next start.
        QTRY_VERIFY(findItem(ui, "languageRestart")->isVisible());
        QVERIFY(ui.screenshot("about-language"));

        QTest::keyClick(ui.window, Qt::Key_Up);
        QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("tr"));
        // Turkish matches the running language, so no restart notice is shown.
        QVERIFY(!findItem(ui, "languageRestart")->isVisible());
        // Removed again so that later tests and runs start from the system language.
        QSettings().remove("ui/language");
    }

    void cardsShowMessages_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("message");
        // Card 0 is the web card, 1 the e-mail card and 2 the site card; the site message uses the
        // host without www and ends in a space.
        QTest::newRow("web") << 0 << "Web sitesi üzerinden iletişime gecebilirsiniz";
        QTest::newRow("e-mail") << 1 << "İletişim için destek@ornek.com.tr adresini kullanabilirsiniz";
        QTest::newRow("site") << 2 << "Web sitemiz:ornek.com.tr ";
    }

    void cardsShowMessages()
    {
        QFETCH(int, card);
        QFETCH(QString, message);
        ViewHarness ui(settings());
        QPointer<QQuickItem> about = openAbout(ui);
        QVERIFY(about);
        // The recorder is created before the tap so any opened URL is caught; for these cards it
        // must stay empty.
        UrlRecorder browser;
        click(ui.window, findItem(ui, "infoCard" + QString::number(card)));
        QCOMPARE(ui.messages, QStringList { message });
        QVERIFY(browser.opened.isEmpty());
        // A tap must not navigate: the shell stays on home, and the body is still the same about
        // item, which the QPointer would have cleared if the item had been destroyed.
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));
        QCOMPARE(body(ui), about.data());
    }

    void ratingCardOpensOwnStorePage()
    {
        ViewHarness ui(settings());
        QPointer<QQuickItem> about = openAbout(ui);
        QVERIFY(about);
        UrlRecorder browser;
        click(ui.window, findItem(ui, "infoCard3"));
        // The store link is built from androidId in the settings.
        QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://play.google.com/store/apps/details?id=tr.ornek.app") });
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(body(ui), about.data());
    }

    void webHostName_data()
    {
        QTest::addColumn<QUrl>("webHost");
        QTest::addColumn<QString>("name");
        QTest::newRow("with www") << QUrl("https://www.ornek.com.tr/") << "ornek.com.tr";
        QTest::newRow("without www") << QUrl("https://ornek.com.tr/") << "ornek.com.tr";
    }

    void webHostName()
    {
        QFETCH(QUrl, webHost);
        QFETCH(QString, name);
        QCOMPARE(AboutState::webHostName(webHost), name);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
