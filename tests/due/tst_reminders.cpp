/*
 * Checks when reminders fall due and how they reach the desktop. DueDates::merge turns vehicles
 * and agenda entries into items, Reminders::dueNow picks the lead times that have passed, and
 * Reminders::messages makes one message per item. DueReminder then sends those messages through
 * DesktopNotifier to a recording service on the session bus. A real store file serves as the
 * ledger of sent reminders, and the test supplies both the clock and the settings.
 */
#include "due/DesktopNotifier.h"
#include "due/DueReminder.h"
#include "due/due_dates.h"
#include "due/recording_notifications.h"
#include "due/reminders.h"
#include "store/LocalStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Which reminders are due when, and their way to the desktop's notification service: a recording
// service on the test's session bus, a real store file for the ledger, a clock set by the test.
// ctest runs this once with TZ=Europe/Berlin (summer time) and once with TZ=Europe/Istanbul.
class TestReminders : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Builds a vehicle with only an id, a plate and an inspection date.
    static Araclarim inspection(const QString& id, const QString& plate, const QString& date)
    {
        Araclarim a;
        a.id = id;
        a.aPlaka = plate;
        a.aMuayene = date;
        return a;
    }

    // Strings without an offset parse as local time, so the TZ setting decides what moment they
    // name.
    static QDateTime local(const QString& text) { return QDateTime::fromString(text, Qt::ISODate); }

    // Reduces each notice to its lead time, so the tests compare lists of numbers.
    static QList<int> leads(const QList<DueNotice>& notices)
    {
        QList<int> out;
        for (const auto& n : notices)
            out << n.leadDays;
        return out;
    }

private Q_SLOTS:
    // Without TZ, the clock-change rows would test whatever zone the machine has.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("TZ")); }

    void dueNow_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<int>>("expected");
        // clang-format off
        QTest::newRow("31 days before") << "2027-01-01T12:00:00" << "2027-02-01" << QList<int> {};
        QTest::newRow("a second before the 30th day") << "2027-01-01T23:59:59" << "2027-02-01" << QList<int> {};
        QTest::newRow("the 30th day from midnight") << "2027-01-02T00:00:00" << "2027-02-01" << QList<int> { 30 };
        QTest::newRow("a late first check gives the passed ones too") << "2027-01-28T09:00:00" << "2027-02-01" << QList<int> { 30, 7 };
        QTest::newRow("the day before") << "2027-01-31T23:59:00" << "2027-02-01" << QList<int> { 30, 7, 1 };
        QTest::newRow("on the day, late") << "2027-02-01T23:30:00" << "2027-02-01" << QList<int> { 30, 7, 1, 0 };
        QTest::newRow("past") << "2027-02-02T00:00:00" << "2027-02-01" << QList<int> {};
        // February 2027 has 28 days, so 2027-03-01 minus 7 is 2027-02-22, which is why the next
        // row, on the 21st, gets only the 30-day lead.
        QTest::newRow("across the end of February") << "2027-02-22T10:00:00" << "2027-03-01" << QList<int> { 30, 7 };
        QTest::newRow("eight days before March") << "2027-02-21T23:00:00" << "2027-03-01" << QList<int> { 30 };
        QTest::newRow("leap year") << "2028-02-23T10:00:00" << "2028-03-01" << QList<int> { 30, 7 };
        // Counting by calendar date keeps the week at seven days even though the night of the
        // change is an hour shorter or longer.
        QTest::newRow("a week across the spring clock change") << "2027-03-28T00:30:00" << "2027-04-04" << QList<int> { 30, 7 };
        QTest::newRow("a week across the autumn clock change") << "2026-10-25T00:10:00" << "2026-11-01" << QList<int> { 30, 7 };
        QTest::newRow("across the year") << "2026-12-31T18:00:00" << "2027-01-01" << QList<int> { 30, 7, 1 };
        // clang-format on
    }

    void dueNow()
    {
        QFETCH(QString, now);
        QFETCH(QString, date);
        QFETCH(QList<int>, expected);
        const QDateTime at = local(now);
        const auto items = DueDates::merge({ inspection("1", "34 A 1", date) }, {}, at);
        QCOMPARE(items.size(), 1);
        // Only the date of the check matters; the time of day does not.
        QCOMPARE(leads(Reminders::dueNow(items, Reminders::defaultLeadDays(), at.date())), expected);
    }

    void messagesOnePerItem()
    {
        const QDateTime now = local("2027-01-25T09:00:00");
        Ajandam tender;
        tender.id = "5";
        tender.title = "2026/502917";
        tender.aciklama = "Öğrenci taşıma";
        tender.start = "2027-01-25 14:30";
        const auto items = DueDates::merge({ inspection("1", "06 ÖĞR 455", "2027-02-01") }, { tender }, now);
        // The tender is today, so its 30, 7 and 0 leads have all passed, and the inspection adds
        // 30 and 7, which makes five notices.
        const auto due = Reminders::dueNow(items, { 30, 7, 0 }, now.date());
        QCOMPARE(due.size(), 5);
        // The five notices collapse into one message per item, with the tender first. The days in
        // the text come from the date difference: from 25.01 to 01.02 is 7.
        const auto messages = Reminders::messages(items, due, now.date());
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].itemKey, QStringLiteral("ajanda/5"));
        QCOMPARE(messages[0].summary, QStringLiteral("İhale tarihi bugün"));
        QCOMPARE(messages[0].body, QStringLiteral("2026/502917 · Öğrenci taşıma: bugün (25.01.2027)"));
        QCOMPARE(messages[1].summary, QStringLiteral("Muayene tarihi yaklaşıyor"));
        QCOMPARE(messages[1].body, QStringLiteral("06 ÖĞR 455: 7 gün kaldı (01.02.2027)"));
    }

    // Through the session bus: once per (item, date, lead time), also after a restart; again for
    // a moved date; nothing when switched off; "Aç" names the item.
    void notifiesOnceThroughTheService()
    {
        RecordingNotifications service;
        QVERIFY(service.registered());
        const QString file = dir.filePath("store.sqlite");
        const QDateTime now = local("2027-01-25T09:00:00");
        QList<Araclarim> vehicles { inspection("11", "34 KLV 218", "2027-02-01"), inspection("12", "55 C 222", "2027-06-01") };
        ReminderSettings settings;
        settings.leadDays = { 30, 7, 1, 0 };
        // Each check builds a new reminder on the given store and notifier and reads the settings
        // through a lambda, so later changes to the settings take effect. It returns how many
        // notifications were sent, or -1 when the check does not finish in time.
        auto check = [&](LocalStore& store, DesktopNotifier& notifier) {
            DueReminder reminder(&store, &notifier);
            reminder.setClock([&] { return now; });
            reminder.setSettings([&] { return settings; });
            auto done = reminder.check("7", vehicles, {});
            [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done.isFinished(); }, 10000);
            return done.isFinished() ? done.result() : -1;
        };
        {
            LocalStore store(file);
            DesktopNotifier notifier;
            // Only vehicle 11 is within thirty days; vehicle 12's date is in June.
            QCOMPARE(check(store, notifier), 1);
            QCOMPARE(service.calls.size(), 1);
            const auto& call = service.calls[0];
            QCOMPARE(call.appName, QStringLiteral("Kalvena"));
            QCOMPARE(call.summary, QStringLiteral("Muayene tarihi yaklaşıyor"));
            QCOMPARE(call.body, QStringLiteral("34 KLV 218: 7 gün kaldı (01.02.2027)"));
            QCOMPARE(call.actions, (QStringList { "open", "Aç" }));

            QSignalSpy opened(&notifier, &DesktopNotifier::opened);
            // Invoking the action makes the notifier emit the item's key, with the vehicle id and
            // the kind of date.
            service.invoke(call.id, "open");
            QVERIFY(opened.wait(5000));
            QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("arac/11/muayene"));
            // The ledger already holds this item, date and lead, so nothing is sent again.
            QCOMPARE(check(store, notifier), 0);
        }
        {
            // A new store on the same file still remembers what was sent.
            LocalStore store(file); // a restart
            DesktopNotifier notifier;
            QCOMPARE(check(store, notifier), 0);
            settings.notify = false;
            vehicles[0].aMuayene = "2027-01-30"; // moved: a new date
            // Switched off, the moved date sends nothing. Turned back on, it is sent as new: from
            // 25.01 to 30.01 is 5 days.
            QCOMPARE(check(store, notifier), 0);
            settings.notify = true;
            QCOMPARE(check(store, notifier), 1);
            QCOMPARE(service.calls.size(), 2);
            QCOMPARE(service.calls[1].body, QStringLiteral("34 KLV 218: 5 gün kaldı (30.01.2027)"));
        }
    }
};

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
