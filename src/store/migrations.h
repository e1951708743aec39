#pragma once

#include <QList>
#include <QStringList>

// One step of the store file's schema. PRAGMA user_version holds the number of the last step a
// file has been through; opening a file runs the steps after it, in order, in one transaction.
// Steps are only ever appended, never edited: files of every earlier version are out there.
struct Migration {
    int version;
    QStringList statements;
};

namespace StoreSchema {

const QList<Migration>& migrations();
int latestVersion();

} // namespace StoreSchema
