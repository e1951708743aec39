/*
 * Looks screens up by name in the table the build writes.
 */
#include "app/ScreenRegistry.h"

QStringList ScreenRegistry::names()
{
    QStringList list;
    for (const Entry& entry : table())
        list.append(entry.name);
    return list;
}

QUrl ScreenRegistry::url(const QString& name)
{
    for (const Entry& entry : table()) {
        if (entry.name == name)
            return QUrl(QStringLiteral("qrc:/Kalvena/%1/%2.qml").arg(entry.folder, entry.name));
    }
    return {};
}
