#pragma once

#include "store/stored_answer.h"

#include <QList>

class StoreDatabase;

// The tender changes table: what changed in the user's tracked tenders since they last looked.
// Used on the store's thread, through its one connection; does nothing when that is unusable.
class TenderChangeTable {
public:
    explicit TenderChangeTable(StoreDatabase& db);

    // Adds `changes` (a change of an entry already noted keeps its first date; one that went back
    // to where it was is no change), then lists every change of the user.
    QList<TenderChange> note(const QString& userId, const QList<TenderChange>& changes);
    void seen(const QString& userId, const QString& entryId);
    void forgetUser(const QString& userId);

private:
    StoreDatabase& m_db;
};
