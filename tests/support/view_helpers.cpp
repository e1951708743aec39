#include "support/view_helpers.h"

#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace ViewHelpers {

namespace {
    QQuickItem* topmostAt(QQuickItem* item, QPointF scenePoint)
    {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0)
            return nullptr;
        const QList<QQuickItem*> children = item->childItems();
        // Children later in the list (or with a higher z) are drawn on top.
        QList<QQuickItem*> ordered = children;
        std::stable_sort(ordered.begin(), ordered.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
            if (QQuickItem* found = topmostAt(*it, scenePoint))
                return found;
        }
        // The popup overlay spans the window but takes clicks only through its children (the
        // popups and the dimmer of a modal one).
        if (item->inherits("QQuickOverlay"))
            return nullptr;
        const QPointF local = item->mapFromScene(scenePoint);
        if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local))
            return item;
        return nullptr;
    }

    bool isWithin(QQuickItem* item, QQuickItem* ancestor)
    {
        for (QQuickItem* i = item; i; i = i->parentItem()) {
            if (i == ancestor)
                return true;
        }
        return false;
    }
} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    QQuickItem* hidden = nullptr;
    QList<QQuickItem*> todo { root };
    while (!todo.isEmpty()) {
        QQuickItem* item = todo.takeFirst();
        if (item->objectName() == objectName) {
            if (item->isVisible())
                return item;
            if (!hidden)
                hidden = item;
        }
        todo += item->childItems();
    }
    return hidden;
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName)
{
    return window
        ? findItem(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(),
            objectName)
        : nullptr;
}

bool settle(QQuickWindow* window)
{
    return window && QTest::qWaitForWindowExposed(window) && QQuickTest::qWaitForPolish(window);
}

QQuickItem* itemAt(QQuickWindow* window, QPointF scenePoint)
{
    QQuickItem* root
        = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    return topmostAt(root, scenePoint);
}

bool click(QQuickWindow* window, QQuickItem* item)
{
    [&] {
        QVERIFY(window);
        QVERIFY2(item, "no item to click");
        QVERIFY(settle(window));
        // A stack view in a transition takes no input: wait for the ones the item sits in.
        // Nor does a popup that is still opening (it fades in from nothing).
        for (QQuickItem* a = item; a; a = a->parentItem()) {
            if (a->inherits("QQuickStackView"))
                QVERIFY(QTest::qWaitFor([a] { return !a->property("busy").toBool(); }, 10000));
            if (a->inherits("QQuickPopupItem") && a->parent())
                QVERIFY(QTest::qWaitFor([a] { return a->parent()->property("opened").toBool(); }, 10000));
        }
        QVERIFY(settle(window));
        QVERIFY2(item->isVisible() && item->isEnabled(), qPrintable(item->objectName() + " is hidden or disabled"));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QQuickItem* hit = itemAt(window, centre);
        // The receiver may be the item itself or a part of it (a button's content, a delegate).
        QVERIFY2(hit && (isWithin(hit, item) || isWithin(item, hit)),
            qPrintable(QStringLiteral("%1 is covered by %2")
                           .arg(item->objectName(),
                               hit ? QString::fromUtf8(hit->metaObject()->className()) + "/" + hit->objectName()
                                   : QStringLiteral("nothing"))));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }();
    return !QTest::currentTestFailed();
}

} // namespace ViewHelpers
