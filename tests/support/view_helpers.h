#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// Clicking and reading views the way a person would: only once the window is exposed and every
// pending layout is done, and only on the item that really is under the point.
namespace ViewHelpers {

// Searches the visual tree (popups included): items that views make for their model have no
// QObject parent. The first visible match wins over hidden ones.
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// Waits until the window is exposed and neither it nor anything in it has a polish pending.
bool settle(QQuickWindow* window);

// Settles (and waits for the stack views it sits in to end their transitions), checks that
// `item` is what a click at its centre reaches, then clicks there. Fails
// the running test (and returns false) otherwise.
bool click(QQuickWindow* window, QQuickItem* item);

// The topmost visible, enabled item under a window point that takes the left button.
QQuickItem* itemAt(QQuickWindow* window, QPointF scenePoint);

} // namespace ViewHelpers
