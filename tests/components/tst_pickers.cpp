#include "app/Navigator.h"
#include "components/CalendarState.h"
#include "components/TimePickerState.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The date, date-range and time pickers: their rules on CalendarState/TimePickerState, and the
// dialogs answering through Navigator in the real window.
class TestPickers : public QObject {
    Q_OBJECT

    static CalendarSetup single(QDate initial, QDate first, QDate last, std::function<bool(const QDate&)> filter = {})
    {
        CalendarSetup s;
        s.initial = { initial, initial };
        s.first = first;
        s.last = last;
        s.selectable = std::move(filter);
        return s;
    }
    static CalendarSetup range(DateRange initial, QDate first, QDate last)
    {
        CalendarSetup s;
        s.range = true;
        s.initial = initial;
        s.first = first;
        s.last = last;
        return s;
    }
    static bool weekday(const QDate& d) { return d.dayOfWeek() < 6; }

    // Waits for the picker to be fully open (its enter transition done) and focused for keys.
    static QQuickItem* openDialog(ViewHarness& ui, const char* keysName)
    {
        QQuickItem* keys = nullptr;
        if (!QTest::qWaitFor([&] {
                keys = ViewHelpers::findItem(ui.window, keysName);
                QObject* popup = nullptr;
                for (const char* name : { "datePicker", "dateRangePicker", "timePicker" })
                    popup = popup ? popup : ui.find<QObject>(name);
                return keys && keys->hasActiveFocus() && popup && popup->property("opened").toBool();
            }))
            return nullptr;
        ViewHelpers::settle(ui.window);
        return keys;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0); }

    // Days outside [first, last] and days the filter refuses cannot be picked; the bounds are
    // inclusive.
    void boundsAndFilter()
    {
        CalendarState c;
        c.setSetup(single(QDate(2024, 3, 6), QDate(2024, 3, 4), QDate(2024, 3, 29), weekday));
        QCOMPARE(c.answer(), QVariant(QDate(2024, 3, 6)));
        // clang-format off
        const QList<std::pair<QDate, bool>> cases {
            { QDate(2024, 3, 3), false },  // before first
            { QDate(2024, 3, 4), true },   // first itself
            { QDate(2024, 3, 9), false },  // Saturday, refused by the filter
            { QDate(2024, 3, 29), true },  // last itself
            { QDate(2024, 4, 1), false },  // after last
            { QDate(), false },
        };
        // clang-format on
        for (const auto& [day, ok] : cases) {
            QCOMPARE(c.isSelectable(day), ok);
            c.pick(day);
            QCOMPARE(c.answer() == QVariant(day), ok);
        }
        QVERIFY(c.selectable(2024, 2, 4)); // QML counts months from 0
        QVERIFY(!c.selectable(2024, 2, 9));
        QCOMPARE(c.monthTitle(), QStringLiteral("Mart 2024"));

        // An initial day that cannot be picked is not offered as the answer.
        c.setSetup(single(QDate(2024, 3, 9), QDate(2024, 3, 4), QDate(2024, 3, 29), weekday));
        QVERIFY(!c.canConfirm());
        QVERIFY(!c.answerTo(nullptr));
        // Nor one outside the bounds; the calendar opens on the nearest bound's month.
        c.setSetup(single(QDate(2026, 12, 15), QDate(2015, 1, 1), QDate(2022, 1, 1)));
        QVERIFY(!c.canConfirm());
        QCOMPARE(c.shownMonth(), QDate(2022, 1, 1));
        QVERIFY(!c.hasNextMonth());
        QVERIFY(c.hasPreviousMonth());
    }

    // The first tap starts a range, the second ends it; a day before the start starts over;
    // the same day twice is a one-day range. The answer is always first <= last.
    void rangeOrder()
    {
        CalendarState c;
        c.setSetup(range({ QDate(2021, 3, 1), QDate(2021, 3, 9) }, QDate(2015, 1, 1), QDate(2027, 12, 31)));
        QCOMPARE(c.answer().value<DateRange>(), (DateRange { QDate(2021, 3, 1), QDate(2021, 3, 9) }));
        QCOMPARE(c.headline(), QStringLiteral("1 Mar 2021 – 9 Mar 2021"));

        c.pick(QDate(2021, 3, 20));
        QVERIFY(!c.canConfirm()); // a start alone is no answer
        QVERIFY(!c.answer().isValid());
        QCOMPARE(c.headline(), QStringLiteral("20 Mar 2021 – Bitiş"));
        c.pick(QDate(2021, 3, 12)); // before the start: starts over
        QVERIFY(!c.canConfirm());
        c.pick(QDate(2021, 4, 2));
        QCOMPARE(c.answer().value<DateRange>(), (DateRange { QDate(2021, 3, 12), QDate(2021, 4, 2) }));
        QVERIFY(c.between(2021, 2, 31));
        QVERIFY(!c.between(2021, 2, 12));
        QVERIFY(c.selected(2021, 2, 12) && c.selected(2021, 3, 2));

        c.pick(QDate(2021, 5, 5)); // after a complete range: a new start
        c.pick(QDate(2021, 5, 5));
        QCOMPARE(c.answer().value<DateRange>(), (DateRange { QDate(2021, 5, 5), QDate(2021, 5, 5) }));

        // A reversed or out-of-bounds initial range is not shown as picked.
        c.setSetup(range({ QDate(2021, 3, 9), QDate(2021, 3, 1) }, QDate(2015, 1, 1), QDate(2027, 12, 31)));
        QVERIFY(!c.canConfirm());
        c.setSetup(range({ QDate(2026, 12, 1), QDate(2026, 12, 8) }, QDate(2015, 1, 1), QDate(2022, 1, 1)));
        QVERIFY(!c.canConfirm());
    }

    // Keys move the focus within the bounds; Enter picks, and confirms once the choice is whole.
    void keyboardFocus()
    {
        CalendarState c;
        c.setSetup(range({ QDate(2021, 12, 24), QDate(2021, 12, 31) }, QDate(2021, 12, 1), QDate(2022, 1, 10)));
        QCOMPARE(c.focus(), QDate(2021, 12, 31));
        QVERIFY(c.enter()); // the initial range as it is
        c.moveFocus(7);
        QCOMPARE(c.focus(), QDate(2022, 1, 7));
        QCOMPARE(c.shownMonth(), QDate(2022, 1, 1)); // the month follows the focus
        c.moveFocus(7);
        QCOMPARE(c.focus(), QDate(2022, 1, 10)); // clamped to last
        c.moveMonth(-1);
        QCOMPARE(c.focus(), QDate(2021, 12, 10));
        c.moveMonth(-1);
        QCOMPARE(c.focus(), QDate(2021, 12, 1)); // clamped to first
        QVERIFY(!c.enter()); // a new start
        c.moveFocus(1);
        QVERIFY(c.enter());
        QCOMPARE(c.answer().value<DateRange>(), (DateRange { QDate(2021, 12, 1), QDate(2021, 12, 2) }));

        // Single mode: Enter on a refused day does nothing.
        c.setSetup(single(QDate(2024, 3, 8), QDate(2024, 1, 1), QDate(2024, 12, 31), weekday));
        c.moveFocus(1); // Saturday
        QVERIFY(!c.enter());
        QCOMPARE(c.answer(), QVariant(QDate(2024, 3, 8)));
        c.moveFocus(2);
        QVERIFY(c.enter());
        QCOMPARE(c.answer(), QVariant(QDate(2024, 3, 11)));
    }

    void timeWraps()
    {
        TimePickerState t;
        t.setInitialMinutes(23 * 60 + 59);
        t.stepMinute(1);
        t.stepHour(1);
        QCOMPARE(t.time(), QTime(0, 0));
        t.stepHour(-1);
        t.stepMinute(-1);
        QCOMPARE(t.time(), QTime(23, 59));
        t.setInitialMinutes(7 * 60 + 5);
        QCOMPARE(t.text(), QStringLiteral("07:05"));
        t.setInitialMinutes(-1);
        QCOMPARE(t.time(), QTime(0, 0));
    }

    // A date picked with the mouse, with the caller's texts on show.
    void datePickerAnswersATappedDay()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Tarih" } }));
        DatePickerOptions options { QDate(2024, 3, 6), QDate(2024, 1, 1), QDate(2024, 12, 31), weekday,
            "Muayene tarihi", "Vazgeç", "Seç" };
        auto answer = ui.app.navigator()->pickDate(options, nullptr);
        QVERIFY(openDialog(ui, "calendarKeys"));
        QCOMPARE(ViewHelpers::findItem(ui.window, "pickerHelpText")->property("text").toString(), "Muayene tarihi");
        QCOMPARE(ViewHelpers::findItem(ui.window, "pickerCancel")->property("text").toString(), "Vazgeç");
        QCOMPARE(ViewHelpers::findItem(ui.window, "pickerConfirm")->property("text").toString(), "Seç");
        QCOMPARE(ViewHelpers::findItem(ui.window, "pickerMonthTitle")->property("text").toString(), "Mart 2024");
        // A Saturday refused by the filter does not take a click.
        ViewHelpers::settle(ui.window);
        auto* saturday = ViewHelpers::findItem(ui.window, "day-9");
        QTest::mouseClick(ui.window, Qt::LeftButton, {},
            saturday->mapToScene(QPointF(saturday->width() / 2, saturday->height() / 2)).toPoint());
        QCOMPARE(ViewHelpers::findItem(ui.window, "pickerHeadline")->property("text").toString(),
            QStringLiteral("6 Mart 2024, Çarşamba"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "day-14")));
        QTRY_COMPARE(ViewHelpers::findItem(ui.window, "pickerHeadline")->property("text").toString(),
            QStringLiteral("14 Mart 2024, Perşembe"));
        QVERIFY(ui.screenshot("picker-date"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "pickerConfirm")));
        QTRY_VERIFY(answer.isFinished());
        QCOMPARE(answer.result(), std::optional<QDate>(QDate(2024, 3, 14)));
        QTRY_VERIFY(!ui.find<QObject>("datePicker"));
    }

    // A range picked with the keyboard: PageDown, arrows, Enter twice.
    void rangePickerByKeyboard()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Aralık" } }));
        const QDate today = QDate::currentDate();
        const QDate last(today.year() + 1, 12, 31);
        auto answer = ui.app.navigator()->pickDateRange({ today.addDays(-7), today }, QDate(2015, 1, 1), last, nullptr);
        QQuickItem* keys = openDialog(ui, "calendarKeys");
        QVERIFY(keys);
        QVERIFY(ui.screenshot("picker-date-range"));
        QTest::keyClick(ui.window, Qt::Key_PageDown);
        QTest::keyClick(ui.window, Qt::Key_Return); // start
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTest::keyClick(ui.window, Qt::Key_Right);
        QVERIFY(!answer.isFinished());
        QTest::keyClick(ui.window, Qt::Key_Enter); // end: complete, confirmed
        QTRY_VERIFY(answer.isFinished());
        const QDate start = std::min(today.addMonths(1), last);
        QCOMPARE(answer.result(), std::optional<DateRange>(DateRange { start, std::min(start.addDays(8), last) }));
    }

    void timePickerByKeyboard()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Saat" } }));
        auto answer = ui.app.navigator()->pickTime(QTime(7, 5), nullptr);
        QVERIFY(openDialog(ui, "timeKeys"));
        QCOMPARE(ViewHelpers::findItem(ui.window, "timeHeadline")->property("text").toString(), "07:05");
        QVERIFY(ui.screenshot("picker-time"));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(ui.window, Qt::Key_Up); // 7 -> 21, wrapping through 0
        QTest::keyClick(ui.window, Qt::Key_Right);
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTRY_COMPARE(ViewHelpers::findItem(ui.window, "hourTumbler")->property("currentIndex").toInt(), 21);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QTRY_VERIFY(answer.isFinished());
        QCOMPARE(answer.result(), std::optional<QTime>(QTime(21, 6)));
    }

    // Cancel, Esc, a click outside and the asking object going away all answer nothing.
    void noAnswerWithoutAChoice()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "İptal" } }));
        Navigator* nav = ui.app.navigator();
        const DateRange week { QDate(2024, 3, 1), QDate(2024, 3, 8) };
        const QDate first(2015, 1, 1), last(2027, 12, 31);

        auto cancelled = nav->pickDateRange(week, first, last, nullptr);
        QVERIFY(openDialog(ui, "calendarKeys"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "pickerCancel")));
        QTRY_VERIFY(cancelled.isFinished());
        QCOMPARE(cancelled.result(), std::nullopt);

        auto escaped = nav->pickTime(QTime(12, 0), nullptr);
        QVERIFY(openDialog(ui, "timeKeys"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(escaped.isFinished());
        QCOMPARE(escaped.result(), std::nullopt);
        QCOMPARE(ui.depth(), 2); // Esc closed the picker, not the screen

        auto outside = nav->pickDate({ QDate(2024, 3, 6), first, last, {}, {}, {}, {} }, nullptr);
        QVERIFY(openDialog(ui, "calendarKeys"));
        QTest::mouseClick(ui.window, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(outside.isFinished());
        QCOMPARE(outside.result(), std::nullopt);

        auto* owner = new QObject;
        auto abandoned = nav->pickDateRange(week, first, last, owner);
        QVERIFY(openDialog(ui, "calendarKeys"));
        delete owner;
        QVERIFY(abandoned.isFinished());
        QCOMPARE(abandoned.result(), std::nullopt);
        QTRY_VERIFY(!ui.find<QObject>("dateRangePicker"));
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
