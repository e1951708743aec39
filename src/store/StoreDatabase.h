#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class QSqlError;

// The store's one connection to its file. Made, used and destroyed on the store's thread only (a
// Qt SQL connection belongs to the thread that opened it). It opens and migrates the file, sets a
// corrupt one aside for a fresh one, and turns every failure into "this did nothing" plus one log
// line for each kind of trouble, so that the app goes on without the store.
class StoreDatabase {
public:
    explicit StoreDatabase(QString path);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // Opens, checks and migrates the file; false when it cannot be used. Called once.
    bool open();
    bool usable() const { return m_usable; }

    // Prepares and runs one statement with positional values; nothing when it failed (reported).
    // A statement that is still stepping keeps its read transaction open: finish() it once read.
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values = {});
    // The first column of the first row (invalid when there is no row), the statement finished.
    std::optional<QVariant> value(const QString& sql, const QVariantList& values = {});
    // Runs `work` in a write transaction, taken at the start so that a lock held elsewhere is met
    // before anything is done. Rolled back when `work` or the commit fails.
    bool write(const std::function<bool()>& work);

private:
    // Kinds of failure, each logged once (their texts follow this order).
    enum class Trouble { Corrupt, Locked, ReadOnly, Full, Unreachable, Newer, NoDriver, Other };

    bool openFile();
    bool migrate();
    void close();
    bool fail(const QSqlError& error);
    bool fail(Trouble trouble, const QString& detail);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_usable = false;
    std::optional<Trouble> m_lastTrouble;
    quint32 m_reported = 0; // one bit for each Trouble already in the log
};
