/*
 * Runs after the vehicle and agenda lists are fetched. It writes the kept calendar file from the
 * merged due dates and the saved lead days, then hands the lists to the reminder service.
 */
#include "due/due_upkeep.h"

#include "due/DueReminder.h"
#include "due/ReminderSettings.h"
#include "due/calendar_file.h"
#include "due/due_dates.h"

#include <QStandardPaths>

namespace DueUpkeep {

QString calendarFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kalvena-tarihler.ics");
}

void writeCalendarFile(const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda, const QDateTime& now)
{
    const QByteArray text
        = CalendarFile::text(DueDates::merge(vehicles, agenda, now), ReminderSettings::load().leadDays, now.toUTC());
    CalendarFile::save(calendarFilePath(), text);
}

void afterFreshLists(const Services& services, const std::optional<QString>& userId, const QList<Araclarim>& vehicles,
    const QList<Ajandam>& agenda, const QDateTime& now)
{
    // Settings are read on each call, so a change takes effect at the next fetch. Reminders need
    // both the service and a known user id.
    if (ReminderSettings::load().keepCalendarFile)
        writeCalendarFile(vehicles, agenda, now);
    if (services.reminders && userId)
        services.reminders->check(*userId, vehicles, agenda);
}

} // namespace DueUpkeep
