#include "store/StoreDatabase.h"

#include "store/migrations.h"
#include "store/store_file.h"
#include "store/store_log.h"

#include <QAtomicInteger>
#include <QSqlError>

#include <iterator>

namespace {

// SQLite's primary result codes (the driver may report extended ones: the low byte is the primary).
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoErr = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteAuth = 23;
constexpr int SqliteNotADb = 26;

// What the log says of each StoreDatabase::Trouble, in its order.
constexpr const char* troubleText[] = {
    "is damaged",
    "is locked by another program",
    "cannot be written",
    "cannot grow, the disk is full",
    "cannot be opened",
    "was written by a newer version of the app",
    "cannot be used",
    "failed",
};

// Short, so that a file another program keeps locked holds no screen for long.
constexpr int busyTimeoutMs = 2000;

QString connectionName()
{
    static QAtomicInteger<int> next = 0;
    return QStringLiteral("kalvena-store-%1").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

StoreDatabase::StoreDatabase(QString path)
    : m_path(std::move(path))
    , m_connection(connectionName())
{
}

StoreDatabase::~StoreDatabase() { close(); }

bool StoreDatabase::open()
{
    m_usable = openFile();
    if (!m_usable && m_lastTrouble == Trouble::Corrupt) {
        close();
        const QString aside = StoreFile::moveAside(m_path);
        if (aside.isEmpty()) {
            fail(Trouble::Unreachable, QStringLiteral("could not move the damaged file aside"));
        } else {
            qCWarning(storeLog, "Moved the damaged store file aside to %s; starting a fresh one", qPrintable(aside));
            m_usable = openFile();
        }
    }
    if (!m_usable)
        close();
    return m_usable;
}

bool StoreDatabase::openFile()
{
    if (!StoreFile::ensurePrivateFile(m_path))
        return fail(Trouble::Unreachable, QStringLiteral("could not create it"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid())
        return fail(Trouble::NoDriver, QStringLiteral("Qt's SQLite driver is missing"));
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!m_db.open())
        return fail(m_db.lastError());

    // The first read meets a file that is not a database, or one locked by another program.
    const auto check = value(QStringLiteral("PRAGMA quick_check"));
    if (!check)
        return false;
    if (check->toString() != QLatin1String("ok"))
        return fail(Trouble::Corrupt, check->toString());

    const auto journal = value(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!journal)
        return false;
    if (journal->toString() != QLatin1String("wal"))
        return fail(Trouble::ReadOnly, QStringLiteral("could not switch to WAL"));
    // In WAL mode NORMAL loses no committed transaction when the app dies, only on power loss.
    // Deleted rows are overwritten, so that a signed-out user's answers do not linger in free pages.
    return value(QStringLiteral("PRAGMA synchronous = NORMAL")) && value(QStringLiteral("PRAGMA secure_delete = ON"))
        && migrate();
}

bool StoreDatabase::migrate()
{
    // The write transaction is taken even when there is nothing to do: a file that cannot be
    // written (read-only, locked) shows it here, once, rather than at every keep.
    return write([this] {
        const auto current = value(QStringLiteral("PRAGMA user_version"));
        if (!current)
            return false;
        const int version = current->toInt();
        if (version > StoreSchema::latestVersion())
            return fail(Trouble::Newer, QStringLiteral("version %1").arg(version));
        for (const Migration& step : StoreSchema::migrations()) {
            if (step.version <= version)
                continue;
            for (const QString& statement : step.statements) {
                if (!run(statement))
                    return false;
            }
        }
        return run(QStringLiteral("PRAGMA user_version = %1").arg(StoreSchema::latestVersion())).has_value();
    });
}

void StoreDatabase::close()
{
    m_db.close();
    m_db = QSqlDatabase();
    // Registered even when the driver was missing.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

std::optional<QSqlQuery> StoreDatabase::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        fail(query.lastError());
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        fail(query.lastError());
        return std::nullopt;
    }
    return query;
}

std::optional<QVariant> StoreDatabase::value(const QString& sql, const QVariantList& values)
{
    auto query = run(sql, values);
    if (!query)
        return std::nullopt;
    const QVariant first = query->next() ? query->value(0) : QVariant();
    query->finish();
    return first;
}

bool StoreDatabase::write(const std::function<bool()>& work)
{
    if (!run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (work() && run(QStringLiteral("COMMIT")))
        return true;
    // SQLite may have rolled back already (a full disk, for one); then this fails, harmlessly.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool StoreDatabase::fail(const QSqlError& error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SqliteCorrupt:
    case SqliteNotADb:
        return fail(Trouble::Corrupt, error.databaseText());
    case SqliteBusy:
    case SqliteLocked:
        return fail(Trouble::Locked, error.databaseText());
    case SqliteReadOnly:
        return fail(Trouble::ReadOnly, error.databaseText());
    case SqliteFull:
        return fail(Trouble::Full, error.databaseText());
    case SqlitePerm:
    case SqliteIoErr:
    case SqliteCantOpen:
    case SqliteAuth:
        return fail(Trouble::Unreachable, error.databaseText());
    default:
        return fail(Trouble::Other, error.text());
    }
}

bool StoreDatabase::fail(Trouble trouble, const QString& detail)
{
    static_assert(std::size(troubleText) == static_cast<int>(Trouble::Other) + 1);
    m_lastTrouble = trouble;
    const quint32 bit = 1U << static_cast<int>(trouble);
    if (m_reported & bit)
        return false;
    m_reported |= bit;
    qCWarning(storeLog, "The store file %s %s (%s); going on without it", qPrintable(m_path),
        troubleText[static_cast<int>(trouble)], qPrintable(detail));
    return false;
}
