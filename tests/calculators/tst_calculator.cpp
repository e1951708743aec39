/*
 * Drives CalculatorPageState the way its buttons and keys do, and checks the expression text
 * (ifade) and the result text (cevap) it keeps. Each evaluate row first clears with "C", then
 * presses the expression one character at a time, then "=". So "x" is multiplication, and a result
 * left at "0" means the parse failed. Whole results keep ".0", and very large or small ones use
 * exponent form. evaluateExpression is also called directly to check remainders at the edge of
 * double precision.
 */
#include "calculators/CalculatorPageState.h"
#include "calculators/expression_eval.h"

#include <QTest>

#include <cmath>

// The plain calculator: expressions typed on its buttons and keys.
class TestCalculator : public QObject {
    Q_OBJECT

    static void typeOnButtons(CalculatorPageState& s, const QString& keys)
    {
        // Each character is its own button press, so "12+3" is four presses.
        for (QChar c : keys)
            s.press(QString(c));
    }

private Q_SLOTS:
    void evaluate_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("cevap"); // "0" (left by C): the expression did not parse

        QTest::newRow("precedence") << "2+3x4"
                                    << "14.0";
        QTest::newRow("division") << "7/2"
                                  << "3.5";
        QTest::newRow("remainder") << "10%4"
                                   << "2.0";
        // fmod(-5, 3) is -2; the expected 1 is that remainder moved up by the divisor's size, 3.
        QTest::newRow("unary minus binds to its operand") << "-5%3"
                                                          << "1.0";
        // fmod(5, -3) is 2, and a negative divisor leaves a positive remainder as it is.
        QTest::newRow("remainder by a negative divisor") << "5%-3"
                                                         << "2.0";
        // A zero remainder from a negative operand must print as "0.0", not "-0.0".
        QTest::newRow("zero remainder is not negative") << "-6%3"
                                                        << "0.0";
        QTest::newRow("left to right: minus") << "10-2-3"
                                              << "5.0";
        QTest::newRow("left to right: division") << "100/10/2"
                                                 << "5.0";
        // Worked left to right: 8/2 is 4, times 4 is 16, and 16 % 5 is 1.
        QTest::newRow("left to right: mixed") << "8/2x4%5"
                                              << "1.0";
        QTest::newRow("minus after an operator") << "2x-3"
                                                 << "-6.0";
        QTest::newRow("minus after minus") << "2--3"
                                           << "5.0";
        QTest::newRow("double minus at start") << "--3"
                                               << "3.0";
        QTest::newRow("third") << "1/3"
                               << "0.3333333333333333";
        QTest::newRow("binary fractions") << "0.1+0.2"
                                          << "0.30000000000000004";
        QTest::newRow("point first") << ".5+1"
                                     << "1.5";
        QTest::newRow("lone number") << "8"
                                     << "8.0";
        // 1e9 times 1e12 gives 1e21, which prints in exponent form.
        QTest::newRow("large") << "1000000000x1000000000000"
                               << "1e+21";
        QTest::newRow("small") << "1/10000000"
                               << "1e-7";
        QTest::newRow("one over zero") << "1/0"
                                       << "Infinity";
        QTest::newRow("minus one over zero") << "-1/0"
                                             << "-Infinity";
        QTest::newRow("zero over zero") << "0/0"
                                        << "NaN";
        QTest::newRow("remainder by zero") << "5%0"
                                           << "NaN";

        // Every row from here on fails to parse, so the result stays at the "0" left by "C".
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("trailing operator") << "5+"
                                           << "0";
        QTest::newRow("two operators") << "5+x3"
                                       << "0";
        QTest::newRow("plus after an operator") << "5x+3"
                                                << "0";
        QTest::newRow("plus at start") << "+5"
                                       << "0";
        QTest::newRow("two points") << "1.2.3+1"
                                    << "0";
        QTest::newRow("lone point") << "."
                                    << "0";
        QTest::newRow("lone percent") << "%"
                                      << "0";
        QTest::newRow("leading percent") << "%5"
                                         << "0";
        QTest::newRow("trailing percent") << "50%"
                                          << "0";
        QTest::newRow("lone minus") << "-"
                                    << "0";
    }
    void evaluate()
    {
        QFETCH(QString, ifade);
        QFETCH(QString, cevap);
        CalculatorPageState s;
        s.press("C");
        typeOnButtons(s, ifade);
        s.press("=");
        QCOMPARE(s.cevap(), cevap);
        QCOMPARE(s.ifade(), ifade); // the expression stays, with its "x"
    }

    // -tiny % huge: fmod gives -tiny, and -tiny + |huge| rounds to |huge| itself.
    void remainderStaysBelowTheDivisor()
    {
        // The divisor is a "3" followed by 97 eights, about 3.9e97.
        const QString huge = QStringLiteral("3") + QString(97, QLatin1Char('8'));
        for (const QString& e :
            { QStringLiteral("-0.00000000000000001%1"), QStringLiteral("-5%") + huge, QStringLiteral("-5%-") + huge }) {
            const std::optional<double> r = evaluateExpression(e);
            QVERIFY2(r, qPrintable(e));
            // The divisor is evaluated from the text after "%" and taken as its absolute value, so
            // both huge rows share one bound. For the first expression the bound is 1, and the
            // result must be the double just below 1.
            const double divisor = std::fabs(*evaluateExpression(e.mid(e.indexOf(QLatin1Char('%')) + 1)));
            QVERIFY2(*r >= 0 && *r < divisor, qPrintable(e));
            QCOMPARE(*r, std::nextafter(divisor, 0.0)); // the closest value to the exact one that is below it
        }
    }

    void buttons()
    {
        CalculatorPageState s;
        QCOMPARE(s.ifade(), QString());
        QCOMPARE(s.cevap(), QString());

        QStringList labels;
        for (const QVariant& b : CalculatorPageState::buttons())
            labels << b.toMap().value("label").toString();
        // The twenty labels come in five rows of four, in grid order.
        QCOMPARE(labels.join(' '), QStringLiteral("C +/- % SİL 7 8 9 / 4 5 6 x 1 2 3 - 0 . = +"));
        // Only the four arithmetic signs and "=" count as operators; "%" does not.
        for (const char* op : { "/", "x", "-", "+", "=" })
            QVERIFY(CalculatorPageState::isOperator(op));
        for (const char* other : { "%", "C", "7", ".", "SİL", "+/-" })
            QVERIFY(!CalculatorPageState::isOperator(other));

        // SİL on an empty expression leaves it empty instead of failing.
        s.press("SİL"); // nothing to remove
        QCOMPARE(s.ifade(), QString());
        typeOnButtons(s, "12+3");
        s.press("SİL");
        QCOMPARE(s.ifade(), QStringLiteral("12+"));
        s.press("3");
        // The sign button here leaves "12+3" unchanged and sets no result.
        s.press("+/-");
        QCOMPARE(s.ifade(), QStringLiteral("12+3"));
        QCOMPARE(s.cevap(), QString());
        s.press("=");
        // A second "=" with no new input gives the same 15.0.
        s.press("=");
        QCOMPARE(s.cevap(), QStringLiteral("15.0"));
        typeOnButtons(s, "x2");
        s.press("=");
        QCOMPARE(s.cevap(), QStringLiteral("18.0")); // the whole expression again: 12+3x2
        // "C" empties the expression but leaves "0" as the result, unlike the empty result of a
        // new state.
        s.press("C");
        QCOMPARE(s.ifade(), QString());
        QCOMPARE(s.cevap(), QStringLiteral("0"));
    }

    void keys()
    {
        CalculatorPageState s;
        // The typed texts go in as labels, so "*" appears in the expression as "x".
        const QList<QPair<int, QString>> typed { { Qt::Key_7, "7" }, { Qt::Key_Asterisk, "*" }, { Qt::Key_2, "2" },
            { Qt::Key_Period, "." }, { Qt::Key_5, "5" }, { Qt::Key_Minus, "-" }, { Qt::Key_1, "1" } };
        for (const auto& [key, text] : typed)
            QVERIFY(s.keyPressed(key, text));
        QCOMPARE(s.ifade(), QStringLiteral("7x2.5-1"));
        // Return acts as "=": 7x2.5-1 is 17.5 - 1 = 16.5.
        QVERIFY(s.keyPressed(Qt::Key_Return, "\r"));
        QCOMPARE(s.cevap(), QStringLiteral("16.5"));
        QVERIFY(s.keyPressed(Qt::Key_Backspace, "\b"));
        QCOMPARE(s.ifade(), QStringLiteral("7x2.5-"));
        // Delete acts as "C": the result becomes "0" and the expression empties, as checked at the
        // end.
        QVERIFY(s.keyPressed(Qt::Key_Delete, QString()));
        QCOMPARE(s.cevap(), QStringLiteral("0"));
        QVERIFY(!s.keyPressed(Qt::Key_Escape, "\x1b")); // left to the back action
        // A key that maps to no button returns false and changes nothing.
        QVERIFY(!s.keyPressed(Qt::Key_A, "a"));
        QCOMPARE(s.ifade(), QString());
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
