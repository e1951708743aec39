/*
 * Tests the limit value calculation in SinirDeger, the amount rules of DynamicFieldsBloc and the
 * DynamicFieldsPageState screen built on a bloc. The calculation averages the approximate cost and
 * every bid from 60 per cent of it up to the cost itself, multiplies that average by the work
 * type's coefficient, and names as winner the smallest amount strictly above that limit and
 * strictly below the cost. It also records each step, and the working test checks these against
 * its own recomputation. The bloc holds the name and amount rows and outlives a page state, so a
 * screen opened again finds the same rows.
 */
#include "calculators/DynamicFieldsBloc.h"
#include "calculators/DynamicFieldsPageState.h"
#include "calculators/sinir_deger_calc.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

// The tender limit value: the calculation, the validation of amounts, the rows and the screen.
class TestSinirDeger : public QObject {
    Q_OBJECT

    static void type(ObservableText* field, const QString& text) { field->add(text); }

private Q_SLOTS:
    void calculation_data()
    {
        QTest::addColumn<QList<double>>("amounts"); // approximate cost first, then the bids
        // Work type coefficient c, applied to the average.
        QTest::addColumn<double>("katsayi");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        const QString none = QStringLiteral("Kazanan Yok");
        // Y = 1100 gives bounds 660 to 1100, so both amounts are kept: (1100 + 1000) / 2 × 0.8 =
        // 840, and 1000 lies above that and below Y.
        QTest::newRow("one bid wins") << QList<double> { 1100, 1000 } << 0.8 << "Sınır Değer: 840.00₺"
                                      << "Kazanan 1000.00 ₺ teklif veren firmadır";
        // Bounds 600 to 1000 drop 500. (1000 + 700 + 900 + 950) / 4 = 887.5, × 0.72 = 639, and 700
        // is the smallest amount above it.
        QTest::newRow("low bid left out of the average")
            << QList<double> { 1000, 500, 700, 900, 950 } << 0.72 << "Sınır Değer: 639.00₺"
            << "Kazanan 700.00 ₺ teklif veren firmadır";
        // 500 is below the 600 bound, so only the cost is averaged: 1000 × 0.8 = 800, and no
        // amount lies between 800 and 1000.
        QTest::newRow("only the cost lies above the limit")
            << QList<double> { 1000, 500 } << 0.8 << "Sınır Değer: 800.00₺" << none;
        // The cost alone averages to itself: 1100 × 0.8 = 880, and there is nothing else that
        // could win.
        QTest::newRow("no bids") << QList<double> { 1100 } << 0.8 << "Sınır Değer: 880.00₺" << none;
        // (1000 + 640 + 760) / 3 × 0.8 = 640. The bid at 640 is not strictly above the limit, so
        // 760 wins.
        QTest::newRow("bid equal to the limit does not win")
            << QList<double> { 1000, 640, 760 } << 0.8 << "Sınır Değer: 640.00₺"
            << "Kazanan 760.00 ₺ teklif veren firmadır";
        QTest::newRow("bid equal to the cost does not win")
            << QList<double> { 1000, 1000 } << 0.8 << "Sınır Değer: 800.00₺" << none;
        // 1200 exceeds Y and is dropped: (1000 + 900) / 2 × 0.8 = 760.
        QTest::newRow("bid above the cost neither averaged nor winning")
            << QList<double> { 1000, 1200, 900 } << 0.8 << "Sınır Değer: 760.00₺"
            << "Kazanan 900.00 ₺ teklif veren firmadır";
        // 600 sits exactly on the bound 0.6 × 1000 and is kept: (1000 + 600) / 2 × 0.8 = 640,
        // which 600 falls below.
        QTest::newRow("bid at 60 per cent is averaged")
            << QList<double> { 1000, 600 } << 0.8 << "Sınır Değer: 640.00₺" << none;
        // (1000 + 900 + 900) / 3 × 0.8 = 746.67. Both duplicates count in the average, and the
        // winner is that amount.
        QTest::newRow("two equal lowest qualifying bids")
            << QList<double> { 1000, 900, 900 } << 0.8 << "Sınır Değer: 746.67₺"
            << "Kazanan 900.00 ₺ teklif veren firmadır";
    }
    void calculation()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(double, katsayi);
        QFETCH(QString, title);
        QFETCH(QString, description);
        const auto r = SinirDeger::calculate(amounts, katsayi);
        QCOMPARE(SinirDeger::dialogTitle(r), title);
        QCOMPARE(SinirDeger::dialogDescription(r), description);
    }

    // The working of the same figures: made by the calculation itself, each step following from the
    // ones before, ending in what the dialog shows.
    void working_data() { calculation_data(); }
    void working()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(double, katsayi);
        QFETCH(QString, title);
        QFETCH(QString, description);
        const auto r = SinirDeger::calculate(amounts, katsayi);
        const auto& steps = r.adimlar;
        // Looks steps up by title, so the checks do not depend on their positions.
        const auto step = [&](const QString& baslik) {
            const auto at
                = std::find_if(steps.begin(), steps.end(), [&](const HesapAdimi& a) { return a.baslik == baslik; });
            // A missing title yields a placeholder whose title and value make the compares that
            // follow fail with its name, instead of dereferencing end().
            return at == steps.end() ? HesapAdimi { QStringLiteral("<missing %1>").arg(baslik), {}, {}, -1 } : *at;
        };
        const double y = step("Yaklaşık maliyet (Y)").deger;
        QCOMPARE(y, amounts[0]);
        const double lower = step("Alt sınır").deger;
        QCOMPARE(lower, 0.6 * y);
        QCOMPARE(step("Üst sınır").deger, y);
        // Every amount is kept or dropped by the bounds above, and the kept ones make the sum.
        double sum = 0;
        int kept = 0;
        for (int i = 0; i < amounts.size(); ++i) {
            const auto a = step(i == 0 ? QStringLiteral("Yaklaşık maliyet (Y)") : QString::number(i) + ". teklif");
            // The search starts after the first three steps because the cost's own row shares its
            // title with the Y step.
            const auto row = std::find_if(
                steps.begin() + 3, steps.end(), [&](const HesapAdimi& s) { return s.baslik == a.baslik; });
            QVERIFY(row != steps.end());
            QCOMPARE(row->deger, amounts[i]);
            // Both bounds are inclusive, as the 600 and 640 rows require.
            const bool inside = lower <= amounts[i] && amounts[i] <= y;
            QCOMPARE(row->sonucMetni.contains(QStringLiteral("ortalamaya katıldı")), inside);
            if (inside) {
                sum += amounts[i];
                ++kept;
            }
        }
        QCOMPARE(step("Toplam (S)").deger, sum);
        QCOMPARE(step("Katılan teklif sayısı (n)").deger, double(kept));
        // kept is never zero in these rows, since Y always lies within its own bounds.
        QCOMPARE(step("Ortalama").deger, sum / kept);
        QCOMPARE(step("Katsayı (c)").deger, katsayi);
        const auto limit = step("Sınır değer");
        QCOMPARE(limit.deger, (sum / kept) * katsayi);
        QCOMPARE(limit.deger, r.limit);
        QVERIFY2(title.endsWith(limit.sonucMetni), qPrintable(limit.sonucMetni));

        // The last step is the winner the dialog names, or that there is none.
        const HesapAdimi& last = steps.last();
        QCOMPARE(last.baslik, QStringLiteral("Kazanan"));
        if (r.winner) {
            QCOMPARE(last.deger, *r.winner);
            // The winner lies strictly between the limit and Y.
            QVERIFY(last.deger > limit.deger && last.deger < y);
            QVERIFY2(description.contains(last.sonucMetni), qPrintable(last.sonucMetni));
        } else {
            QCOMPARE(description, QStringLiteral("Kazanan Yok"));
            QVERIFY(last.sonucMetni.startsWith(QStringLiteral("Yok")));
        }
        // As text: one numbered line a step.
        const QStringList lines = hesapMetni(steps).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), steps.size());
        QCOMPARE(lines.last(), QString::number(steps.size()) + QStringLiteral(". ") + last.satir());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Amounts below 1 and non-numbers get different messages. An empty message means the
        // amount is accepted and the form is valid.
        QTest::newRow("below 1") << "0.5"
                                 << "en az 1";
        QTest::newRow("negative") << "-20"
                                  << "en az 1";
        QTest::newRow("letters") << "abc"
                                 << "lütfen sayı giriniz.";
        // Unlike the route distances, amounts reject a decimal comma.
        QTest::newRow("decimal comma") << "1100,50"
                                       << "lütfen sayı giriniz.";
        QTest::newRow("empty text") << ""
                                    << "lütfen sayı giriniz.";
        QTest::newRow("two points") << "1.2.3"
                                    << "lütfen sayı giriniz.";
        QTest::newRow("exactly 1") << "1"
                                   << "";
        // Surrounding blanks are ignored, and the exponent and sign forms below also parse.
        QTest::newRow("blanks around") << "  52000 "
                                       << "";
        QTest::newRow("fraction and exponent") << "1.5e3"
                                               << "";
        QTest::newRow("sign") << "+1100.50"
                              << "";
    }
    void validation()
    {
        QFETCH(QString, amount);
        QFETCH(QString, message);
        DynamicFieldsBloc bloc;
        // Row 1 is the first bid; row 0 keeps its valid default, so the form's validity rests on
        // this amount alone.
        type(bloc.amountFields()[1], amount);
        QCOMPARE(bloc.amountFields()[1]->message(), message);
        QCOMPARE(bloc.formValid(), message.isEmpty());
    }

    void rows()
    {
        DynamicFieldsBloc bloc;
        QCOMPARE(bloc.count(), 2);
        QCOMPARE(bloc.nameFields()[0]->text(), QStringLiteral("Yaklasık Maliyet"));
        QCOMPARE(bloc.nameFields()[1]->text(), QStringLiteral("Firma Teklifi"));
        QCOMPARE(bloc.amountFields()[0]->text(), QStringLiteral("1100"));
        QCOMPARE(bloc.amountFields()[1]->text(), QStringLiteral("1000"));
        QVERIFY(!bloc.formValid()); // unset until the first change, although both amounts are valid

        type(bloc.nameFields()[1], "Ak Turizm"); // a name change checks the form too
        QVERIFY(bloc.formValid());

        // A new row has no amount: invalid, but without a message.
        bloc.newFields();
        QCOMPARE(bloc.count(), 3);
        // A new row has neither a name nor an amount yet.
        QVERIFY(bloc.amountFields()[2]->absent());
        QVERIFY(bloc.nameFields()[2]->absent());
        QVERIFY(!bloc.formValid());
        QVERIFY(!bloc.amountFields()[2]->hasMessage());

        // The message stays until the amount changes; a valid change clears it.
        type(bloc.amountFields()[2], "abc");
        QCOMPARE(bloc.amountFields()[2]->message(), QStringLiteral("lütfen sayı giriniz."));
        // Editing another field rechecks the form but leaves row 2's message in place.
        type(bloc.nameFields()[0], "X");
        QCOMPARE(bloc.amountFields()[2]->message(), QStringLiteral("lütfen sayı giriniz."));
        type(bloc.amountFields()[2], "900");
        QVERIFY(!bloc.amountFields()[2]->hasMessage());
        QVERIFY(bloc.formValid());

        // Removing the only invalid row makes the form valid again.
        type(bloc.amountFields()[2], "0.5");
        QVERIFY(!bloc.formValid());
        // Removing row 2 also drops its invalid amount from the check.
        bloc.removeFields(2);
        QCOMPARE(bloc.count(), 2);
        QVERIFY(bloc.formValid());

        // Row 0 holds the approximate cost and stays.
        bloc.removeFields(0);
        // Index 0 and an out-of-range index are both ignored.
        bloc.removeFields(5);
        QCOMPARE(bloc.count(), 2);
    }

    void screen()
    {
        DynamicFieldsBloc bloc;
        {
            // Scoped so that this page state is destroyed before a second one opens on the same
            // bloc.
            DynamicFieldsPageState s(nullptr, &bloc);
            QSignalSpy dialogs(&s, &DynamicFieldsPageState::dialogRequested);
            QCOMPARE(s.katsayi(), 0.8);
            QCOMPARE(s.workTypeText(), QStringLiteral("Diğer Hizmetler\t0.80"));
            QCOMPARE(s.workTypes().size(), 6);
            QCOMPARE(s.calculateText(), QStringLiteral("Veri Gir"));
            s.calculate(); // does nothing while the form is unset
            QCOMPARE(dialogs.size(), 0);

            // Any amount change sets the form, and the button then reads Hesapla.
            type(bloc.amountFields()[1], "1000");
            QCOMPARE(s.calculateText(), QStringLiteral("Hesapla"));
            s.calculate();
            QCOMPARE(dialogs.size(), 1);
            // The defaults 1100 and 1000 with c = 0.8 match the first calculation row: 840, with
            // 1000 as winner.
            QCOMPARE(s.dialogTitle(), QStringLiteral("Sınır Değer: 840.00₺"));
            QCOMPARE(s.dialogDescription(), QStringLiteral("Kazanan 1000.00 ₺ teklif veren firmadır"));
            QCOMPARE(s.dialogButtonText(), QStringLiteral("Tamam"));
            // The working of this calculation stays with the screen for "Hesabı Göster".
            QVERIFY(s.hesapMetni().startsWith(
                QStringLiteral("1. Yaklaşık maliyet (Y): 1100.00\n2. Alt sınır: 0.6 × Y = 0.6 × 1100.00 = 660.00\n")));
            QVERIFY(s.hesapMetni().endsWith(
                QStringLiteral(". Kazanan: sınır değerin üstündeki en küçük tutar, Y'den küçük = 1000.00 ₺")));

            // Index 5 gives 0.71 and index 0 gives 0.72; the title keeps its label and shows the
            // new coefficient.
            s.chooseWorkType(5);
            QCOMPARE(s.katsayi(), 0.71);
            QCOMPARE(s.workTypeText(), QStringLiteral("Diğer Hizmetler\t0.71"));
            s.chooseWorkType(0);
            QCOMPARE(s.katsayi(), 0.72);
            // The new row is added to the bloc, so it outlives this screen.
            bloc.newFields();
            type(bloc.amountFields()[2], "700");
        }
        // Opening the screen again keeps the rows but not the work type.
        DynamicFieldsPageState again(nullptr, &bloc);
        QCOMPARE(again.katsayi(), 0.8);
        // A new screen starts with no work type chosen and the 0.8 coefficient.
        QCOMPARE(again.workTypeIndex(), -1);
        QCOMPARE(bloc.count(), 3);
        QCOMPARE(bloc.amountFields()[2]->text(), QStringLiteral("700"));
        // The form stays valid across screens, so the button reads Hesapla at once.
        QCOMPARE(again.calculateText(), QStringLiteral("Hesapla"));
    }
};

QTEST_MAIN(TestSinirDeger)
#include "tst_sinir_deger.moc"
