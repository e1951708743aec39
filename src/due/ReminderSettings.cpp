/*
 * Reads and writes the reminder choices under "reminders/" keys in QSettings, with the lead days
 * stored as one comma-separated string.
 */
#include "due/ReminderSettings.h"

#include "due/reminders.h"

#include <QSettings>

#include <algorithm>
#include <functional>


ReminderSettings ReminderSettings::load()
{
    QSettings s(QStringLiteral("Kalvena"), QStringLiteral("kalvena"));
    ReminderSettings r;
    r.notify = s.value(QStringLiteral("reminders/notify"), true).toBool();
    // The defaults apply only when the key is missing; a saved key that holds no numbers gives no
    // lead days at all.
    if (s.contains(QStringLiteral("reminders/leadDays"))) {
        const QStringList days = s.value(QStringLiteral("reminders/leadDays")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& d : days) {
            bool ok = false;
            const int n = d.toInt(&ok);
            // Unreadable entries, days that are not offered and repeats are dropped; for example,
            // "7,x,7" gives just 7 when 7 is offered.
            if (ok && Reminders::offeredLeadDays().contains(n) && !r.leadDays.contains(n))
                r.leadDays.append(n);
        }
    } else {
        r.leadDays = Reminders::defaultLeadDays();
    }
    // The days are sorted largest first whichever branch filled them, so a hand-edited order is
    // normalised.
    std::sort(r.leadDays.begin(), r.leadDays.end(), std::greater<>());
    r.keepCalendarFile = s.value(QStringLiteral("reminders/keepCalendarFile"), false).toBool();
    r.dailyCheck = s.value(QStringLiteral("reminders/dailyCheck"), false).toBool();
    return r;
}

void ReminderSettings::save() const
{
    QSettings s(QStringLiteral("Kalvena"), QStringLiteral("kalvena"));
    s.setValue(QStringLiteral("reminders/notify"), notify);
    QStringList days;
    for (int d : leadDays)
        days << QString::number(d);
    s.setValue(QStringLiteral("reminders/leadDays"), days.join(QLatin1Char(',')));
    s.setValue(QStringLiteral("reminders/keepCalendarFile"), keepCalendarFile);
    s.setValue(QStringLiteral("reminders/dailyCheck"), dailyCheck);
    // sync writes the values at once instead of leaving the flush for later.
    s.sync();
}
