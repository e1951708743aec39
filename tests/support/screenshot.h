#pragma once

#include <QString>

class QQuickWindow;

// Saves what the window shows to <build>/screenshots/<name>.png; false when nothing was saved.
bool saveScreenshot(QQuickWindow* window, const QString& name);
