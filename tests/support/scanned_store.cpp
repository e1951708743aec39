/*
 * Gives an App its own SQLite store in a temporary folder and scans the raw bytes of every file
 * there for secrets or given bytes, once pending writes have settled.
 */
#include "support/scanned_store.h"

#include "app/App.h"
#include "session/Utils.h"
#include "store/LocalStore.h"

#include <QDir>
#include <QFile>

ScannedStore::ScannedStore(App& app)
    : m_app(app)
{
    m_app.useLocalStore(m_dir.filePath(QStringLiteral("store.sqlite")));
}

void ScannedStore::remember(const QString& secret)
{
    // Empty strings are skipped: every byte array contains the empty one, so it would always count
    // as found.
    if (!secret.isEmpty())
        m_secrets.insert(secret);
}

QStringList ScannedStore::secretsFound()
{
    // A missing token becomes an empty string, which remember ignores.
    remember(Utils::_parent.token.value_or(QString()));
    remember(Utils::_parent.fcmtoken.value_or(QString()));
    const QByteArray stored = storedBytes();
    QStringList found;
    for (const QString& secret : std::as_const(m_secrets))
        if (stored.contains(secret.toUtf8()))
            found << secret;
    return found;
}

bool ScannedStore::holds(const QByteArray& bytes) { return storedBytes().contains(bytes); }

QByteArray ScannedStore::storedBytes()
{
    // Without this wait, writes still on their way to the store would not be in the files yet.
    m_app.localStore()->settled().waitForFinished();
    return bytesIn(m_dir.path());
}

QByteArray ScannedStore::bytesIn(const QString& folder)
{
    QByteArray stored;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    return stored;
}
