#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <functional>

// Inputs and answers of the date, date-range and time pickers (Navigator::pickDate,
// pickDateRange, pickTime).

struct DateRange {
    QDate first;
    QDate last; // inclusive
    bool operator==(const DateRange&) const = default;
};
Q_DECLARE_METATYPE(DateRange)

struct DatePickerOptions {
    QDate initial, first, last; // last inclusive
    std::function<bool(const QDate&)> selectable; // empty: every day in [first, last]
    QString helpText, cancelText, confirmText; // empty: the picker's own texts
};

// What a calendar dialog is opened with; travels to QML as one opaque value.
struct CalendarSetup {
    bool range = false;
    DateRange initial; // single mode: initial.first
    QDate first, last;
    std::function<bool(const QDate&)> selectable;
    QString helpText, cancelText, confirmText;
};
Q_DECLARE_METATYPE(CalendarSetup)
