#pragma once

#include "shell/ShellScreens.h"

#include <QObject>
#include <QString>

// One entry of the shell's drawer.
struct DrawerItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT) // Material Icons ligature
public:
    QString title;
    QString icon;
    ShellScreens::Target page = ShellScreens::Target::Dashboard;
};
Q_DECLARE_METATYPE(DrawerItem)
