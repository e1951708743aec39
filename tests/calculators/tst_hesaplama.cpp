/*
 * Drives HesaplamaPageState through its public edit, pick and calculate calls and checks the texts
 * it exposes. Distance edits recalculate and emit redrawn at once, while the vehicle, fuel, day
 * and guide fields only store their values until hesapla() runs, so each test orders its edits to
 * match. The working test rebuilds every step from the state's own inputs and factors and checks
 * the step texts against the figures on screen. Pickers turn an index into a factor and report
 * back the index of the entry shown for it.
 */
#include "calculators/HesaplamaPageState.h"

#include <QSignalSpy>
#include <QTest>

// The route cost screen's state: the worked figures, the field rules and the pickers.
class TestHesaplama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data()
    {
        // An empty text means the field is never edited at all, so the state keeps its start value
        // instead of receiving an empty edit.
        QTest::addColumn<QStringList>("distances"); // texts typed into Asfalt, Stabilize, Toprak Km
        QTest::addColumn<QString>("aracSayisi"); // typed into "Araç Sayısı", empty for untouched
        QTest::addColumn<bool>("pressHesapla");
        // Expected distance factor F, compared in every row, including rows with an empty shown
        // list.
        QTest::addColumn<double>("f");
        QTest::addColumn<QStringList>("shown"); // K line, R, daily, route, yearly

        const QString none;
        // With no edit and no hesapla the state holds its start figures: F is 1.0 and every cost
        // reads 1.00₺ rather than a computed result.
        QTest::newRow("start values") << QStringList { "", "", "" } << none << false << 1.0
                                      << QStringList { "0.0 Km", "1.000", "1.00₺", "1.00₺", "1.00₺" };
        // Editing distances alone recalculates. With N at 1 the route cost equals the daily cost,
        // and the yearly figure uses the unrounded daily cost, so it differs slightly from 180 ×
        // 1007.24 = 181303.20.
        QTest::newRow("30 + 10 + 5 km") << QStringList { "30", "10", "5" } << none << false << 0.645
                                        << QStringList { "45.0 Km", "1.039", "1007.24₺", "1007.24₺", "181302.47₺" };
        // N only takes effect through hesapla. Each text is rounded on its own, so the route cost
        // reads 2014.47 rather than 2 × 1007.24 = 2014.48.
        QTest::newRow("two vehicles") << QStringList { "30", "10", "5" } << "2" << true << 0.645
                                      << QStringList { "45.0 Km", "1.039", "1007.24₺", "2014.47₺", "362604.94₺" };
        // Below 10 km F = 0.005 × K + 0.595, here 0.005 × 5 + 0.595 = 0.62.
        QTest::newRow("F at 5 km") << QStringList { "5", "", "" } << none << false << 0.62
                                   << QStringList { "5.0 Km", "1.000", "297.07₺", "297.07₺", "53473.50₺" };
        // 0.005 × 8 + 0.595 = 0.635. Because shown is empty, only F is checked.
        QTest::newRow("F at 8 km") << QStringList { "", "8", "" } << none << false << 0.635 << QStringList {};
        // At exactly 10 km the linear branch no longer applies and F is the fixed 0.645, as it is
        // at 250 km.
        QTest::newRow("F at 10 km") << QStringList { "", "", "10" } << none << false << 0.645 << QStringList {};
        QTest::newRow("F above 10 km") << QStringList { "", "", "250" } << none << false << 0.645 << QStringList {};
        // Distances accept a decimal comma, read here as 12.5.
        QTest::newRow("comma in a distance")
            << QStringList { "12,5", "", "" } << none << false << 0.645 << QStringList { "12.5 Km" };
        // With K = 0 hesapla still runs: F = 0.595, and R = 0/0 turns every cost into NaN.
        QTest::newRow("no distance: 0/0") << QStringList { "", "", "" } << none << true << 0.595
                                          << QStringList { "0.0 Km", "NaN", "NaN₺", "NaN₺", "NaN₺" };
    }
    void figures()
    {
        QFETCH(QStringList, distances);
        QFETCH(QString, aracSayisi);
        QFETCH(bool, pressHesapla);
        QFETCH(double, f);
        QFETCH(QStringList, shown);

        HesaplamaPageState s;
        if (!distances[0].isEmpty())
            s.editAsfalt(distances[0]);
        if (!distances[1].isEmpty())
            s.editStabilize(distances[1]);
        if (!distances[2].isEmpty())
            s.editToprak(distances[2]);
        if (!aracSayisi.isEmpty())
            s.editAracSayisi(aracSayisi);
        if (pressHesapla)
            s.hesapla();

        // QCOMPARE on doubles is fuzzy, so values like 0.635 match despite binary rounding.
        QCOMPARE(s.mesafeKatsayisi(), f);
        const QStringList actual { s.toplamKmText(), s.yolKatsayisiText(), s.gunlukMaliyetText(),
            s.guzergahMaliyetText(), s.yillikMaliyetText() };
        // Only the first shown.size() texts are compared, so a short or empty list checks fewer
        // figures.
        QCOMPARE(actual.mid(0, shown.size()), shown);
    }

    // The working of the worked figures: each step follows from the inputs and the steps before,
    // and the last is the yearly cost as shown.
    void working_data()
    {
        QTest::addColumn<QStringList>("distances");
        QTest::addColumn<QString>("aracSayisi");
        // clang-format off
        QTest::newRow("30 + 10 + 5 km") << QStringList { "30", "10", "5" } << "1";
        QTest::newRow("two vehicles") << QStringList { "30", "10", "5" } << "2";
        QTest::newRow("F at 5 km") << QStringList { "5", "0", "0" } << "1";
        QTest::newRow("F at 8 km") << QStringList { "0", "8", "0" } << "1";
        QTest::newRow("no distance: 0/0") << QStringList { "0", "0", "0" } << "1";
        // clang-format on
    }
    void working()
    {
        QFETCH(QStringList, distances);
        QFETCH(QString, aracSayisi);
        HesaplamaPageState s;
        QVERIFY(s.hesapMetni().isEmpty()); // nothing worked out yet
        // N is stored first because it calculates nothing; the distance edits that follow then
        // calculate with it.
        s.editAracSayisi(aracSayisi);
        s.editAsfalt(distances[0]);
        s.editStabilize(distances[1]);
        s.editToprak(distances[2]);

        const auto& steps = s.hesapAdimlari();
        // The six steps are K, R, F, daily cost, route cost and yearly cost.
        QCOMPARE(steps.size(), 6);
        const double a = s.asfalt(), st = s.stabilize(), t = s.toprak();
        const double k = steps[0].deger;
        QCOMPARE(k, a + st + t);
        const double r = steps[1].deger;
        // R is NaN exactly when K is zero, because each road share divides by K.
        QCOMPARE(qIsNaN(r), k == 0);
        if (k != 0)
            QCOMPARE(r, (a / k) * s.asfaltKat() + (st / k) * s.stabilizeKat() + (t / k) * s.toprakKat());
        const double f = steps[2].deger;
        // At K = 8 this gives 0.005 × 8 + 0.595 = 0.635; at K = 45 the fixed 0.645 applies.
        QCOMPARE(f, k < 10 ? 0.005 * k + 0.595 : 0.645);
        // NaN never equals itself, so the zero-distance row needs this comparison instead of plain
        // equality.
        const auto same = [](double x, double y) { return (qIsNaN(x) && qIsNaN(y)) || x == y; };
        QVERIFY(same(steps[3].deger, s.asgariUcret() + k * s.mazot() * r * s.aracKat() * f));
        QVERIFY(same(steps[4].deger, steps[3].deger * s.aracSayisi()));
        QVERIFY(same(steps[5].deger, s.gunSayisi() * steps[4].deger));

        // The steps are the figures the screen shows, and the text ends in the yearly cost.
        QCOMPARE(steps[0].sonucMetni, s.toplamKmText());
        QCOMPARE(steps[3].sonucMetni, s.gunlukMaliyetText());
        QCOMPARE(steps[4].sonucMetni, s.guzergahMaliyetText());
        QCOMPARE(steps[5].sonucMetni, s.yillikMaliyetText());
        QVERIFY(same(steps[5].deger, s.yillikMaliyet()));
        QVERIFY(s.hesapMetni().endsWith(QStringLiteral(" = ") + s.yillikMaliyetText()));
        QVERIFY(s.hesapMetni().startsWith(QStringLiteral("1. Toplam mesafe (K): A + S + T = ")));
    }

    void startCardsAndGuide()
    {
        HesaplamaPageState s;
        QCOMPARE(s.yolKatsayisiText(), QStringLiteral("1.000"));
        QCOMPARE(s.aracKatsayisiText(), QStringLiteral("1.25"));
        QCOMPARE(s.asgariUcretText(), QStringLiteral("215.700₺"));
        QCOMPARE(s.kdvsizMazotText(), QStringLiteral("21.000₺"));
        QCOMPARE(s.toplamGunText(), QStringLiteral("180"));
        QCOMPARE(s.aracSayisiText(), QStringLiteral("1"));
        QCOMPARE(s.mazotFieldText(), QStringLiteral("21.0"));
        QCOMPARE(s.rehberGunText(), QStringLiteral("247"));
        QVERIFY(!s.rehber());

        // The guide lines take N from the stored field without hesapla being called.
        s.editAracSayisi("2");
        s.setRehber(true);
        // The guide total is 2 × 264.23 = 528.46, and the yearly guide figure is 528.46 × 247 =
        // 130529.62, using the 247 guide days, not the 180 route days.
        QCOMPARE(s.rehberGunlukText(), QStringLiteral("264.23₺"));
        QCOMPARE(s.rehberLineText(), QStringLiteral("2 Rehber"));
        QCOMPARE(s.rehberToplamText(), QStringLiteral("528.46₺"));
        QCOMPARE(s.rehberGunLineText(), QStringLiteral("247 Gün"));
        QCOMPARE(s.rehberYillikText(), QStringLiteral("130529.62₺"));
    }

    // Only distances calculate; the other fields store silently and are refilled on a redraw.
    void fieldRules()
    {
        HesaplamaPageState s;
        QSignalSpy redraws(&s, &HesaplamaPageState::redrawn);
        // A valid distance redraws once and recalculates K.
        s.editAsfalt("30");
        QCOMPARE(redraws.size(), 1);
        QCOMPARE(s.toplamKm(), 30.0);

        s.editAsfalt(""); // cleared: the previous distance stays in effect
        // Letters are rejected the same way: no redraw, and the value stays at 30.
        s.editAsfalt("abc");
        QCOMPARE(s.asfalt(), 30.0);
        QCOMPARE(redraws.size(), 1);

        s.editMazot("7,5"); // no comma outside the distances
        // The comma text is rejected and the 21.0 start fuel price stays.
        QCOMPARE(s.mazot(), 21.0);
        s.editGunSayisi("200");
        s.editAracSayisi("3");
        s.editRehberGun("100");
        QCOMPARE(redraws.size(), 1); // no redraw, no calculation
        QCOMPARE(s.gunSayisi(), 200.0);
        QCOMPARE(s.aracSayisi(), 3.0);
        QCOMPARE(s.rehberGun(), 100.0);
        QCOMPARE(s.guzergahMaliyetText(), s.gunlukMaliyetText()); // still the result for N = 1

        s.editMazot("7.12");
        // hesapla recalculates with the stored fields and refills their texts from the stored
        // values.
        s.hesapla();
        QCOMPARE(s.mazotFieldText(), QStringLiteral("7.12"));
        QCOMPARE(s.toplamGunText(), QStringLiteral("200"));
        QCOMPARE(s.gunLineText(), QStringLiteral("200 Gün"));
        QCOMPARE(s.aracLineText(), QStringLiteral("3 Arac"));
    }

    void pickers()
    {
        HesaplamaPageState s;
        // Every picker starts at entry 0.
        QCOMPARE(s.asfaltKatIndex(), 0);
        QCOMPARE(s.stabilizeKatIndex(), 0);
        QCOMPARE(s.toprakKatIndex(), 0);
        QCOMPARE(s.asgariUcretIndex(), 0);
        QCOMPARE(s.aracKatIndex(), 0);

        // The long value texts set the same number as a shorter one, whose entry is then shown.
        s.chooseAsfaltKat(2);
        QCOMPARE(s.asfaltKat(), 1.1);
        // Entry 2 sets 1.1, yet the index reads back 1, the shorter entry with that number.
        QCOMPARE(s.asfaltKatIndex(), 1);
        QCOMPARE(s.asfaltKatEntries()[s.asfaltKatIndex()], QStringLiteral("Kar Yağışlı Yol"));
        s.chooseStabilizeKat(2);
        QCOMPARE(s.stabilizeKatEntries()[s.stabilizeKatIndex()], QStringLiteral("Stabilize Kar Yağışlı Yol"));
        s.chooseToprakKat(1);
        QCOMPARE(s.toprakKat(), 1.2);
        QCOMPARE(s.toprakKatEntries()[s.toprakKatIndex()], QStringLiteral("Toprak Dağlık, Eğimli Yol"));
        s.chooseAsgariUcret(2);
        // The minimum wage card shows the new value at once, without hesapla.
        QCOMPARE(s.asgariUcretText(), QStringLiteral("98.100₺"));

        // A picker redraws its card at once but the costs wait for "Hesapla".
        s.editAsfalt("30");
        const QString before = s.gunlukMaliyetText();
        // The spy starts after the distance edit so that it counts only the picker's redraw.
        QSignalSpy redraws(&s, &HesaplamaPageState::redrawn);
        s.chooseAracKat(3);
        QCOMPARE(redraws.size(), 1);
        QCOMPARE(s.aracKatsayisiText(), QStringLiteral("2.10"));
        // The daily cost text keeps the old result until hesapla runs.
        QCOMPARE(s.gunlukMaliyetText(), before);
        s.hesapla();
        QVERIFY(s.gunlukMaliyetText() != before);
    }
};

QTEST_MAIN(TestHesaplama)
#include "tst_hesaplama.moc"
