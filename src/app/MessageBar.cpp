#include "app/MessageBar.h"

#include "app/App.h"

MessageBar* MessageBar::create(QQmlEngine*, QJSEngine*)
{
    MessageBar* bar = App::instance()->messageBar();
    QJSEngine::setObjectOwnership(bar, QJSEngine::CppOwnership);
    return bar;
}
