#include "store/AnswerTable.h"

#include "store/StoreDatabase.h"

namespace {

// Qt binds a null string or byte array as NULL; an empty request or body is a value.
QVariant text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

QVariant bytes(const QByteArray& value) { return value.isNull() ? QByteArray("") : value; }

QVariantList keyValues(const AnswerKey& key) { return { text(key.userId), text(key.endpoint), bytes(key.request) }; }

const QString whereKey = QStringLiteral(" WHERE user_id = ? AND endpoint = ? AND request = ?");
const QString nextUse = QStringLiteral("(SELECT COALESCE(MAX(last_used), 0) + 1 FROM answers)");

const QString selectAnswer = QStringLiteral("SELECT received_at, content_type, body FROM answers") + whereKey;
const QString noteUse = QStringLiteral("UPDATE answers SET last_used = ") + nextUse + whereKey;
const QString deleteAnswer = QStringLiteral("DELETE FROM answers") + whereKey;
const QString upsertAnswer
    = QStringLiteral("INSERT INTO answers"
                     " (user_id, endpoint, request, received_at, last_used, size, content_type, body)"
                     " VALUES (?, ?, ?, ?, ")
    + nextUse
    + QStringLiteral(", ?, ?, ?) ON CONFLICT (user_id, endpoint, request) DO UPDATE SET"
                     " received_at = excluded.received_at, last_used = excluded.last_used, size = excluded.size,"
                     " content_type = excluded.content_type, body = excluded.body");
// The bounds, least recently used first: the queries of one user and endpoint beyond their count,
// then, across all users, the bodies beyond the total.
const QString dropBeyondCount
    = QStringLiteral("DELETE FROM answers WHERE user_id = ? AND endpoint = ? AND rowid NOT IN"
                     " (SELECT rowid FROM answers WHERE user_id = ? AND endpoint = ? ORDER BY last_used DESC LIMIT ?)");
const QString dropBeyondBytes = QStringLiteral(
    "DELETE FROM answers WHERE rowid IN (SELECT id FROM (SELECT rowid AS id,"
    " SUM(size) OVER (ORDER BY last_used DESC ROWS UNBOUNDED PRECEDING) AS kept FROM answers) WHERE kept > ?)");

} // namespace

AnswerTable::AnswerTable(StoreDatabase& db, LocalStore::Limits limits)
    : m_db(db)
    , m_limits(limits)
{
}

std::optional<StoredAnswer> AnswerTable::find(const AnswerKey& key)
{
    if (!m_db.usable())
        return std::nullopt;
    auto row = m_db.run(selectAnswer, keyValues(key));
    if (!row || !row->next())
        return std::nullopt;
    StoredAnswer answer {
        row->value(2).toByteArray(),
        row->value(1).toByteArray(),
        QDateTime::fromMSecsSinceEpoch(row->value(0).toLongLong(), Qt::UTC),
    };
    row->finish();
    // A read is a use. When it cannot be noted (a full disk), the answer is still good.
    m_db.run(noteUse, keyValues(key));
    return answer;
}

void AnswerTable::keep(const AnswerKey& key, const StoredAnswer& answer)
{
    if (!m_db.usable())
        return;
    const QVariantList keyed = keyValues(key);
    m_db.write([&] {
        // Larger than the whole store: the bound would drop it at once, and everything else with it.
        // The answer before it goes too, as it is no longer the last one.
        if (answer.body.size() > m_limits.totalBytes)
            return m_db.run(deleteAnswer, keyed).has_value();
        const QVariantList row { answer.receivedAt.toMSecsSinceEpoch(), qint64(answer.body.size()),
            bytes(answer.contentType), bytes(answer.body) };
        return m_db.run(upsertAnswer, keyed + row)
            && m_db.run(dropBeyondCount, { keyed[0], keyed[1], keyed[0], keyed[1], m_limits.answersPerEndpoint })
            && m_db.run(dropBeyondBytes, { m_limits.totalBytes });
    });
}

void AnswerTable::forgetEndpoint(const QString& userId, const QString& endpoint)
{
    if (!m_db.usable())
        return;
    m_db.write([&] {
        return m_db.run(QStringLiteral("DELETE FROM answers WHERE user_id = ? AND endpoint = ?"),
                   { text(userId), text(endpoint) })
            .has_value();
    });
}

void AnswerTable::forgetUser(const QString& userId)
{
    if (!m_db.usable())
        return;
    m_db.write([&] {
        return m_db.run(QStringLiteral("DELETE FROM answers WHERE user_id = ?"), { text(userId) }).has_value();
    });
    // The deleted rows were overwritten in the WAL; this carries that into the file and empties the
    // WAL, whose older frames still held them.
    m_db.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}
