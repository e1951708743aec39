/*
 * Claims reminders through INSERT OR IGNORE on the key (user, item, date, lead days). A row
 * already there makes the insert affect no rows, so that notice is left out of what is returned.
 * All inserts share one write transaction.
 */
#include "store/NoticeLedger.h"

#include "store/StoreDatabase.h"

#include <QSqlQuery>

namespace {

const QString insertNotice = QStringLiteral(
    "INSERT OR IGNORE INTO due_notices (user_id, item_key, due_date, lead_days, notified_at) VALUES (?, ?, ?, ?, ?)");

} // namespace

NoticeLedger::NoticeLedger(StoreDatabase& db)
    : m_db(db)
{
}

QList<DueNotice> NoticeLedger::claim(const QString& userId, const QList<DueNotice>& notices, qint64 nowMs)
{
    if (!m_db.usable() || notices.isEmpty())
        return {};
    QList<DueNotice> claimed;
    const bool done = m_db.write([&] {
        for (const DueNotice& n : notices) {
            auto q = m_db.run(insertNotice,
                { userId, n.itemKey, n.dueDate.toString(Qt::ISODate), n.leadDays, nowMs });
            if (!q)
                return false;
            if (q->numRowsAffected() > 0)
                claimed.append(n);
        }
        return true;
    });
    // If any insert fails, the transaction is rolled back and nothing is returned, even for
    // notices whose rows went in earlier in the loop.
    return done ? claimed : QList<DueNotice>();
}

void NoticeLedger::forgetUser(const QString& userId)
{
    if (!m_db.usable())
        return;
    m_db.write([&] {
        return m_db.run(QStringLiteral("DELETE FROM due_notices WHERE user_id = ?"), { userId }).has_value();
    });
}
