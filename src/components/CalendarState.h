#pragma once

#include "components/pickers.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

class ModalRequest;

// The rules of the date and date-range pickers: which days can be picked, which are selected,
// the month on show and the keyboard focus. The dialogs only draw it; days reach QML as
// year, month (0-based, as MonthGrid counts) and day, never as JS dates.
class CalendarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant setup READ setupValue WRITE setSetupValue NOTIFY changed)
    Q_PROPERTY(bool range READ range NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString helpText READ helpText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool hasPreviousMonth READ hasPreviousMonth NOTIFY changed)
    Q_PROPERTY(bool hasNextMonth READ hasNextMonth NOTIFY changed)
    // Bumped on every change; day cells bind to it to redraw.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit CalendarState(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    void setSetup(const CalendarSetup& setup);
    QVariant setupValue() const { return QVariant::fromValue(m_setup); }
    void setSetupValue(const QVariant& value);

    bool range() const { return m_setup.range; }
    int year() const { return m_shown.isValid() ? m_shown.year() : QDate::currentDate().year(); }
    int monthIndex() const { return m_shown.isValid() ? m_shown.month() - 1 : 0; }
    QDate shownMonth() const { return m_shown; } // the 1st of the month on show
    QString monthTitle() const;
    QString headline() const;
    QString helpText() const;
    QString cancelText() const;
    QString confirmText() const;
    bool canConfirm() const;
    bool hasPreviousMonth() const;
    bool hasNextMonth() const;
    int revision() const { return m_revision; }

    QDate focus() const { return m_focus; }
    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    bool isSelectable(const QDate& d) const;
    // The picked value: a QDate, or a DateRange in range mode; invalid while incomplete.
    QVariant answer() const;

    Q_INVOKABLE bool selectable(int year, int monthIndex, int day) const;
    Q_INVOKABLE bool selected(int year, int monthIndex, int day) const; // an end of the selection
    Q_INVOKABLE bool between(int year, int monthIndex, int day) const; // strictly inside the range
    Q_INVOKABLE bool focused(int year, int monthIndex, int day) const;

    // A tap on a day. In range mode the first tap starts a range and the second ends it; a day
    // before the start starts over.
    Q_INVOKABLE void pickDay(int year, int monthIndex, int day) { pick(QDate(year, monthIndex + 1, day)); }
    void pick(const QDate& d);
    // Keyboard: arrows move the focus by days, PageUp/PageDown by months; the focus stays
    // within the bounds and the month on show follows it.
    Q_INVOKABLE void moveFocus(int days);
    Q_INVOKABLE void moveMonth(int months);
    // Space: picks the focused day.
    Q_INVOKABLE void pickFocused() { pick(m_focus); }
    // Enter: picks the focused day; true when that completes the choice (the dialog confirms).
    Q_INVOKABLE bool enter();
    // Answers the request with the picked value; false (and no answer) while incomplete.
    Q_INVOKABLE bool answerTo(ModalRequest* request) const;

Q_SIGNALS:
    void changed();

private:
    void setFocus(const QDate& d);
    void touch();

    CalendarSetup m_setup;
    QDate m_shown, m_focus, m_start, m_end;
    int m_revision = 0;
};
