/*
 * Keeps the picker's hour and minute within a day and hands the chosen time to a modal request.
 */
#include "components/TimePickerState.h"

#include "app/ModalRequest.h"

void TimePickerState::setInitialMinutes(int minutes)
{
    // Any value outside one day, such as -1, gives 00:00; e.g. 425 gives 7:05. changed is emitted
    // even if nothing moved.
    const bool valid = minutes >= 0 && minutes < 24 * 60;
    m_hour = valid ? minutes / 60 : 0;
    m_minute = valid ? minutes % 60 : 0;
    Q_EMIT changed();
}

void TimePickerState::setHour(int hour)
{
    if (hour < 0 || hour > 23 || hour == m_hour)
        return;
    m_hour = hour;
    Q_EMIT changed();
}

void TimePickerState::setMinute(int minute)
{
    if (minute < 0 || minute > 59 || minute == m_minute)
        return;
    m_minute = minute;
    Q_EMIT changed();
}

QString TimePickerState::text() const { return time().toString(QStringLiteral("HH:mm")); }

void TimePickerState::answerTo(ModalRequest* request) const
{
    if (request)
        request->answer(time());
}
