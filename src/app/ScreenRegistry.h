#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Every screen and modal dialog that Navigator can open, by its QML type name. Each feature
// declares its own in the SCREENS of its feature.cmake; the build writes the table and the
// Screens:: constants (app/Screens.h) from them.
class ScreenRegistry {
public:
    struct Entry {
        QString name; // the QML type, e.g. AkaryakitPage
        QString folder; // the feature folder that holds it
    };

    static const QList<Entry>& table();
    static QStringList names();
    // The QML file of a registered screen; an empty URL for a name nobody registered.
    static QUrl url(const QString& name);
};
