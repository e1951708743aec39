/*
 * Runs one export from question to message. start() marks the object busy, asks the navigator for
 * a path and runs the writer on a worker thread through writeInPlace. settle() then clears busy,
 * shows the outcome and emits finished(). The continuations use this object as their context, so
 * they run on its thread.
 */
#include "export/FileExport.h"

#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "export/file_in_place.h"

#include <QDate>
#include <QDir>
#include <QtConcurrent>

#include <stdexcept>

FileExport::FileExport(Navigator* navigator, MessageBar* messageBar, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_messageBar(messageBar)
{
}

QString FileExport::defaultName(const QString& stem, const QDate& day, const QString& suffix)
{
    return stem + QLatin1Char('-') + day.toString(Qt::ISODate) + QLatin1Char('.') + suffix;
}

QString FileExport::xlsxFilter() { return tr("Excel çalışma kitabı (*.xlsx)"); }
QString FileExport::pdfFilter() { return QStringLiteral("PDF belgesi (*.pdf)"); }

void FileExport::start(const SaveFileQuestion& question, Writer writer)
{
    // Busy is set before the dialog opens, so a second press while the question is still open is
    // ignored too.
    if (m_busy)
        return;
    setBusy(true);
    m_navigator->askSaveFile(question, this)
        .then(this, [this, writer = std::move(writer)](std::optional<QString> chosen) {
            // A dismissed dialog and an empty choice both count as cancelled, and no file is
            // touched.
            if (!chosen || chosen->isEmpty()) {
                settle(Outcome::Cancelled, {}, {});
                return;
            }
            const QString path = *chosen;
            // The path and the writer are captured by value, since the lambda runs on a pool
            // thread after start() has returned.
            QtConcurrent::run([path, writer] {
                writeInPlace(path, writer);
            }).then(this, [this, path] {
                  settle(Outcome::Saved, path, {});
              }).onFailed(this, [this, path](const std::exception& error) {
                settle(Outcome::Failed, path, QString::fromLocal8Bit(error.what()));
            });
        });
}

void FileExport::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void FileExport::settle(Outcome outcome, const QString& path, const QString& reason)
{
    // Busy is cleared before finished() is emitted, so a listener can start another export at
    // once.
    setBusy(false);
    const QString shown = QDir::toNativeSeparators(path);
    switch (outcome) {
    case Outcome::Saved:
        m_messageBar->show(tr("Kaydedildi: %1").arg(shown));
        break;
    case Outcome::Cancelled:
        m_messageBar->show(tr("Dışa aktarma iptal edildi; dosya kaydedilmedi."));
        break;
    case Outcome::Failed:
        m_messageBar->show(tr("Dosya kaydedilemedi: %1").arg(shown));
        break;
    }
    Q_EMIT finished(outcome, path, reason);
}
