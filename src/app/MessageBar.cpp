#include "MessageBar.h"

#include "App.h"

MessageBar* MessageBar::create(QQmlEngine*, QJSEngine*)
{
    MessageBar* bar = App::instance()->messageBar();
    QJSEngine::setObjectOwnership(bar, QJSEngine::CppOwnership);
    return bar;
}
