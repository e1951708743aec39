/*
 * DueDates::merge turns vehicle date fields and agenda entries into one list ordered by days left,
 * and DueDates::within cuts that list at a horizon. Each row builds records with vehicle and
 * entry, merges them at the fixed now(), and compares a one-line rendering of each item. The
 * expected lists therefore show kind, label and signed day count in order. Separate cases check
 * each item's source index and a key that does not change with the date.
 */
#include "due/due_dates.h"

#include <QTest>

using DueDates::Kind;

// The agenda record needs no metatype in the app; the tables here carry lists of it.
Q_DECLARE_METATYPE(Ajandam)

// The merge of vehicle due dates and agenda entries into one sorted list, read at a fixed moment.
class TestDueDates : public QObject {
    Q_OBJECT

    // 14:00 local time on a day with no clock change near it.
    static QDateTime now() { return QDateTime(QDate(2026, 5, 10), QTime(14, 0)); }

    // Each date is optional, so a field can be missing (nullopt) as well as empty. The rows use
    // both forms.
    static Araclarim vehicle(const QString& id, const QString& plate, std::optional<QString> muayene,
        std::optional<QString> sigorta, std::optional<QString> egsoz, std::optional<QString> kasko)
    {
        Araclarim a;
        a.id = id;
        a.aPlaka = plate;
        a.aMuayene = std::move(muayene);
        a.aSigorta = std::move(sigorta);
        a.aEgsoz = std::move(egsoz);
        a.aKasko = std::move(kasko);
        return a;
    }

    // The number goes into title and the description into aciklama. Together they make up the
    // agenda item's label.
    static Ajandam entry(const QString& id, const QString& number, const QString& description,
        std::optional<QString> start)
    {
        Ajandam a;
        a.id = id;
        a.title = number;
        a.aciklama = description;
        a.start = std::move(start);
        return a;
    }

    // "<what> <which> <days>", one item a line, in the list's order.
    static QStringList lines(const QList<DueDates::Item>& items)
    {
        QStringList out;
        for (const auto& i : items)
            out << QStringLiteral("%1 %2 %3").arg(DueDates::kindName(i.kind), i.which).arg(i.days);
        return out;
    }

private Q_SLOTS:
    void merge_data()
    {
        QTest::addColumn<QList<Araclarim>>("vehicles");
        QTest::addColumn<QList<Ajandam>>("agenda");
        QTest::addColumn<QStringList>("expected");

        // clang-format off
        QTest::newRow("nothing") << QList<Araclarim>() << QList<Ajandam>() << QStringList();
        // Days are whole spans of 24 hours from now to the due moment, with a plain date taken as
        // its midnight and the fraction dropped. 24 June 00:00 is 44 days and 10 hours after 10
        // May 14:00, which gives 44. 9 May is 1 day and 14 hours before, which gives -1. The same
        // day gives 0.
        QTest::newRow("four dates of one vehicle, past first")
            << QList<Araclarim> { vehicle("1", "34 KLV 218", "2026-05-09", "2026-06-24", "2026-05-10", "2026-09-07") }
            << QList<Ajandam>()
            << QStringList { "Muayene 34 KLV 218 -1", "Egsoz 34 KLV 218 0", "Sigorta 34 KLV 218 44", "Kasko 34 KLV 218 119" };
        // Only 55 C 222's exhaust date is readable, and 12 May gives 1. All the others are
        // skipped: nullopt, empty, blank, an impossible month, a word, a day.month.year form, and
        // the placeholder in the casco field.
        QTest::newRow("missing, empty, placeholder and unreadable dates are left out")
            << QList<Araclarim> { vehicle("2", "06 ÖĞR 455", std::nullopt, "", "2026-13-40", "2000-10-10"),
                                  vehicle("3", "55 C 222", "   ", "tomorrow", "2026-05-12", "") }
            << QList<Ajandam> { entry("9", "2026/1", "Boş", ""), entry("10", "2026/2", "Yok", std::nullopt),
                                entry("11", "2026/3", "Bozuk", "12.05.2026") }
            << QStringList { "Egsoz 55 C 222 1" };
        // The placeholder is dropped only in the casco field. As an inspection date it counts,
        // 9343 days back.
        QTest::newRow("the placeholder is a date for the others")
            << QList<Araclarim> { vehicle("4", "35 A 1", "2000-10-10", std::nullopt, std::nullopt, std::nullopt) }
            << QList<Ajandam>()
            << QStringList { "Muayene 35 A 1 -9343" };
        // The label joins number and description with " · " and cuts a long description with an
        // ellipsis. With no number, the description stands alone. A time on the entry counts: 12
        // May 02:00 is 36 hours away, which gives 1.
        QTest::newRow("agenda entries counted as their cards count")
            << QList<Araclarim>()
            << QList<Ajandam> { entry("5", "2026/418233", "14 güzergahta 9 araç ile 180 iş günü öğrenci taşıma hizmeti alınacaktır.", "2026-05-12T02:00:00"),
                                entry("6", "", "Muayene randevusu", "2026-05-10 02:00"),
                                entry("7", "2026/377104", "", "2026-05-08T14:00:00+03:00") }
            << QStringList { "İhale 2026/377104 -2", "İhale Muayene randevusu 0", "İhale 2026/418233 · 14 güzergahta 9 araç ile 180 iş günü… 1" };
        // For equal day counts, the earlier moment sorts first: midnight comes before 10:00. Then
        // vehicles come before the agenda, and vehicles keep their input order.
        QTest::newRow("equal days: the earlier moment, then vehicles before the agenda")
            << QList<Araclarim> { vehicle("1", "34 A 1", "2026-05-15", std::nullopt, std::nullopt, std::nullopt),
                                  vehicle("2", "34 A 2", std::nullopt, "2026-05-15", std::nullopt, std::nullopt) }
            << QList<Ajandam> { entry("8", "2026/9", "", "2026-05-15"), entry("9", "2026/10", "", "2026-05-15 10:00") }
            << QStringList { "Muayene 34 A 1 4", "Sigorta 34 A 2 4", "İhale 2026/9 4", "İhale 2026/10 4" };
        // clang-format on
    }

    void merge()
    {
        QFETCH(QList<Araclarim>, vehicles);
        QFETCH(QList<Ajandam>, agenda);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(DueDates::merge(vehicles, agenda, now())), expected);
    }

    // A row knows where it came from and keeps a key that does not depend on its date.
    void itemsKeepTheirSourceAndKey()
    {
        // source is the item's index in its own input list. The agenda entry and the first vehicle
        // both have 0.
        const QList<Araclarim> vehicles { vehicle("1", "34 A 1", std::nullopt, "2026-06-01", std::nullopt, std::nullopt),
            vehicle("2", "34 A 2", "2026-05-20", std::nullopt, std::nullopt, "2026-05-21") };
        const QList<Ajandam> agenda { entry("77", "2026/5", "", "2026-05-11") };
        const auto items = DueDates::merge(vehicles, agenda, now());
        QCOMPARE(items.size(), 4);
        // The entry on 11 May is 0 days away, so it leads. The 20 and 21 May dates follow, and 1
        // June comes last.
        QCOMPARE(items[0].key, QStringLiteral("ajanda/77"));
        QCOMPARE(items[0].source, 0);
        QCOMPARE(items[1].key, QStringLiteral("arac/2/muayene"));
        QCOMPARE(items[1].source, 1);
        QCOMPARE(items[1].date, QDate(2026, 5, 20));
        QCOMPARE(items[2].key, QStringLiteral("arac/2/kasko"));
        QCOMPARE(items[3].key, QStringLiteral("arac/1/sigorta"));
        QCOMPARE(items[3].source, 0);

        // Moving the date a year changes the item's position in the list but not its key.
        auto moved = vehicles;
        moved[0].aSigorta = "2027-06-01";
        QCOMPARE(DueDates::merge(moved, agenda, now()).last().key, QStringLiteral("arac/1/sigorta"));
    }

    void within_data()
    {
        QTest::addColumn<int>("days"); // -1: no limit
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("30 days, overdue ones too") << 30 << QStringList { "Muayene 34 A 1 -3", "Sigorta 34 A 1 0", "Egsoz 34 A 1 30" };
        QTest::newRow("90 days") << 90 << QStringList { "Muayene 34 A 1 -3", "Sigorta 34 A 1 0", "Egsoz 34 A 1 30", "Kasko 34 A 1 90" };
        QTest::newRow("all") << -1 << QStringList { "Muayene 34 A 1 -3", "Sigorta 34 A 1 0", "Egsoz 34 A 1 30", "Kasko 34 A 1 90", "İhale 2026/1 91" };
        // clang-format on
    }

    void within()
    {
        QFETCH(int, days);
        QFETCH(QStringList, expected);
        const auto items = DueDates::merge(
            { vehicle("1", "34 A 1", "2026-05-07", "2026-05-10", "2026-06-10", "2026-08-09") },
            { entry("1", "2026/1", "", "2026-08-10") }, now());
        // The table's -1 is passed as nullopt, which means no limit.
        QCOMPARE(lines(DueDates::within(items, days < 0 ? std::nullopt : std::optional<int>(days))), expected);
    }
};

QTEST_MAIN(TestDueDates)
#include "tst_due_dates.moc"
