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

void afterFreshLists(const Services& services, const std::optional<QString>& userId, const QList<Araclarim>& vehicles,
    const QList<Ajandam>& agenda, const QDateTime& now)
{
    const ReminderSettings settings = ReminderSettings::load();
    if (settings.keepCalendarFile) {
        const QByteArray text
            = CalendarFile::text(DueDates::merge(vehicles, agenda, now), settings.leadDays, now.toUTC());
        CalendarFile::save(calendarFilePath(), text);
    }
    if (services.reminders && userId)
        services.reminders->check(*userId, vehicles, agenda);
}

} // namespace DueUpkeep
