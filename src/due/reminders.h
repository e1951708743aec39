#pragma once

#include "due/due_dates.h"
#include "store/due_notice.h"

#include <QDate>
#include <QList>
#include <QString>

// Which due dates to remind of, and what the reminder says. Lead times count calendar days in
// local time: "7 days before" is due from the start of the seventh day before the date, whatever
// the hour and whatever a clock change did in between.
namespace Reminders {

// The lead times offered, in days before the date (0: on the day), and those chosen by default.
QList<int> offeredLeadDays();
QList<int> defaultLeadDays();

// Calendar days from `today` to the item's date (negative once it has passed).
qint64 daysBefore(const DueDates::Item& item, const QDate& today);

// Every (item, lead time) whose moment has come: the date is `leadDays` or fewer days away and
// has not passed. A check that comes late (after both the 30- and the 7-day moment) yields both,
// so that the earlier one is not given later; the caller shows one reminder per item.
QList<DueNotice> dueNow(const QList<DueDates::Item>& items, const QList<int>& leadDays, const QDate& today);

struct Message {
    QString itemKey;
    QString summary; // "Muayene tarihi yaklaşıyor"
    QString body; // "34 KLV 218: 7 gün kaldı (12.01.2027)"
};

// One message per item among `claimed`, in the order of `items`.
QList<Message> messages(const QList<DueDates::Item>& items, const QList<DueNotice>& claimed, const QDate& today);

} // namespace Reminders
