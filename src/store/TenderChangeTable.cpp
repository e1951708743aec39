/*
 * Keeps one row per user and entry in tender_changes. note upserts the incoming changes and drops
 * those back at their start in one write transaction, then reads every row of the user outside it,
 * ordered by entry id. seen and forgetUser each delete rows in their own transaction.
 */
#include "store/TenderChangeTable.h"

#include "store/StoreDatabase.h"

namespace {

// A null QString is bound as empty text, because every text column is NOT NULL.
QVariant text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

// Example: an entry noted as 10:00 to 11:00, then reported as 11:00 to 12:00, keeps old_start
// 10:00 and gets new_start 12:00. A description flag once set stays set.
const QString upsertChange = QStringLiteral(
    "INSERT INTO tender_changes (user_id, entry_id, old_start, new_start, description_changed)"
    " VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, entry_id) DO UPDATE SET new_start = excluded.new_start,"
    " description_changed = description_changed OR excluded.description_changed");
// Example: a later report of 12:00 to 10:00 for that entry sets new_start back to 10:00. With its
// flag 0 the row is deleted.
const QString dropNoChange = QStringLiteral(
    "DELETE FROM tender_changes WHERE user_id = ? AND old_start = new_start AND description_changed = 0");
const QString selectChanges
    = QStringLiteral("SELECT entry_id, old_start, new_start, description_changed FROM tender_changes WHERE user_id = ?"
                     " ORDER BY entry_id");

} // namespace

TenderChangeTable::TenderChangeTable(StoreDatabase& db)
    : m_db(db)
{
}

QList<TenderChange> TenderChangeTable::note(const QString& userId, const QList<TenderChange>& changes)
{
    if (!m_db.usable())
        return {};
    if (!changes.isEmpty()) {
        // The outcome is ignored: even when the write fails, the rows already there are still
        // listed.
        m_db.write([&] {
            for (const TenderChange& c : changes)
                if (!m_db.run(upsertChange,
                        { text(userId), text(c.entryId), text(c.oldStart), text(c.newStart), c.descriptionChanged }))
                    return false;
            return m_db.run(dropNoChange, { text(userId) }).has_value();
        });
    }
    QList<TenderChange> all;
    auto rows = m_db.run(selectChanges, { text(userId) });
    // A failed select leaves the list empty.
    while (rows && rows->next())
        all.append({ rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
            rows->value(3).toBool() });
    // Ends the statement so that it holds no read transaction open.
    if (rows)
        rows->finish();
    return all;
}

void TenderChangeTable::seen(const QString& userId, const QString& entryId)
{
    if (!m_db.usable())
        return;
    m_db.write([&] {
        return m_db
            .run(QStringLiteral("DELETE FROM tender_changes WHERE user_id = ? AND entry_id = ?"),
                { text(userId), text(entryId) })
            .has_value();
    });
}

void TenderChangeTable::forgetUser(const QString& userId)
{
    if (!m_db.usable())
        return;
    m_db.write([&] {
        return m_db.run(QStringLiteral("DELETE FROM tender_changes WHERE user_id = ?"), { text(userId) }).has_value();
    });
}
