/*
 * Opens the real window through ViewHarness and checks the dashboard's due line, the due board and
 * the reminder settings page by object name, saving screenshots along the way. Each test serves
 * the same fixture lists, builds its own harness from the fake back end's settings and clicks
 * through the screens. The parent user is set once for the whole run, and values saved through the
 * settings screen are read back through ReminderSettings::load.
 */
#include "due/ReminderSettings.h"
#include "due/due_fixtures.h"
#include "session/Utils.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Brings in the statically linked QML module so the screens' types resolve.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ViewHelpers;

// The dashboard's due-date line and the due board in the real window.
class TestDueViews : public QObject {
    Q_OBJECT

    FakeBackend backend;
    const QDate today = QDate::currentDate();

    // Returns "<missing>" when nothing has that name, so a failed lookup shows up in the
    // comparison instead of crashing.
    static QString text(QQuickItem* root, const char* name)
    {
        auto* item = findItem(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The icon font, registered so icons render in the screenshots; addApplicationFont returns
        // -1 on failure.
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok-7" };
    }

    void stripOpensTheBoard()
    {
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home"));
        // The line shows only after its fetch, so the test waits for it to become visible.
        QTRY_VERIFY_WITH_TIMEOUT(ui.find("dueStrip") && ui.find("dueStrip")->isVisible(), 10000);
        QCOMPARE(text(ui.window->contentItem(), "dueStripText"), QStringLiteral("4 tarih yaklaşıyor"));
        // Above the tiles, which stay where the dashboard puts them.
        QVERIFY(ui.find("dueStrip")->mapToScene({}).y() < findItem(ui.window, "tile0")->mapToScene({}).y());
        QVERIFY(ui.screenshot("due-dashboard-strip"));

        // Clicking the line opens the board under the title "Yaklaşan Tarihler".
        QVERIFY(click(ui.window, ui.find("dueStrip")));
        QTRY_VERIFY(ui.find("yaklasanTarihlerPage"));
        QCOMPARE(text(ui.window->contentItem(), "shellTitle"), QStringLiteral("Yaklaşan Tarihler"));
        // The 30-day filter gives rows 0 to 3, so row 4 must not exist.
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "dueRow3"), 10000);
        auto* first = findItem(ui.window, "dueRow0");
        QCOMPARE(text(first, "dueWhat"), QStringLiteral("Muayene"));
        QCOMPARE(text(first, "dueWhich"), QStringLiteral("34 KLV 218"));
        // The overdue row and the tender row three days ahead get different colours for their
        // days.
        QCOMPARE(findItem(first, "dueDays")->property("color").value<QColor>(), QColor("#F44336"));
        QCOMPARE(findItem(findItem(ui.window, "dueRow2"), "dueDays")->property("color").value<QColor>(), QColor("#FFAB40"));
        QVERIFY(!findItem(ui.window, "dueRow4"));
        QVERIFY(ui.screenshot("due-board-30"));

        // Filter 2 is "Tümü", which gives eight rows up to dueRow7.
        QVERIFY(click(ui.window, findItem(ui.window, "dueFilter2")));
        QTRY_VERIFY(findItem(ui.window, "dueRow7"));
        QVERIFY(ui.screenshot("due-board-all"));

        // A tender's row shows its description in the agenda's dialog.
        QVERIFY(click(ui.window, findItem(ui.window, "dueRow2")));
        QTRY_VERIFY(ui.find<QObject>("customDialogBox") && ui.find<QObject>("customDialogBox")->property("opened").toBool());
        QCOMPARE(text(ui.window->contentItem(), "customDialogTitle"), QStringLiteral("Acıklama"));
        QVERIFY(ui.screenshot("due-board-description"));
    }

    void settingsScreen()
    {
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home"));
        // The board is opened on its own as a standalone screen, which is where the reminder
        // settings button is tested.
        QVERIFY(ui.show("YaklasanTarihlerPage", { { "standalone", true } }));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "dueRow0"), 10000);
        QVERIFY(ui.screenshot("due-board-standalone"));
        QVERIFY(click(ui.window, findItem(ui.window, "reminderSettings")));
        QVERIFY(ui.waitForScreen("hatirlatmaAyarlariPage"));
        auto* lead14 = findItem(ui.window, "lead14");
        // The lead-time choices start with 30 days checked and 14 unchecked.
        QVERIFY(lead14 && !lead14->property("checked").toBool());
        QVERIFY(findItem(ui.window, "lead30")->property("checked").toBool());
        QVERIFY(click(ui.window, lead14));
        QTRY_VERIFY(lead14->property("checked").toBool());
        // Turning on the kept calendar file reveals its path, which ends in the file's name.
        QVERIFY(click(ui.window, findItem(ui.window, "calendarFileSwitch")));
        QTRY_VERIFY(findItem(ui.window, "calendarFilePath")->isVisible());
        QVERIFY(text(ui.window->contentItem(), "calendarFilePath").endsWith("/kalvena-tarihler.ics"));
        QVERIFY(click(ui.window, findItem(ui.window, "copyPathButton")));
        QTRY_COMPARE(ui.messages.value(0), QStringLiteral("Dosya yolu kopyalandı"));
        QVERIFY(ui.screenshot("due-settings"));
        // The choices persist: a fresh load sees both the 14-day lead and the calendar file turned
        // on.
        QVERIFY(ReminderSettings::load().leadDays.contains(14));
        QVERIFY(ReminderSettings::load().keepCalendarFile);
    }

    void stripHiddenWhenNothingIsDue()
    {
        // Cleared so the count below covers only this harness's two list requests.
        backend.requests.clear();
        // There are no vehicles, and the single tender is 45 days away, outside the thirty-day
        // window.
        DueFixtures::serve(backend, 200, "[]", R"([{"id":"1","title":"2026/1","start":")" + DueFixtures::day(today, 45) + R"("}])");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home"));
        QVERIFY(ui.find("dueStrip"));
        // Waits for both requests and for loading to end, so that the hidden state is not just the
        // state before loading.
        QTRY_VERIFY_WITH_TIMEOUT(backend.requests.size() >= 2 && !ui.find("dueStrip")->property("loading").toBool(), 10000);
        QVERIFY(!ui.find("dueStrip")->isVisible());
        // Height 0 means the line takes no room above the tiles.
        QCOMPARE(ui.find("dueStrip")->height(), 0.0);
    }
};

QTEST_MAIN(TestDueViews)
#include "tst_due_views.moc"
