/*
 * Grabs the window's current frame and writes it as a PNG into the screenshot folder, creating the
 * folder first.
 */
#include "support/screenshot.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

bool saveScreenshot(QQuickWindow* window, const QString& name)
{
    const QString dir = QStringLiteral(KALVENA_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
