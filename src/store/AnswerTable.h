#pragma once

#include "store/LocalStore.h"

class StoreDatabase;

// The answers table: the last answer of every list request, within the store's bounds. Used on
// the store's thread, through its one connection; does nothing when that connection is unusable.
class AnswerTable {
public:
    AnswerTable(StoreDatabase& db, LocalStore::Limits limits);

    std::optional<StoredAnswer> find(const AnswerKey& key);
    void keep(const AnswerKey& key, const StoredAnswer& answer);
    void forgetUser(const QString& userId);
    void forgetEndpoint(const QString& userId, const QString& endpoint);

private:
    StoreDatabase& m_db;
    LocalStore::Limits m_limits;
};
