#pragma once

#include <QDate>
#include <QString>

// One reminder of a due date: the item (stable whatever its date), the date it was due on when
// the reminder was given, and how many days before that date it was meant for.
struct DueNotice {
    QString itemKey;
    QDate dueDate;
    int leadDays = 0;

    bool operator==(const DueNotice&) const = default;
};
