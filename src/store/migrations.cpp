#include "store/migrations.h"

namespace StoreSchema {

const QList<Migration>& migrations()
{
    static const QList<Migration> steps {
        // The last answer of every list request. The small columns come before the blobs, so that
        // the bounds read sizes and use counts without walking the bodies' overflow pages.
        // last_used is a counter, not a time: every read or write takes the next number, so the
        // least recently used row is always one row even within one millisecond.
        { 1,
            { QStringLiteral("CREATE TABLE answers ("
                             " user_id TEXT NOT NULL,"
                             " endpoint TEXT NOT NULL,"
                             " request BLOB NOT NULL,"
                             " received_at INTEGER NOT NULL," // UTC, milliseconds since the epoch
                             " last_used INTEGER NOT NULL,"
                             " size INTEGER NOT NULL," // bytes of body
                             " content_type BLOB NOT NULL,"
                             " body BLOB NOT NULL,"
                             " PRIMARY KEY (user_id, endpoint, request))") } },
        // Every read and keep takes the next use count, and the byte bound walks the rows in use
        // order: without an index, a scan and a sort each time.
        { 2, { QStringLiteral("CREATE INDEX answers_by_last_use ON answers (last_used)") } },
        // Changes of tracked tenders the user has not seen yet, one row per agenda entry.
        { 3,
            { QStringLiteral("CREATE TABLE tender_changes ("
                             " user_id TEXT NOT NULL,"
                             " entry_id TEXT NOT NULL,"
                             " old_start TEXT NOT NULL,"
                             " new_start TEXT NOT NULL,"
                             " description_changed INTEGER NOT NULL,"
                             " PRIMARY KEY (user_id, entry_id))") } },
        // Due-date reminders given, one row per item, date and lead time: a date that moves is
        // a new row, so the item is reminded of again for its new date.
        { 4,
            { QStringLiteral("CREATE TABLE due_notices ("
                             " user_id TEXT NOT NULL,"
                             " item_key TEXT NOT NULL,"
                             " due_date TEXT NOT NULL," // yyyy-MM-dd, local calendar day
                             " lead_days INTEGER NOT NULL,"
                             " notified_at INTEGER NOT NULL," // UTC, milliseconds since the epoch
                             " PRIMARY KEY (user_id, item_key, due_date, lead_days))") } },
    };
    return steps;
}

int latestVersion() { return migrations().constLast().version; }

} // namespace StoreSchema
