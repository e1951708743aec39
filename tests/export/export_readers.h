#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The independent readers the exported files are checked with: Debian's python3-openpyxl for the
// spreadsheets, poppler's tools for the PDF.
namespace ExportReaders {

// stdout of a finished program; empty with a warning when it failed.
inline QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << arguments << "failed:" << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

// What read_xlsx.py prints: sheets, title, frozen, bold_header, widths, rows of [type, value, format].
inline QJsonObject xlsx(const QString& path)
{
    return QJsonDocument::fromJson(
        run(QStringLiteral("/usr/bin/python3"), { QStringLiteral(KALVENA_EXPORT_READER), path }))
        .object();
}

inline QString pdfText(const QString& path, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << path << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), args));
}

inline QString pdfInfo(const QString& path) { return QString::fromUtf8(run(QStringLiteral("pdfinfo"), { path })); }
inline QString pdfFonts(const QString& path) { return QString::fromUtf8(run(QStringLiteral("pdffonts"), { path })); }

// Renders one page as a PNG at `pngStem`.png.
inline bool renderPage(const QString& path, int page, const QString& pngStem)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path, pngStem });
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

} // namespace ExportReaders
