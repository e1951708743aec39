#pragma once

#include <QString>
#include <QStringList>

// The store file on disk, before and beside SQLite.
namespace StoreFile {

// The files SQLite keeps next to the database in WAL mode.
QStringList companions(const QString& path);

// Creates the parent folder and, when the file is missing, an empty file readable and writable by
// its owner only: SQLite would create it following the umask, and its -wal and -shm files copy the
// database file's mode. False when the folder or the file cannot be made.
bool ensurePrivateFile(const QString& path);

// Renames the file and its companions to "<name>.corrupt-<UTC time>" (plus "-wal", "-shm"), so
// that a fresh file can take its place and the old one stays for a look. Returns the new name of
// the database file, or an empty string when the place could not be cleared.
QString moveAside(const QString& path);

} // namespace StoreFile
