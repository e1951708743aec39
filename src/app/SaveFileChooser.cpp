#include "app/SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

namespace SaveFileDialog {

namespace {
    QWindow* appWindow()
    {
        if (QWindow* focused = QGuiApplication::focusWindow())
            return focused;
        const auto windows = QGuiApplication::topLevelWindows();
        for (QWindow* window : windows)
            if (window->isVisible())
                return window;
        return nullptr;
    }

    // Where the dialog opens: the folder of the last file saved in this run, else the documents
    // folder, else home (a fresh account may have no documents folder yet).
    QString lastFolder;
    QString startFolder()
    {
        if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
            return lastFolder;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QDir(documents).exists() ? documents : QDir::homePath();
    }
} // namespace

SaveFileChooser platform()
{
    return [](const SaveFileQuestion& question, std::function<void(std::optional<QString>)> answer) {
        auto* dialog = new QFileDialog(nullptr, question.title, QDir(startFolder()).filePath(question.proposedName),
            question.filter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->winId(); // makes the native window, so that it can sit over the app's
        QPointer<QWindow> over = appWindow();
        if (over && dialog->windowHandle())
            dialog->windowHandle()->setTransientParent(over);
        // The keys go back to the window the dialog sat over: without a window manager that
        // does it (or with one that does not), the app would no longer hear its shortcuts.
        QObject::connect(dialog, &QFileDialog::finished, dialog, [over](int) {
            if (over)
                over->requestActivate();
        });
        auto answered = std::make_shared<bool>(false);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [answer, answered](const QString& path) {
            if (std::exchange(*answered, true))
                return;
            if (!path.isEmpty())
                lastFolder = QFileInfo(path).absolutePath();
            answer(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
        });
        QObject::connect(dialog, &QFileDialog::finished, dialog, [answer, answered](int) {
            if (!std::exchange(*answered, true))
                answer(std::nullopt);
        });
        dialog->open();
    };
}

} // namespace SaveFileDialog
