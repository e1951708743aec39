#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a save dialog asks: its title, the file name it proposes (in the user's documents folder)
// and the kinds of file it offers ("Excel çalışma kitabı (*.xlsx)").
struct SaveFileQuestion {
    QString title;
    QString proposedName;
    QString filter;
};

// Puts a save question to the person and calls `answer` once: with the chosen path, or with no
// result when cancelled. The app's own asks the platform's dialog; tests put theirs in its place.
using SaveFileChooser
    = std::function<void(const SaveFileQuestion& question, std::function<void(std::optional<QString>)> answer)>;

namespace SaveFileDialog {
// The platform's save dialog (through its theme or portal where it has one), modal over the
// app's window, opened without blocking the event loop.
SaveFileChooser platform();
} // namespace SaveFileDialog
