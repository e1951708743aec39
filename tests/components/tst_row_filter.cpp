/*
 * Checks that RowFilter shows only the RowModel rows whose named roles contain the typed text.
 * Matching ignores case, Turkish letter marks, dotted versus dotless i, and spaces inside a value.
 * The filter also follows source resets and single-row replacements, re-applying the current text.
 * It maps each shown row back to its source row, and gives -1 past the end.
 */
#include "components/RowFilter.h"
#include "components/RowModel.h"

#include <QSignalSpy>
#include <QtTest>

struct Plate {
    QString plate;
    QString note;
};

class TestRowFilter : public QObject {
    Q_OBJECT

    static QStringList shownPlates(const RowFilter& filter)
    {
        QStringList plates;
        for (int row = 0; row < filter.rowCount(); ++row)
            plates << filter.index(row, 0).data(filter.roleNames().key("plate")).toString();
        return plates;
    }

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        const QStringList all { "34 KLV 218", "06 ÖĞR 455", "55 C 222" };
        QTest::newRow("nothing typed") << "" << all;
        QTest::newRow("only spaces") << "   " << all;
        // Typed "ogr" reaches "ÖĞR" once the marks are dropped from both sides.
        QTest::newRow("Turkish letters typed without their marks") << "ogr" << QStringList { "06 ÖĞR 455" };
        QTest::newRow("and with them, in either case") << "öğr" << QStringList { "06 ÖĞR 455" };
        QTest::newRow("spaces of a plate ignored") << "34klv" << QStringList { "34 KLV 218" };
        // Neither İSTANBUL form is in a plate; the first row matches only through its note
        // "istanbul servisi".
        QTest::newRow("dotted and dotless i alike") << "İSTANBUL" << QStringList { "34 KLV 218" };
        QTest::newRow("dotless typed for a dotted") << "ıstanbul" << QStringList { "34 KLV 218" };
        // "gizli" is only the value of the hidden role, which setRoles does not name.
        QTest::newRow("a role not named is not searched") << "gizli" << QStringList {};
        // "5" occurs in 455 and in 55 but nowhere in the first row.
        QTest::newRow("in more than one row") << "5" << QStringList { "06 ÖĞR 455", "55 C 222" };
        QTest::newRow("no match") << "xyz" << QStringList {};
    }

    void matches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        RowModel<Plate> model({
            { "plate", [](const Plate& p) { return QVariant(p.plate); } },
            { "note", [](const Plate& p) { return QVariant(p.note); } },
            { "hidden", [](const Plate&) { return QVariant(QStringLiteral("gizli")); } },
        });
        model.reset({ { "34 KLV 218", "istanbul servisi" }, { "06 ÖĞR 455", "Ankara" }, { "55 C 222", "" } });
        RowFilter filter;
        // An unknown role name is accepted and matches nothing.
        filter.setRoles({ "plate", "note", "no such role" });
        filter.setRows(&model);
        filter.setText(typed);
        QCOMPARE(shownPlates(filter), shown);
        // The filter is active only when the text still holds something after trimming.
        QCOMPARE(filter.active(), !typed.trimmed().isEmpty());
    }

    // Rows keep their source rows; a new answer is filtered by the same text.
    void followsTheSource()
    {
        RowModel<Plate> model({ { "plate", [](const Plate& p) { return QVariant(p.plate); } } });
        model.reset({ { "34 KLV 218", {} }, { "06 ÖĞR 455", {} }, { "55 C 222", {} } });
        RowFilter filter;
        filter.setRows(&model);
        // Here setRows comes before setRoles, the reverse of matches(), and the filter still
        // works.
        filter.setRoles({ "plate" });
        QSignalSpy counted(&filter, &RowFilter::countChanged);
        filter.setText("55 c");
        QCOMPARE(filter.count(), 1);
        QCOMPARE(filter.sourceRow(0), 2);
        // A row past the filtered count maps to -1.
        QCOMPARE(filter.sourceRow(1), -1);
        QVERIFY(!counted.isEmpty());

        // After the reset, "55 c" without spaces is "55c". That is found in "55 C 1" but not in
        // "07 D 55", so only source row 1 shows.
        model.reset({ { "07 D 55", {} }, { "55 C 1", {} }, { "01 E 1", {} } });
        QCOMPARE(shownPlates(filter), QStringList { "55 C 1" });
        QCOMPARE(filter.sourceRow(0), 1);
        // Replacing source row 2 with a matching plate adds it to the shown rows, in source order.
        model.replace(2, { "55 C 9", {} });
        QCOMPARE(shownPlates(filter), (QStringList { "55 C 1", "55 C 9" }));
        QCOMPARE(filter.sourceRow(1), 2);
        // Empty text shows every source row again.
        filter.setText({});
        QCOMPARE(filter.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestRowFilter)
#include "tst_row_filter.moc"
