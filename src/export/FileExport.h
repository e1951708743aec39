#pragma once

#include "app/SaveFileChooser.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <functional>

class MessageBar;
class Navigator;

// One screen's "Dışa Aktar": asks where to save with the platform's save dialog, writes the file
// off the interface thread through a temporary file beside it, and says in a message bar how it
// went. A cancelled or failed export leaves no file behind.
class FileExport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state owns it")
    // True from the question until the file is written or given up; the buttons wait meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    enum class Outcome { Saved, Cancelled, Failed };
    Q_ENUM(Outcome)
    // Fills the file at the path it is given; runs on a worker thread, so it must capture what it
    // writes by value. Throws std::runtime_error on failure.
    using Writer = std::function<void(const QString& path)>;

    FileExport(Navigator* navigator, MessageBar* messageBar, QObject* parent);

    bool busy() const { return m_busy; }
    // Asks, writes and tells; finished() follows. Ignored while an export is on its way.
    void start(const SaveFileQuestion& question, Writer writer);

    // "araclarim-2026-12-15.xlsx"
    static QString defaultName(const QString& stem, const QDate& day, const QString& suffix);
    static QString xlsxFilter();
    static QString pdfFilter();

Q_SIGNALS:
    void busyChanged();
    // `path` is where the file was saved or was to be saved (empty when cancelled); `reason` says
    // why it failed.
    void finished(FileExport::Outcome outcome, const QString& path, const QString& reason);

private:
    void setBusy(bool busy);
    void settle(Outcome outcome, const QString& path, const QString& reason);

    Navigator* m_navigator;
    MessageBar* m_messageBar;
    bool m_busy = false;
};
