#pragma once

#include <QList>
#include <QString>

// What the user chose about reminders; kept in the app's settings file (nothing secret in it).
struct ReminderSettings {
    bool notify = true;
    QList<int> leadDays; // days before the date, 0 on the day; sorted, largest first
    bool keepCalendarFile = false;
    bool dailyCheck = false;

    static ReminderSettings load();
    void save() const;
};
