#pragma once

#include "support/view_harness.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace ShellHelpers {

// Searches the visual tree: items that views make for their model have no QObject parent.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

inline QQuickItem* findItem(const ViewHarness& ui, const QString& objectName)
{
    return ui.window ? findItem(ui.window->contentItem(), objectName) : nullptr;
}

// Lets positioners and layouts place what was just built: they do it before the next frame.
inline void waitForFrame(QQuickWindow* window)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(swapped.wait(2000));
}

inline void click(QQuickWindow* window, QQuickItem* item)
{
    QVERIFY(item);
    waitForFrame(window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// The page the shell shows as its body.
inline QQuickItem* body(const ViewHarness& ui)
{
    auto* loader = ui.find("drawerBody");
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

inline QString text(const ViewHarness& ui, const QString& objectName)
{
    auto* item = ui.find<QObject>(objectName);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

} // namespace ShellHelpers
