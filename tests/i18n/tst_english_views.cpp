/*
 * Checks that the app's screens show English texts when the system locale is English. Each test
 * builds a fresh ViewHarness over one shared FakeBackend, whose due-date fixtures are served once
 * in initTestCase. It then shows a screen by name, looks for the expected strings by walking the
 * visible item tree, and saves a screenshot. Drawer pages are reached by opening the drawer,
 * clicking a numbered row and waiting for the drawer to close; other screens are shown directly. A
 * failure in initTestCase, such as a non-English locale, stops all the tests.
 */
#include "app/Startup.h"
#include "due/due_fixtures.h"
#include "session/Utils.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Links the KalvenaPlugin QML plugin into the test binary, so its module's types resolve when the
// harness loads a screen.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ViewHelpers;

// The app under an English system locale (LANG=en_US.UTF-8, set by ctest): the shell, the drawer
// and a screen of each feature speak English.
class TestEnglishViews : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Taken once per test object; the due fixtures are built from it, so the count checked on the
    // dashboard does not depend on the calendar day.
    const QDate today = QDate::currentDate();

    // A visible item in the window (popups included), faded fully in, shows exactly `text`. Walks
    // the item tree: delegates have no QObject parent to find them by.
    static bool shows(QQuickItem* item, const QString& text)
    {
        // A hidden or still-fading item hides its whole subtree, so the walk is cut off here
        // rather than searching its children.
        if (!item->isVisible() || item->opacity() < 1.0)
            return false;
        // Items with no text property give an empty string here, so they only match an empty
        // `text`.
        if (item->property("text").toString() == text)
            return true;
        const QList<QQuickItem*> children = item->childItems();
        // Depth-first; any_of stops at the first match.
        return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem* c) { return shows(c, text); });
    }
    static bool shows(const ViewHarness& ui, const QString& text) { return shows(ui.window->contentItem(), text); }

    static QString shellTitle(const ViewHarness& ui)
    {
        auto* item = ui.find<QObject>("shellTitle");
        // An empty string when the shell has no title object, so a comparison fails with a
        // readable value instead of dereferencing null.
        return item ? item->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The list of system UI languages is the failure message, because every string expected
        // below is English.
        QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("en")),
            qPrintable(QLocale::system().uiLanguages().join(',')));
        // The start-up preparation, which picks and installs the language catalogues, has to run
        // before any screen is built.
        Startup::prepareApplication(*qGuiApp);
        // addApplicationFont returns -1 when the resource cannot be loaded.
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok-7" };
        // The one backend is shared by every test: requests get status 200 with these vehicle and
        // agenda fixtures.
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
    }

    void dashboardAndDrawer()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home"));
        QCOMPARE(shellTitle(ui), QStringLiteral("Home"));
        // The due strip fills in asynchronously, so this polls for up to 10 s; the count of 4
        // comes from the fixtures' dates.
        QTRY_COMPARE_WITH_TIMEOUT(ui.find<QObject>("dueStripText")->property("text").toString(),
            QStringLiteral("4 dates coming up"), 10000);
        QVERIFY(ui.screenshot("en-dashboard"));
        // Each text doubles as its own failure message.
        for (const char* text : { "Cost", "My Profile", "Fuel Cost", "Limit Value", "Ads" })
            QVERIFY2(shows(ui, text), text);

        QObject* drawer = ui.find<QObject>("drawer");
        QMetaObject::invokeMethod(drawer, "open");
        // position reaches 1.0 only when the opening animation ends; looking for rows earlier
        // could find them before they are laid out.
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        // Rows are named drawerItem0 to drawerItem8 in this order, and row i must show titles[i].
        const QStringList titles { "Home", "Tenders", "Fuel Prices", "My Vehicles", "My Agenda", "My Ads",
            "News", "About", "Upcoming Dates" };
        for (int i = 0; i < titles.size(); ++i) {
            auto* row = findItem(ui.window, "drawerItem" + QString::number(i));
            // A missing row fails with the title it should have shown, before findItem below would
            // be given null.
            QVERIFY2(row, qPrintable(titles[i]));
            QCOMPARE(findItem(row, "title")->property("text").toString(), titles[i]);
        }
        QVERIFY(ui.screenshot("en-drawer"));
    }

    // Each drawer page under its English title, with texts of its own.
    void drawerPages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        // clang-format off
        QTest::newRow("tenders")  << 1 << "Tenders"            << QStringList { "Select Province", "All", "Select Date Range", "Fetch" };
        QTest::newRow("fuel")     << 2 << "Fuel Prices"        << QStringList { "Select Province", "Select District", "Fetch" };
        QTest::newRow("vehicles") << 3 << "My Vehicles"        << QStringList { "Export", "PDF Report", "Add" };
        QTest::newRow("agenda")   << 4 << "My Agenda"          << QStringList { "Until date" };
        QTest::newRow("my ads")   << 5 << "My Ads"             << QStringList { "Add" };
        // News has no fixed texts, so only its title and screenshot are checked.
        QTest::newRow("news")     << 6 << "News"               << QStringList {};
        QTest::newRow("about")    << 7 << "About"              << QStringList { "+Contact us on the web", "Language", "System language" };
        QTest::newRow("due")      << 8 << "Upcoming Dates"     << QStringList { "30 days", "90 days", "All", "Export to Calendar" };
        // clang-format on
    }

    void drawerPages()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home"));
        QObject* drawer = ui.find<QObject>("drawer");
        QMetaObject::invokeMethod(drawer, "open");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QVERIFY(click(ui.window, findItem(ui.window, "drawerItem" + QString::number(index))));
        // Waiting for the drawer to close makes sure navigation has finished before the title is
        // read.
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        QCOMPARE(shellTitle(ui), title);
        // The data tag names the screenshot, with spaces turned into hyphens, e.g. "my ads"
        // becomes "en-my-ads".
        QVERIFY(ui.screenshot("en-" + QString(QTest::currentDataTag()).replace(' ', '-')));
        // Polled, because a page's texts may appear only after it finishes loading.
        for (const QString& text : texts)
            QTRY_VERIFY2(shows(ui, text), qPrintable(text));
    }

    // Screens opened from the dashboard, the sign-in screen and the calculators.
    void otherScreens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("texts");
        // clang-format off
        QTest::newRow("LoginPage")          << "LoginPage"          << QStringList { "Sign In", "Sign Up Free", "Reset My Password" };
        QTest::newRow("YakitHesaplamaPage") << "YakitHesaplamaPage" << QStringList { "Fuel Cost Calculation", "Calculate", "Reset" };
        QTest::newRow("HesaplamaPage")      << "HesaplamaPage"      << QStringList { "Cost Calculation", "Calculate", "Show Calculation" };
        QTest::newRow("DynamicFieldsPage")  << "DynamicFieldsPage"  << QStringList { "Limit Value Calculation", "Add Bid" };
        QTest::newRow("IlanPage")           << "IlanPage"           << QStringList { "All Provinces" };
        // clang-format on
    }

    void otherScreens()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, texts);
        ViewHarness ui(backend.settings());
        // The screen is shown by its QML name, without going through the dashboard.
        QVERIFY(ui.show(screen));
        for (const QString& text : texts)
            QTRY_VERIFY2(shows(ui, text), qPrintable(text));
        QVERIFY(ui.screenshot("en-" + screen));
    }
};

QTEST_MAIN(TestEnglishViews)
#include "tst_english_views.moc"
