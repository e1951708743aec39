#include "app/SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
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
} // namespace

SaveFileChooser platform()
{
    return [](const SaveFileQuestion& question, std::function<void(std::optional<QString>)> answer) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        auto* dialog = new QFileDialog(nullptr, question.title, QDir(folder).filePath(question.proposedName),
            question.filter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->winId(); // makes the native window, so that it can sit over the app's
        if (QWindow* over = appWindow(); over && dialog->windowHandle())
            dialog->windowHandle()->setTransientParent(over);
        auto answered = std::make_shared<bool>(false);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [answer, answered](const QString& path) {
            if (std::exchange(*answered, true))
                return;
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
