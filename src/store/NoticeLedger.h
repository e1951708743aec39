#pragma once

#include "store/due_notice.h"

#include <QList>

class StoreDatabase;

// The notification ledger: every reminder given to a user, so that each (item, date, lead time)
// is given once, across restarts and across processes that share the file. Used on the store's
// thread, through its one connection; claims nothing when that is unusable.
class NoticeLedger {
public:
    explicit NoticeLedger(StoreDatabase& db);

    // Notes the reminders not given before and returns just those, in the order asked. One
    // transaction: of two processes claiming the same reminder, one gets it.
    QList<DueNotice> claim(const QString& userId, const QList<DueNotice>& notices, qint64 nowMs);
    void forgetUser(const QString& userId);

private:
    StoreDatabase& m_db;
};
