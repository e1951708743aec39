/*
 * Finds which reminders are due for a user's vehicles and agenda and claims them in the store so
 * each is given once. It then sends one notification per message and counts those the notifier
 * accepted. The future completes exactly once: either at once when there is nothing to send, or
 * after the last notifier callback.
 */
#include "due/DueReminder.h"

#include "due/DesktopNotifier.h"
#include "due/due_dates.h"
#include "due/reminders.h"
#include "store/LocalStore.h"

#include <QPromise>

DueReminder::DueReminder(LocalStore* store, DesktopNotifier* notifier, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_notifier(notifier)
{
}

QFuture<int> DueReminder::check(const QString& userId, const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda)
{
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    QFuture<int> result = promise->future();
    const ReminderSettings settings = m_settings();
    const QDateTime now = m_clock();
    const QList<DueDates::Item> items = DueDates::merge(vehicles, agenda, now);
    const QDate today = now.toLocalTime().date();
    const QList<DueNotice> due = Reminders::dueNow(items, settings.leadDays, today);
    // If notifying is off, there is no store or user, or nothing is due, the check completes with
    // 0 and the store is not touched.
    if (!settings.notify || !m_store || userId.isEmpty() || due.isEmpty()) {
        promise->addResult(0);
        promise->finish();
        return result;
    }
    m_store->claimNotices(userId, due).then(this, [this, promise, items, today](const QList<DueNotice>& claimed) {
        const QList<Reminders::Message> messages = Reminders::messages(items, claimed, today);
        // left and taken are shared by every callback; the last callback to arrive finishes the
        // promise whether it succeeded or not, e.g. three messages with one refused give 2.
        auto left = std::make_shared<int>(int(messages.size()));
        auto taken = std::make_shared<int>(0);
        if (messages.isEmpty()) {
            promise->addResult(0);
            promise->finish();
            return;
        }
        for (const Reminders::Message& m : messages) {
            m_notifier->notify(m.itemKey, m.summary, m.body, [promise, left, taken](bool ok) {
                *taken += ok ? 1 : 0;
                if (--*left == 0) {
                    promise->addResult(*taken);
                    promise->finish();
                }
            });
        }
    });
    return result;
}
