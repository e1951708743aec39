#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a file so that `target` is either the whole new file or untouched: `write` fills a
// temporary file beside the target (same folder, so the rename cannot cross file systems), which
// is then renamed over the target. When `write` throws or the rename fails, the temporary file
// is removed and the error goes on to the caller (std::runtime_error with the reason).
// Writes `bytes` to `path`; throws std::runtime_error when that fails.
void writeFileBytes(const QString& path, const QByteArray& bytes);

void writeInPlace(const QString& target, const std::function<void(const QString& temporaryPath)>& write);
