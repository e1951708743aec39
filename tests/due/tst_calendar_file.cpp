/*
 * The iCalendar text built from merged due dates is checked three ways. libical parses it back in
 * this process, a Python icalendar script parses a saved copy in a child process, and repeated
 * saves are checked for replacing the file whole. items passes one vehicle and one tender through
 * DueDates::merge at a fixed moment, so every test starts from the same dated rows.
 * readWithLibical turns each VEVENT into an Event of plain strings for comparison.
 */
#include "due/calendar_file.h"
#include "due/due_dates.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>

// The calendar file read back by libical and by an independent parser (Python's icalendar).
class TestCalendarFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Only the inspection date varies. The casco field holds the placeholder, which merge drops,
    // so two items come out: the inspection and the tender.
    static QList<DueDates::Item> items(const QString& inspection)
    {
        Araclarim vehicle;
        vehicle.id = "11";
        vehicle.aPlaka = "06 ÖĞR 455";
        vehicle.aMuayene = inspection;
        vehicle.aKasko = "2000-10-10";
        Ajandam tender;
        tender.id = "5";
        tender.title = "2026/502917";
        tender.aciklama = "Keçiören ilçesi öğrenci taşıma işi";
        // The tender has a time of day, but its event is still all-day: it comes back as the date
        // 20270210.
        tender.start = "2027-02-10 14:30";
        return DueDates::merge({ vehicle }, { tender }, QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    }

    // One VEVENT as strings. Start and end are in libical's compact form, for example 20270201 for
    // a date. Each alarm trigger is a signed duration.
    struct Event {
        QString uid, summary, start, end;
        QStringList triggers;
        bool allDay = false;
    };

    static QList<Event> readWithLibical(const QByteArray& text)
    {
        QList<Event> events;
        // If libical cannot parse the text, the result is an empty list, so a malformed file fails
        // the size checks.
        icalcomponent* calendar = icalparser_parse_string(text.constData());
        if (!calendar)
            return events;
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            Event event { QString::fromUtf8(icalcomponent_get_uid(e)), QString::fromUtf8(icalcomponent_get_summary(e)),
                QString::fromUtf8(icaltime_as_ical_string(icalcomponent_get_dtstart(e))),
                QString::fromUtf8(icaltime_as_ical_string(icalcomponent_get_dtend(e))), {},
                icalcomponent_get_dtstart(e).is_date == 1 };
            for (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a;
                 a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
                // Only the first TRIGGER of each alarm is read, as a relative duration: 30 days
                // before becomes -P30D.
                const icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
                event.triggers << QString::fromUtf8(icaldurationtype_as_ical_string(icalproperty_get_trigger(trigger).duration));
            }
            events << event;
        }
        // The parsed tree is freed only after every string has been copied into a QString.
        icalcomponent_free(calendar);
        return events;
    }

private Q_SLOTS:
    void roundTripThroughLibical()
    {
        // Each of the lead days {30, 7, 0} becomes one alarm, in that order: -P30D, -P7D, and PT0S
        // for the day itself. DTSTAMP is the given UTC moment in basic form with a trailing Z.
        const QByteArray first = CalendarFile::text(items("2027-02-01"), { 30, 7, 0 }, QDateTime(QDate(2027, 1, 20), QTime(6, 0), Qt::UTC));
        QVERIFY(first.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(first.contains("DTSTAMP:20270120T060000Z"));
        const auto events = readWithLibical(first);
        QCOMPARE(events.size(), 2); // the casco placeholder is no date
        // The UID is built from the item's source key, not from its date, and this is what lets
        // the moved events further down keep it.
        QCOMPARE(events[0].uid, QStringLiteral("kalvena-arac-11-muayene@kalvena.com.tr"));
        QCOMPARE(events[0].summary, QStringLiteral("Muayene: 06 ÖĞR 455"));
        QCOMPARE(events[0].start, QStringLiteral("20270201"));
        // An all-day event ends on the next day: a start of 20270201 gives an end of 20270202.
        QCOMPARE(events[0].end, QStringLiteral("20270202"));
        QVERIFY(events[0].allDay && events[1].allDay);
        QCOMPARE(events[0].triggers, (QStringList { "-P30D", "-P7D", "PT0S" }));
        QCOMPARE(events[1].uid, QStringLiteral("kalvena-ajanda-5@kalvena.com.tr"));
        QCOMPARE(events[1].summary, QStringLiteral("İhale: 2026/502917"));
        QCOMPARE(events[1].start, QStringLiteral("20270210"));

        // A renewed date: the same events, moved, under the same UIDs.
        const auto moved = readWithLibical(CalendarFile::text(items("2028-02-01"), { 1 }, QDateTime::currentDateTimeUtc()));
        // With the inspection moved to 2028, the tender sorts first, so the two indices swap. Each
        // UID still stays with its own event.
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[1].uid, events[0].uid);
        QCOMPARE(moved[1].start, QStringLiteral("20280201"));
        QCOMPARE(moved[0].uid, events[1].uid);
        QCOMPARE(moved[1].triggers, QStringList { "-P1D" });
    }

    void readByAnIndependentParser()
    {
        const QString path = dir.filePath("kalvena-tarihler.ics");
        QVERIFY(CalendarFile::save(path, CalendarFile::text(items("2027-02-01"), { 7, 1 }, QDateTime::currentDateTimeUtc())));
        const char* script = R"PY(
import sys
from icalendar import Calendar
cal = Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    alarms = [str(a.get('TRIGGER').dt) for a in e.walk('VALARM')]
    print('|'.join([str(e.get('UID')), str(e.get('SUMMARY')), e.get('DTSTART').dt.isoformat(), ','.join(alarms)]))
)PY";
        QProcess python;
        // The script gets the saved file's path as argv[1], and the run has 30 seconds to finish.
        python.start("/usr/bin/python3", { "-c", QString::fromUtf8(script), path });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        // Python prints a timedelta of minus seven days as "-7 days, 0:00:00". A date-only DTSTART
        // prints as the ISO date alone.
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed().split('\n'),
            (QStringList { "kalvena-arac-11-muayene@kalvena.com.tr|Muayene: 06 ÖĞR 455|2027-02-01|-7 days, 0:00:00,-1 day, 0:00:00",
                "kalvena-ajanda-5@kalvena.com.tr|İhale: 2026/502917|2027-02-10|-7 days, 0:00:00,-1 day, 0:00:00" }));
    }

    // The kept file is replaced whole: a folder is made where needed, and a file that cannot be
    // written leaves the old one.
    void savesInOneStep()
    {
        const QString path = dir.filePath("deeper/kalvena-tarihler.ics");
        // The first save creates the missing "deeper" folder.
        QVERIFY(CalendarFile::save(path, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
        QVERIFY(CalendarFile::save(path, "second"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        // Only the target file is left in the folder, so no temporary or backup file remains after
        // a replace.
        QCOMPARE(QDir(dir.filePath("deeper")).entryList(QDir::Files), QStringList { "kalvena-tarihler.ics" });
        QVERIFY(CalendarFile::save(dir.filePath("plain"), "x"));
        // A path below an existing regular file cannot be created, so save returns false.
        QVERIFY(!CalendarFile::save(dir.filePath("plain/inside-a-file"), "x"));
    }
};

QTEST_GUILESS_MAIN(TestCalendarFile)
#include "tst_calendar_file.moc"
