/*
 * Checks how fuel price rows become chart data and the state the chart view reads. The rows are
 * built by small helpers and dated in December 2026. They are fed to the free functions
 * FiyatGrafigi::seriler, fiyatEkseni and enUcuz, and then to one FiyatGrafigiState object. The yaz
 * helper turns the resulting lines into one compact text, so each case compares a single string.
 * The state test drives the object in order: fill, move the focus, switch district and VAT, fill
 * again. Each step depends on the state the one before it left.
 */
#include "fuel/FiyatGrafigiState.h"
#include "fuel/fiyat_grafigi.h"

#include <QSignalSpy>
#include <QtTest>

using namespace FiyatGrafigi;

// The price chart's data: steps over the days a price holds, the rows left out, the districts
// ordered by price, and the point in focus.
class TestFiyatGrafigi : public QObject {
    Q_OBJECT

    // A day of December 2026 given as "1".."31"; any other text is taken as sent.
    static std::optional<QString> gun(const char* text)
    {
        // A null pointer gives a row with no date at all, which is not the same as an unreadable
        // date.
        if (!text)
            return std::nullopt;
        const QString t = QString::fromUtf8(text);
        // Only one- or two-digit day numbers are expanded, with zero padding: "4" becomes
        // "2026-12-04" and "12" becomes "2026-12-12". Longer texts such as "yarın", "2026-13-01"
        // or "2.12.2026" reach the parser unchanged.
        if (t.size() <= 2 && t.toInt() > 0)
            return QStringLiteral("2026-12-%1").arg(t.toInt(), 2, 10, QLatin1Char('0'));
        return t;
    }
    // The default district is Çankaya and the default price without VAT is 30.0. This is why every
    // line drawn without VAT reads 30.0 unless a case gives its own value.
    static AkaryakitResponse satir(const char* adi, const char* bas, const char* bit, std::optional<double> kdvli,
        const char* ilce = "Çankaya", std::optional<double> kdvsiz = 30.0)
    {
        AkaryakitResponse r;
        // A null name becomes an absent name, so the row is one the series code must skip.
        r.adi = adi ? std::optional<QString>(QString::fromUtf8(adi)) : std::nullopt;
        r.ilce = QString::fromUtf8(ilce);
        r.bas = gun(bas);
        r.bit = gun(bit);
        r.kdvli = kdvli;
        r.kdvsiz = kdvsiz;
        return r;
    }
    // "Motorin: 1-3=40.0 4-6=41.5 | 9-9=42.0; Benzin: ..." with " | " between gap-free pieces.
    static QString yaz(const QList<Seri>& seriler)
    {
        // An empty list of series joins to "", which is how the cases state that nothing is drawn.
        QStringList lines;
        for (const Seri& s : seriler) {
            QStringList pieces;
            for (const Parca& p : s.parcalar) {
                QStringList steps;
                // Only the day of the month is printed, so these texts hold only for ranges within
                // a single month.
                for (const Basamak& b : p)
                    steps << QStringLiteral("%1-%2=%3").arg(b.bas.day()).arg(b.bit.day()).arg(Gosterim::fiyat(b.fiyat));
                pieces << steps.join(QLatin1Char(' '));
            }
            lines << s.adi + QStringLiteral(": ") + pieces.join(QStringLiteral(" | "));
        }
        return lines.join(QStringLiteral("; "));
    }
    static QDate aralik(int day) { return QDate(2026, 12, day); }

private Q_SLOTS:
    void seriler_data()
    {
        QTest::addColumn<QList<AkaryakitResponse>>("rows");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("bit");
        QTest::addColumn<bool>("kdvli");
        QTest::addColumn<QString>("ilce"); // empty: all rows
        QTest::addColumn<QString>("drawn");
        // An empty district is turned into no filter by the test slot, so every row's district
        // counts.
        const QString all;
        // clang-format off
        QTest::newRow("steps follow each other") << QList { satir("Motorin", "1", "3", 40), satir("Motorin", "4", "6", 41.5) } << 1 << 10 << true << all << "Motorin: 1-3=40.0 4-6=41.5";
        QTest::newRow("rows out of order") << QList { satir("Motorin", "4", "6", 41.5), satir("Motorin", "1", "3", 40) } << 1 << 10 << true << all << "Motorin: 1-3=40.0 4-6=41.5";
        QTest::newRow("missing days break the line") << QList { satir("Motorin", "1", "2", 40), satir("Motorin", "5", "6", 41) } << 1 << 10 << true << all << "Motorin: 1-2=40.0 | 5-6=41.0";
        QTest::newRow("null price left out, not zero") << QList { satir("Motorin", "1", "2", 40), satir("Motorin", "3", "4", std::nullopt), satir("Motorin", "5", "6", 41) } << 1 << 10 << true << all << "Motorin: 1-2=40.0 | 5-6=41.0";
        // The second row has no price without VAT, so it is left out even though its price with
        // VAT is 41.
        QTest::newRow("without VAT the other price") << QList { satir("Motorin", "1", "2", 40, "Çankaya", 33.3), satir("Motorin", "3", "4", 41, "Çankaya", std::nullopt) } << 1 << 10 << false << all << "Motorin: 1-2=33.3";
        // A word, a missing end date and month 13 are all unreadable, so only the 1–2 row is
        // drawn.
        QTest::newRow("unreadable dates left out") << QList { satir("Motorin", "1", "2", 40), satir("Motorin", "yarın", "4", 41), satir("Motorin", "5", nullptr, 42), satir("Motorin", "2026-13-01", "6", 43) } << 1 << 10 << true << all << "Motorin: 1-2=40.0";
        QTest::newRow("end before start left out") << QList { satir("Motorin", "5", "3", 40) } << 1 << 10 << true << all << "";
        QTest::newRow("nameless row left out") << QList { satir(nullptr, "1", "2", 40) } << 1 << 10 << true << all << "";
        // Both an unpadded ISO date and the dotted day.month.year form are read as dates.
        QTest::newRow("other date forms") << QList { satir("Motorin", "2026-12-1", "2.12.2026", 40) } << 1 << 10 << true << all << "Motorin: 1-2=40.0";
        // The row from 20 November to 12 December is drawn only from day 3, where the range
        // starts. The 13–14 row is cut at day 13, where the range ends.
        QTest::newRow("clipped to the range") << QList { satir("Motorin", "2026-11-20", "12", 40), satir("Motorin", "13", "14", 41) } << 3 << 13 << true << all << "Motorin: 3-12=40.0 13-13=41.0";
        QTest::newRow("outside the range") << QList { satir("Motorin", "20", "22", 40) } << 1 << 10 << true << all << "";
        QTest::newRow("one-day range") << QList { satir("Motorin", "1", "7", 40), satir("Motorin", "8", "9", 41) } << 7 << 7 << true << all << "Motorin: 7-7=40.0";
        // The second row starts on day 4 but days 4–5 are already drawn, so it adds only days 6–8.
        QTest::newRow("overlap adds only later days") << QList { satir("Motorin", "1", "5", 40), satir("Motorin", "4", "8", 41) } << 1 << 10 << true << all << "Motorin: 1-5=40.0 6-8=41.0";
        QTest::newRow("a line per item in the answer's order") << QList { satir("Motorin", "1", "2", 40), satir("Benzin", "1", "2", 38), satir("Motorin", "3", "4", 41) } << 1 << 10 << true << all << "Motorin: 1-2=40.0 3-4=41.0; Benzin: 1-2=38.0";
        QTest::newRow("one district of many") << QList { satir("Motorin", "1", "2", 40, "Çankaya"), satir("Motorin", "1", "2", 39, "Polatlı"), satir("Motorin", "3", "4", 41, "Çankaya") } << 1 << 10 << true << "Polatlı" << "Motorin: 1-2=39.0";
        // A range whose end comes before its start draws nothing rather than swapping the two
        // ends.
        QTest::newRow("range end before start") << QList { satir("Motorin", "1", "2", 40) } << 5 << 1 << true << all << "";
        // clang-format on
    }
    void seriler()
    {
        QFETCH(QList<AkaryakitResponse>, rows);
        QFETCH(int, bas);
        QFETCH(int, bit);
        QFETCH(bool, kdvli);
        QFETCH(QString, ilce);
        QFETCH(QString, drawn);
        // Maps an empty district to no filter, matching the meaning given to the empty column.
        const auto out = FiyatGrafigi::seriler(
            rows, aralik(bas), aralik(bit), kdvli, ilce.isEmpty() ? std::nullopt : std::optional<QString>(ilce));
        QCOMPARE(yaz(out), drawn);
    }

    // Round ticks around the prices drawn, with room above and below.
    void fiyatEkseni_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QString>("axis"); // min..max / ticks / decimals
        // Prices 38–41.5 give the axis 36–44 with 5 ticks, that is a step of 2: 36, 38, 40, 42,
        // 44. Whole steps need no decimals.
        QTest::newRow("fuel prices") << 38.0 << 41.5 << "36..44/5/0";
        // A single price still gets a span: 47–49.5 with 6 ticks makes a step of 0.5, so one
        // decimal is shown.
        QTest::newRow("one flat price") << 48.24 << 48.24 << "47..49.5/6/1";
        QTest::newRow("close prices") << 41.2 << 41.3 << "40..43/4/0";
        QTest::newRow("wide range") << 26.1 << 48.24 << "20..60/5/0";
        // The span 10–20 with 5 ticks makes a step of 2.5, which needs one decimal.
        QTest::newRow("step of 2.5") << 12.0 << 19.0 << "10..20/5/1";
        // Room below 0.5 stops at zero instead of going negative.
        QTest::newRow("near zero stays at zero") << 0.5 << 0.8 << "0..2/5/1";
        QTest::newRow("large") << 1200.0 << 1900.0 << "1000..2000/5/0";
    }
    void fiyatEkseni()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        const FiyatGrafigi::FiyatEkseni e = FiyatGrafigi::fiyatEkseni(lo, hi);
        QFETCH(QString, axis);
        QCOMPARE(QStringLiteral("%1..%2/%3/%4").arg(e.min).arg(e.max).arg(e.tickCount).arg(e.ondalik), axis);
        // Whatever the ticks are, the axis must cover both the lowest and the highest price drawn.
        QVERIFY(e.min <= lo && e.max >= hi);
    }

    void enUcuz_data()
    {
        QTest::addColumn<QList<AkaryakitResponse>>("rows");
        QTest::addColumn<QString>("adi");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("kdvli");
        QTest::addColumn<QString>("order");
        // clang-format off
        const QList<AkaryakitResponse> ankara {
            satir("Motorin", "1", "5", 41.2, "Çankaya", 34.3), satir("Motorin", "6", "9", 41.9, "Çankaya", 34.9),
            satir("Motorin", "1", "9", 40.8, "Polatlı", 34.0), satir("Benzin", "1", "9", 38.0, "Polatlı", 31.6),
            satir("Motorin", "1", "9", 41.9, "Keçiören", 34.9), satir("Motorin", "1", "9", std::nullopt, "Etimesgut", 33.0),
            satir("Motorin", "1", "7", 39.0, "Mamak", 32.5),
        };
        // On day 9, Mamak's row has ended on day 7 and Etimesgut has no price with VAT, so both
        // are absent. Çankaya and Keçiören tie at 41.9 and keep the answer's order.
        QTest::newRow("cheapest first, ties in the answer's order") << ankara << "Motorin" << 9 << true << "Polatlı 40.8, Çankaya 41.9, Keçiören 41.9";
        // On day 3, Çankaya's price comes from its 1–5 row (41.2), not from the later 6–9 row.
        QTest::newRow("the price of that day") << ankara << "Motorin" << 3 << true << "Mamak 39.0, Polatlı 40.8, Çankaya 41.2, Keçiören 41.9";
        // Without VAT, Etimesgut has a price (33.0), so it enters the order and takes first place.
        QTest::newRow("without VAT") << ankara << "Motorin" << 9 << false << "Etimesgut 33.0, Polatlı 34.0, Çankaya 34.9, Keçiören 34.9";
        QTest::newRow("another item") << ankara << "Benzin" << 9 << true << "Polatlı 38.0";
        QTest::newRow("no price that day") << ankara << "Motorin" << 20 << true << "";
        // Both Mamak rows hold on day 6. The one that starts later, at 38, wins over the 1–9 row
        // at 40.
        QTest::newRow("the newest of overlapping prices") << QList { satir("Motorin", "1", "9", 40, "Mamak"), satir("Motorin", "5", "9", 38, "Mamak") } << "Motorin" << 6 << true << "Mamak 38.0";
        // clang-format on
    }
    void enUcuz()
    {
        QFETCH(QList<AkaryakitResponse>, rows);
        QFETCH(QString, adi);
        QFETCH(int, day);
        QFETCH(bool, kdvli);
        QFETCH(QString, order);
        QStringList shown;
        for (const auto& p : FiyatGrafigi::enUcuz(rows, adi, aralik(day), kdvli))
            shown << p.ilce + QLatin1Char(' ') + Gosterim::fiyat(p.fiyat);
        QCOMPARE(shown.join(QStringLiteral(", ")), order);
    }

    // The view's state: the district on the chart, the switch, and the price in focus.
    void focusAndDistricts()
    {
        FiyatGrafigiState g;
        // Counts the change notices, so the test can see that one fill raises exactly one.
        QSignalSpy changed(&g, &FiyatGrafigiState::changed);
        g.doldur({ satir("Motorin", "1", "3", 40, "Çankaya"), satir("Motorin", "4", "6", 41.5, "Çankaya"),
                     satir("Benzin", "1", "6", 38, "Çankaya"), satir("Motorin", "1", "6", 39, "Polatlı"),
                     satir("Benzin", "1", "6", 37, "Polatlı") },
            QStringLiteral("2026-12-1"), QStringLiteral("2026-12-6"));
        QCOMPARE(changed.size(), 1);
        // Districts are listed in the answer's order, and the first one is the district drawn.
        QCOMPARE(g.ilceler(), (QStringList { "Çankaya", "Polatlı" }));
        QCOMPARE(g.ilce(), QStringLiteral("Çankaya"));
        QCOMPARE(yaz(g.cizgiler()), QStringLiteral("Motorin: 1-3=40.0 4-6=41.5; Benzin: 1-6=38.0"));
        QCOMPARE(g.xMin(), QDate(2026, 12, 1).startOfDay());
        QCOMPARE(g.xMax(), QDate(2026, 12, 7).startOfDay()); // the end of the last day
        QVERIFY(g.yMin() < 38 && g.yMax() > 41.5);
        // Two points a step: the price holds from the start of its first day to the end of its last.
        const auto first = g.seriler()[0].toMap()["parcalar"].toList()[0].toList();
        // Each step adds two points, one at the start of its first day and one at the end of its
        // last. The 1–3 and 4–6 steps therefore give four points.
        QCOMPARE(first.size(), 4);
        QCOMPARE(first[1].toMap()["x"].toDouble(), double(QDate(2026, 12, 4).startOfDay().toMSecsSinceEpoch()));
        QCOMPARE(first[2].toMap()["x"], first[1].toMap()["x"]); // the step up is vertical
        QCOMPARE(first[2].toMap()["y"].toDouble(), 41.5);

        // The answer has two districts, so an ordering exists. It is for the first item, on the
        // last day of the range. Polatlı leads because its 39 is lower than Çankaya's 41.5 on day
        // 6.
        QVERIFY(g.enUcuzVar());
        QCOMPARE(g.enUcuzAdi(), QStringLiteral("Motorin"));
        QCOMPARE(g.enUcuzGunu(), QStringLiteral("06.12.2026"));
        QCOMPARE(g.enUcuzSirasi()[0].toMap()["ilce"].toString(), QStringLiteral("Polatlı"));

        // Keys: along the line, clamped at its ends, then to the next line on the same day.
        QVERIFY(g.odakMetni().isEmpty());
        // The first key press only sets the focus, on the first step of the first line.
        g.sonrakiNokta();
        QCOMPARE(g.odakMetni(), QStringLiteral("Motorin: 40.0 (01.12.2026 - 03.12.2026)"));
        g.sonrakiNokta();
        g.sonrakiNokta();
        // The second press reaches the 4–6 step. The third press stays there, because the focus is
        // clamped at the line's end.
        QCOMPARE(g.odakAdim(), 1);
        QCOMPARE(g.odakY(), 41.5);
        g.sonrakiSeri();
        QCOMPARE(g.odakMetni(), QStringLiteral("Benzin: 38.0 (01.12.2026 - 06.12.2026)"));
        g.sonrakiSeri(); // round to the first line, on the day of the focus
        // Wrapping back to Motorin lands on its 1–3 step, not on the 4–6 step that was in focus
        // before the move to Benzin.
        QCOMPARE(g.odakMetni(), QStringLiteral("Motorin: 40.0 (01.12.2026 - 03.12.2026)"));
        // The pointer over a day picks the step that holds it.
        g.uzerinde(0, double(QDateTime(QDate(2026, 12, 5), QTime(13, 0)).toMSecsSinceEpoch()));
        QCOMPARE(g.odakMetni(), QStringLiteral("Motorin: 41.5 (04.12.2026 - 06.12.2026)"));

        // Another district, and the price without VAT: drawn anew, focus let go.
        g.setIlce(QStringLiteral("Polatlı"));
        QCOMPARE(yaz(g.cizgiler()), QStringLiteral("Motorin: 1-6=39.0; Benzin: 1-6=37.0"));
        // Changing the district clears the focus along with the lines.
        QVERIFY(g.odakMetni().isEmpty());
        g.setKdvli(false);
        // Both lines now show the default 30.0 price without VAT from satir.
        QCOMPARE(yaz(g.cizgiler()), QStringLiteral("Motorin: 1-6=30.0; Benzin: 1-6=30.0"));

        // An answer of one district: its lines, and no ordering.
        g.doldur(
            { satir("Motorin", "1", "3", 40, "Çankaya") }, QStringLiteral("2026-12-1"), QStringLiteral("2026-12-3"));
        // A single district gives no ordering, yet its lines still make the chart non-empty.
        QVERIFY(!g.enUcuzVar());
        QVERIFY(g.enUcuzSirasi().isEmpty());
        QVERIFY(!g.bos());
        // The VAT switch is still off from before, so the row's default price without VAT is what
        // counts. Its null price with VAT matters only once the switch is turned back on.
        g.doldur(
            { satir("Motorin", "1", "3", std::nullopt) }, QStringLiteral("2026-12-1"), QStringLiteral("2026-12-3"));
        g.setKdvli(true);
        QVERIFY(g.bos());
        g.sonrakiNokta(); // nothing to step over
        // With no line to step along, the key press leaves the focus empty instead of failing.
        QVERIFY(g.odakMetni().isEmpty());
    }
};

// Expands to a main function that runs every private slot above in order, each _data table before
// its slot.
QTEST_MAIN(TestFiyatGrafigi)
#include "tst_fiyat_grafigi.moc"
