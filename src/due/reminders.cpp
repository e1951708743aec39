/*
 * Decides which reminders are due and words them. dueNow() turns items and lead days into notices,
 * and messages() turns the claimed notices back into one text per item. Both count days from the
 * item's local calendar day, not from its exact moment.
 */
#include "due/reminders.h"

#include <QCoreApplication>
#include <QSet>

namespace Reminders {

QList<int> offeredLeadDays() { return { 90, 60, 30, 14, 7, 3, 1, 0 }; }

QList<int> defaultLeadDays() { return { 30, 7, 1, 0 }; }

qint64 daysBefore(const DueDates::Item& item, const QDate& today) { return today.daysTo(item.date); }

QList<DueNotice> dueNow(const QList<DueDates::Item>& items, const QList<int>& leadDays, const QDate& today)
{
    QList<DueNotice> due;
    for (const DueDates::Item& item : items) {
        const qint64 days = daysBefore(item, today);
        // Past dates get no notice, so overdue items are never reminded of.
        if (days < 0)
            continue;
        for (int lead : leadDays) {
            // Example: with leads 30, 7, 1 and 0, an item 5 days away yields notices for 30 and 7,
            // and on the day itself it yields all four. Negative leads are skipped.
            if (lead >= 0 && days <= lead)
                due.append({ item.key, item.date, lead });
        }
    }
    return due;
}

QList<Message> messages(const QList<DueDates::Item>& items, const QList<DueNotice>& claimed, const QDate& today)
{
    QSet<QString> keys;
    for (const DueNotice& n : claimed)
        keys.insert(n.itemKey + QLatin1Char('@') + n.dueDate.toString(Qt::ISODate));
    QList<Message> out;
    for (const DueDates::Item& item : items) {
        const QString key = item.key + QLatin1Char('@') + item.date.toString(Qt::ISODate);
        // remove succeeds only the first time a key is met, which gives one message per item
        // however many of its lead times were claimed.
        if (!keys.remove(key))
            continue;
        const qint64 days = daysBefore(item, today);
        const QString left = days == 0 ? QCoreApplication::translate("Reminders", "bugün") : QCoreApplication::translate("Reminders", "%n gün kaldı", nullptr, int(days));
        const QString what = item.kind == DueDates::Kind::Ihale ? QCoreApplication::translate("Reminders", "İhale tarihi")
                                                                : DueDates::kindName(item.kind) + QCoreApplication::translate("Reminders", " tarihi");
        out.append({ item.key, what + (days == 0 ? QCoreApplication::translate("Reminders", " bugün") : QCoreApplication::translate("Reminders", " yaklaşıyor")),
            QStringLiteral("%1: %2 (%3)").arg(item.which, left, item.date.toString(QStringLiteral("dd.MM.yyyy"))) });
    }
    return out;
}

} // namespace Reminders
