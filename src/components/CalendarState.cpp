/*
 * Holds the date picker's state: the setup, the picked start and end, the keyboard focus and the
 * first day of the month on show. Every mutation goes through setSetup, pick or setFocus. Each of
 * these ends in touch(), which bumps the revision and emits changed() for QML bindings. QML passes
 * 0-based month indexes, and one is added to them to build a QDate; dates that come out invalid
 * fail isSelectable. A choice is confirmed through canConfirm, answer and answerTo.
 */
#include "components/CalendarState.h"

#include "app/ModalRequest.h"

#include <QLocale>

namespace {

const QLocale& turkish()
{
    // Month and day names in this file come out in Turkish whatever the system locale is.
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

} // namespace

void CalendarState::setSetupValue(const QVariant& value)
{
    if (value.canConvert<CalendarSetup>())
        setSetup(value.value<CalendarSetup>());
}

void CalendarState::setSetup(const CalendarSetup& setup)
{
    m_setup = setup;
    // A new setup drops any earlier selection before the initial one is checked against the new
    // bounds.
    m_start = m_end = QDate();
    // An initial choice outside what can be picked is not shown as picked.
    if (m_setup.range) {
        const DateRange& r = m_setup.initial;
        // An initial range is taken only whole, with both ends selectable and in order; otherwise
        // nothing is picked.
        if (isSelectable(r.first) && isSelectable(r.last) && r.first <= r.last) {
            m_start = r.first;
            m_end = r.last;
        }
    } else if (isSelectable(m_setup.initial.first)) {
        m_start = m_setup.initial.first;
    }
    // The focus goes to the range end (picked, or only wanted), else to the single initial date,
    // else to today, and is then clamped to the bounds. For example, a today that falls before
    // setup.first puts the focus, and the month on show, at setup.first.
    const QDate wanted = m_setup.range ? (m_end.isValid() ? m_end : m_setup.initial.last) : m_setup.initial.first;
    QDate focus = wanted.isValid() ? wanted : QDate::currentDate();
    if (m_setup.first.isValid() && focus < m_setup.first)
        focus = m_setup.first;
    if (m_setup.last.isValid() && focus > m_setup.last)
        focus = m_setup.last;
    m_focus = focus;
    m_shown = firstOfMonth(focus);
    touch();
}

QString CalendarState::monthTitle() const
{
    return turkish().standaloneMonthName(m_shown.month()) + QLatin1Char(' ') + QString::number(m_shown.year());
}

QString CalendarState::headline() const
{
    const auto form = [](const QDate& d, const char* placeholder) {
        // The lambda receives the placeholders as plain char pointers marked with QT_TR_NOOP, so
        // they are translated here through tr.
        return d.isValid() ? turkish().toString(d, QStringLiteral("d MMM yyyy")) : tr(placeholder);
    };
    if (m_setup.range)
        return form(m_start, QT_TR_NOOP("Başlangıç")) + QStringLiteral(" – ") + form(m_end, QT_TR_NOOP("Bitiş"));
    return m_start.isValid() ? turkish().toString(m_start, QStringLiteral("d MMMM yyyy, dddd"))
                             : tr("Tarih seçilmedi");
}

QString CalendarState::helpText() const
{
    // A setup text overrides the default only when it is non-empty.
    if (!m_setup.helpText.isEmpty())
        return m_setup.helpText;
    return m_setup.range ? tr("Tarih aralığı seçin") : tr("Tarih seçin");
}

QString CalendarState::cancelText() const
{
    return m_setup.cancelText.isEmpty() ? tr("İptal") : m_setup.cancelText;
}

QString CalendarState::confirmText() const
{
    return m_setup.confirmText.isEmpty() ? tr("Tamam") : m_setup.confirmText;
}

bool CalendarState::canConfirm() const
{
    return m_setup.range ? m_start.isValid() && m_end.isValid() : m_start.isValid();
}

bool CalendarState::hasPreviousMonth() const
{
    // Month starts are compared, so a bound in the middle of a month still allows that month to be
    // shown. Without setup.first there is no lower limit.
    return !m_setup.first.isValid() || m_shown > firstOfMonth(m_setup.first);
}

bool CalendarState::hasNextMonth() const { return !m_setup.last.isValid() || m_shown < firstOfMonth(m_setup.last); }

bool CalendarState::isSelectable(const QDate& d) const
{
    if (!d.isValid())
        return false;
    if ((m_setup.first.isValid() && d < m_setup.first) || (m_setup.last.isValid() && d > m_setup.last))
        return false;
    // Bounds are checked first, so setup.selectable is called only for valid in-range days. With
    // no predicate set, every such day can be picked.
    return !m_setup.selectable || m_setup.selectable(d);
}

QVariant CalendarState::answer() const
{
    if (!canConfirm())
        return {};
    if (m_setup.range)
        return QVariant::fromValue(DateRange { m_start, m_end });
    return m_start;
}

bool CalendarState::selectable(int year, int monthIndex, int day) const
{
    // A day number past the month's end builds an invalid QDate, which isSelectable rejects.
    return isSelectable(QDate(year, monthIndex + 1, day));
}

bool CalendarState::selected(int year, int monthIndex, int day) const
{
    const QDate d(year, monthIndex + 1, day);
    // An unset m_start or m_end is an invalid QDate too, and two invalid dates compare equal; the
    // validity check stops a match between them.
    return d.isValid() && (d == m_start || d == m_end);
}

bool CalendarState::between(int year, int monthIndex, int day) const
{
    const QDate d(year, monthIndex + 1, day);
    // The comparisons are strict because selected draws the two ends, not this method.
    return m_setup.range && m_start.isValid() && m_end.isValid() && d > m_start && d < m_end;
}

bool CalendarState::focused(int year, int monthIndex, int day) const
{
    return QDate(year, monthIndex + 1, day) == m_focus;
}

void CalendarState::pick(const QDate& d)
{
    if (!isSelectable(d))
        return;
    if (!m_setup.range)
        m_start = d;
    else if (!m_start.isValid() || m_end.isValid() || d < m_start) {
        m_start = d;
        m_end = QDate();
    } else {
        m_end = d;
    }
    m_focus = d;
    // The month on show jumps to the picked day, so a keyboard pick across a month edge brings
    // that month into view.
    m_shown = firstOfMonth(d);
    touch();
}

void CalendarState::setFocus(const QDate& d)
{
    QDate focus = d;
    // The focus is clamped as in setSetup but need not be selectable: it can rest on a disabled
    // day, and pick then refuses that day.
    if (m_setup.first.isValid() && focus < m_setup.first)
        focus = m_setup.first;
    if (m_setup.last.isValid() && focus > m_setup.last)
        focus = m_setup.last;
    m_focus = focus;
    m_shown = firstOfMonth(focus);
    touch();
}

void CalendarState::moveFocus(int days) { setFocus(m_focus.addDays(days)); }

// QDate::addMonths keeps the day when it can and otherwise moves to the last day of the target
// month.
void CalendarState::moveMonth(int months) { setFocus(m_focus.addMonths(months)); }

bool CalendarState::enter()
{
    // Picking the end of a complete range again would start a new range, so Enter there confirms
    // as it stands.
    if (m_setup.range && canConfirm() && m_focus == m_end)
        return true; // the range on show, confirmed as it is
    if (!isSelectable(m_focus))
        return false;
    // In range mode, the first Enter only starts the range, so canConfirm is false and the dialog
    // stays open.
    pick(m_focus);
    return canConfirm();
}

bool CalendarState::answerTo(ModalRequest* request) const
{
    // A null request or an incomplete choice sends no answer at all.
    if (!request || !canConfirm())
        return false;
    request->answer(answer());
    return true;
}

void CalendarState::touch()
{
    ++m_revision;
    Q_EMIT changed();
}
