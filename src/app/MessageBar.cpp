/*
 * Gives QML the MessageBar that the composition root registered with serveToQml, instead of one
 * the engine would make itself.
 */
#include "app/MessageBar.h"

#include <QPointer>

namespace {
// QPointer turns null if the bar is destroyed, so create() would then assert.
QPointer<MessageBar> s_servedToQml;
}

void MessageBar::serveToQml(MessageBar* bar) { s_servedToQml = bar; }

MessageBar* MessageBar::create(QQmlEngine*, QJSEngine*)
{
    MessageBar* bar = s_servedToQml.data();
    Q_ASSERT_X(bar, "MessageBar::create", "no MessageBar was served to QML");
    // CppOwnership stops the JS garbage collector from deleting the bar.
    QJSEngine::setObjectOwnership(bar, QJSEngine::CppOwnership);
    return bar;
}
