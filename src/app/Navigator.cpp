#include "Navigator.h"

#include "App.h"

Navigator* Navigator::create(QQmlEngine*, QJSEngine*)
{
    Navigator* nav = App::instance()->navigator();
    QJSEngine::setObjectOwnership(nav, QJSEngine::CppOwnership);
    return nav;
}

QUrl Navigator::screenUrl(const QString& screen)
{
    return QUrl(QStringLiteral("qrc:/Kalvena/pages/%1.qml").arg(screen));
}

void Navigator::push(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT pushRequested(screenUrl(screen), transition, properties);
}

void Navigator::replaceAll(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT replaceAllRequested(screenUrl(screen), transition, properties);
}

void Navigator::replaceTop(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT replaceTopRequested(screenUrl(screen), transition, properties);
}

void Navigator::back() { Q_EMIT backRequested(); }
