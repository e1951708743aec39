#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

// Where the shell's drawer entries and the dashboard's buttons lead, kept in one place.
namespace ShellScreens {

enum class Target {
    Dashboard,
    Tenders,
    FuelPrices,
    Vehicles,
    Agenda,
    MyAds,
    News,
    About,
    DueDates,
    Cost,
    Profile,
    FuelConsumption,
    LimitValue,
    AdsBoard,
    Calculator,
    PostAd,
};

struct Screen {
    QString name; // a registered screen (Screens::)
    QVariantMap properties; // initial properties of the new screen
};

Screen screenFor(Target target);

// The store page of an app by its Android package, opened in the browser: a desktop has no app
// store to hand the package to.
QUrl storePage(const QString& androidId);

} // namespace ShellScreens
