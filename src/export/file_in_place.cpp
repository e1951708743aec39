#include "export/file_in_place.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

void writeInPlace(const QString& target, const std::function<void(const QString& temporaryPath)>& write)
{
    const QFileInfo info(target);
    // A hidden name in the target's own folder; it never shows under the target's name.
    QTemporaryFile temporary(
        info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open())
        throw std::runtime_error(temporary.errorString().toStdString());
    const QString temporaryPath = temporary.fileName();
    temporary.close(); // the writers open the file by its name

    write(temporaryPath); // on an exception the temporary file goes with `temporary`

    // Temporary files are private to their owner; the saved file gets the permissions an
    // ordinary new file has, or keeps those of the file it replaces.
    temporary.setPermissions(info.exists()
            ? QFile::permissions(target)
            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(fsPath(temporaryPath), fsPath(target), error);
    if (error)
        throw std::runtime_error(error.message());
    temporary.setAutoRemove(false); // it is the target now
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
}
