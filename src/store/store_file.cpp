#include "store/store_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StoreFile {

namespace {
    const QStringList companionSuffixes { QStringLiteral("-wal"), QStringLiteral("-shm") };
}

QStringList companions(const QString& path)
{
    QStringList files;
    for (const QString& suffix : companionSuffixes)
        files << path + suffix;
    return files;
}

bool ensurePrivateFile(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString target = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, target))
        return {};
    // Under the same name as the database, so that SQLite reads the old WAL with it. A WAL left
    // behind would be replayed into the fresh file.
    for (const QString& suffix : companionSuffixes) {
        const QString companion = path + suffix;
        if (QFileInfo::exists(companion) && !QFile::rename(companion, target + suffix) && !QFile::remove(companion))
            return {};
    }
    return target;
}

} // namespace StoreFile
