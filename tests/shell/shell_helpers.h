/*
 * Thin wrappers that the shell tests use to find items by object name, to click an item under
 * QVERIFY, and to read the page held by the shell's drawerBody loader or an item's text.
 */
#pragma once

#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace ShellHelpers {

inline QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return ViewHelpers::findItem(root, objectName);
}

inline QQuickItem* findItem(const ViewHarness& ui, const QString& objectName)
{
    return ViewHelpers::findItem(ui.window, objectName);
}

// QVERIFY here returns only from this helper; the calling test goes on, but the failure is already
// recorded.
inline void click(QQuickWindow* window, QQuickItem* item) { QVERIFY(ViewHelpers::click(window, item)); }

// The page the shell shows as its body.
inline QQuickItem* body(const ViewHarness& ui)
{
    auto* loader = ui.find("drawerBody");
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

inline QString text(const ViewHarness& ui, const QString& objectName)
{
    auto* item = ui.find<QObject>(objectName);
    // A missing item gives a placeholder that names it, so a failed QCOMPARE shows which item was
    // absent instead of an empty string.
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

} // namespace ShellHelpers
