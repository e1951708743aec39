/*
 * Checks that YakitHesaplamaPageState divides the paid amount by the distance and shows the
 * quotient to two decimals inside a fixed sentence. It also checks that input it cannot read, and
 * a zero distance, leave the earlier result in place. Last, it checks that _reset empties all
 * three fields.
 */
#include "calculators/YakitHesaplamaPageState.h"

#include <QTest>

// Fuel cost per kilometre.
class TestYakitHesaplama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the two inputs as typed text and the exact result text. For example, 10/3 =
    // 3.333 shows as 3.33 and 20/3 = 6.667 shows as 6.67.
    void calculate_data()
    {
        QTest::addColumn<QString>("odenen");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("sonuc");
        // Every row starts from the result of 1 over 4 km, which a failed calculation keeps.
        const QString previous = QStringLiteral("Aracınızın KMdeki Yakıtı 0.25 ₺");
        QTest::newRow("120 over 250") << "120"
                                      << "250"
                                      << "Aracınızın KMdeki Yakıtı 0.48 ₺";
        QTest::newRow("100 over 400") << "100"
                                      << "400"
                                      << "Aracınızın KMdeki Yakıtı 0.25 ₺";
        QTest::newRow("10 over 3 rounds down") << "10"
                                               << "3"
                                               << "Aracınızın KMdeki Yakıtı 3.33 ₺";
        QTest::newRow("20 over 3 rounds up") << "20"
                                             << "3"
                                             << "Aracınızın KMdeki Yakıtı 6.67 ₺";
        // Blanks around the number and exponent notation are both read, so 99.9 / 1e2 = 0.999
        // rounds to 1.00.
        QTest::newRow("fractions and blanks") << " 99.9 "
                                              << "1e2"
                                              << "Aracınızın KMdeki Yakıtı 1.00 ₺";
        // A comma is not taken as a decimal separator, so this input counts as unreadable.
        QTest::newRow("decimal comma") << "120,5"
                                       << "250" << previous;
        QTest::newRow("empty paid") << ""
                                    << "250" << previous;
        QTest::newRow("empty distance") << "120"
                                        << "" << previous;
        QTest::newRow("letters") << "120"
                                 << "abc" << previous;
        // Zero distance is refused rather than divided by, also when it is written as 0.0.
        QTest::newRow("zero distance") << "120"
                                       << "0" << previous;
        QTest::newRow("nothing over nothing") << "0"
                                              << "0.0" << previous;
    }
    void calculate()
    {
        QFETCH(QString, odenen);
        QFETCH(QString, km);
        QFETCH(QString, sonuc);
        YakitHesaplamaPageState s;
        // A 1 over 4 calculation comes first, so a failing row must still show its 0.25 text.
        s.setOdenen("1");
        s.setKm("4");
        s._calculate();
        s.setOdenen(odenen);
        s.setKm(km);
        s._calculate();
        QCOMPARE(s.sonuc(), sonuc);
    }

    void reset()
    {
        YakitHesaplamaPageState s;
        // A new state starts with all three fields empty.
        QVERIFY(s.odenen().isEmpty() && s.km().isEmpty() && s.sonuc().isEmpty());
        s.setOdenen("120");
        s.setKm("250");
        s._calculate();
        QVERIFY(!s.sonuc().isEmpty());
        s._reset();
        QCOMPARE(s.odenen(), QString());
        QCOMPARE(s.km(), QString());
        QCOMPARE(s.sonuc(), QString());
    }
};

QTEST_MAIN(TestYakitHesaplama)
#include "tst_yakit_hesaplama.moc"
