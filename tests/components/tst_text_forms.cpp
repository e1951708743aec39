/*
 * Data-driven tests fix the text forms the app produces: upper case for Turkish text, dates and
 * times with and without zero padding, the shortest decimal that reads back as the same double,
 * and rounding to a fixed number of decimals. Each `_data` slot fills a table of named rows, and
 * the slot of the same name fetches the columns and compares one TextForms call against them.
 */
#include "components/text_forms.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestTextForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upper_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("dotted i becomes plain I") << "yılmaz irmak"
                                                  << "YILMAZ IRMAK";
        QTest::newRow("capital dotted I stays") << "İzmir"
                                                << "İZMIR";
        QTest::newRow("other Turkish letters") << "şğüöç"
                                               << "ŞĞÜÖÇ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void upper()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TextForms::upper(in), out);
    }

    void dates()
    {
        // The request forms drop leading zeros from month, day, hour and minute: 5 March 2021
        // gives 2021-3-5 and midnight gives 0:0. datePaddedForm keeps two digits for each.
        QCOMPARE(TextForms::dateRequestForm(QDate(2021, 3, 5)), QStringLiteral("2021-3-5"));
        QCOMPARE(TextForms::dateRequestForm(QDate(2021, 12, 31)), QStringLiteral("2021-12-31"));
        QCOMPARE(TextForms::timeRequestForm(QTime(7, 5)), QStringLiteral("7:5"));
        QCOMPARE(TextForms::timeRequestForm(QTime(0, 0)), QStringLiteral("0:0"));
        QCOMPARE(TextForms::timeRequestForm(QTime(23, 45)), QStringLiteral("23:45"));
        QCOMPARE(TextForms::datePaddedForm(QDate(2000, 10, 10)), QStringLiteral("2000-10-10"));
        QCOMPARE(TextForms::datePaddedForm(QDate(2021, 3, 5)), QStringLiteral("2021-03-05"));
    }

    void shortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        // Integral values, zero included, keep a trailing .0, and negative zero keeps its minus
        // sign.
        QTest::newRow("integral") << 45.0 << "45.0";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
        // 0.1 + 0.2 is not the double nearest 0.3, so the shortest form that reads back as the
        // same double needs 17 significant digits.
        QTest::newRow("sum") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("negative") << -2.75 << "-2.75";
        // Plain notation holds up to 1e20 and down to 1e-6. At 1e21 and 1e-7 the text switches to
        // exponent form, with a plus sign only on positive exponents.
        QTest::newRow("1e20 still plain") << 1e20 << "100000000000000000000.0";
        QTest::newRow("1e21 exponent") << 1e21 << "1e+21";
        QTest::newRow("large mantissa") << 1.5e300 << "1.5e+300";
        QTest::newRow("1e-6 plain") << 1e-6 << "0.000001";
        QTest::newRow("1e-7 exponent") << 1e-7 << "1e-7";
        QTest::newRow("small mantissa") << -1.25e-10 << "-1.25e-10";
        QTest::newRow("infinity") << inf << "Infinity";
        QTest::newRow("minus infinity") << -inf << "-Infinity";
        QTest::newRow("nan") << std::nan("") << "NaN";
    }
    void shortest()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TextForms::shortestDecimal(value), text);
    }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << 1007.2413 << 2 << "1007.24";
        QTest::newRow("no grouping") << 181302.4712 << 2 << "181302.47";
        // Rounding can carry into a new integer digit: 9.999 to two places is 10.00.
        QTest::newRow("carry") << 9.999 << 2 << "10.00";
        // 0.125 is exact in binary, so the tie rounds up to 0.13. 1.005 is stored just below
        // 1.005, so it rounds down to 1.00.
        QTest::newRow("exact half goes up") << 0.125 << 2 << "0.13";
        QTest::newRow("binary below half goes down") << 1.005 << 2 << "1.00";
        // -2.5 ties away from zero to -3, and -0.001 keeps its minus sign although every digit
        // shown is zero.
        QTest::newRow("negative half") << -2.5 << 0 << "-3";
        QTest::newRow("negative small keeps sign") << -0.001 << 2 << "-0.00";
        QTest::newRow("zero decimals") << 0.48 << 0 << "0";
        QTest::newRow("pads") << 3.0 << 3 << "3.000";
        // For 1e21, NaN and infinity the decimals are not applied, and the text matches what the
        // shortest form gives.
        QTest::newRow("huge") << 1e21 << 2 << "1e+21";
        QTest::newRow("nan") << std::nan("") << 2 << "NaN";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "Infinity";
    }
    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(TextForms::fixedDecimals(value, decimals), text);
    }
};

QTEST_GUILESS_MAIN(TestTextForms)
#include "tst_text_forms.moc"
