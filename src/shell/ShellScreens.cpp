/*
 * Maps each shell target to the registered screen it opens, and builds the browser link to an
 * Android app's store page. Every target gets empty initial properties.
 */
#include "shell/ShellScreens.h"
#include "app/Screens.h"

#include <QUrlQuery>

namespace ShellScreens {

Screen screenFor(Target target)
{
    switch (target) {
    case Target::Dashboard:
        return { Screens::HomePage, {} };
    case Target::Tenders:
        return { Screens::IhalelerPage, {} };
    case Target::FuelPrices:
        return { Screens::AkaryakitPage, {} };
    case Target::Vehicles:
        return { Screens::AraclarimListPage, {} };
    case Target::Agenda:
        return { Screens::AjandamListPage, {} };
    case Target::MyAds:
        return { Screens::IlanlarimListPage, {} };
    case Target::News:
        return { Screens::HaberAnaPage, {} };
    case Target::About:
        return { Screens::About, {} };
    case Target::DueDates:
        return { Screens::YaklasanTarihlerPage, {} };
    case Target::Cost:
        return { Screens::HesaplamaPage, {} };
    case Target::Profile:
        return { Screens::ProfilePage, {} };
    case Target::FuelConsumption:
        return { Screens::YakitHesaplamaPage, {} };
    case Target::LimitValue:
        return { Screens::DynamicFieldsPage, {} };
    case Target::AdsBoard:
        return { Screens::IlanPage, {} };
    case Target::Calculator:
        return { Screens::CalculatorPage, {} };
    case Target::PostAd:
        return { Screens::IlanGonderPage, {} };
    }
    // Each of the sixteen targets returns inside the switch, so control gets here only with a
    // value outside the enum.
    Q_UNREACHABLE();
}

QUrl storePage(const QString& androidId)
{
    QUrl url(QStringLiteral("https://play.google.com/store/apps/details"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), androidId);
    url.setQuery(query);
    return url;
}

} // namespace ShellScreens
