/*
 * Drives the dashboard: a greeting built once from the current user, six tiles, and the bottom-bar
 * and floating-button actions. Each action maps a ShellScreens target to a screen and pushes it
 * onto the navigator. The one tile without a target opens the driver app's store page through the
 * URL launcher instead.
 */
#include "shell/HomePageState.h"

#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "app/UrlLauncher.h"
#include "components/text_forms.h"
#include "session/Utils.h"

#include <QVariantMap>

using ShellScreens::Target;

HomePageState::HomePageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_name(displayName(Utils::_parent.fname.value_or(QString()), Utils::_parent.lname.value_or(QString())))
{
}

const QList<HomePageState::Tile>& HomePageState::tiles()
{
    // A function-local static: it is built on first use and shared by every page, and its order is
    // the index that openTile receives.
    static const QList<Tile> list {
        { QStringLiteral("qrc:/assets/todo.png"), tr("Maliyet"), Target::Cost },
        { QStringLiteral("qrc:/assets/ogrenci.png"), tr("Profilim"), Target::Profile },
        { QStringLiteral("qrc:/assets/calendar.png"), tr("Yakıt Hesap"), Target::FuelConsumption },
        { QStringLiteral("qrc:/assets/clock.png"), tr("Sınır Değer"), Target::LimitValue },
        { QStringLiteral("qrc:/assets/note.png"), tr("İlanlar"), Target::AdsBoard },
        { QStringLiteral("qrc:/assets/drivePin.png"), tr("Dorumak"), std::nullopt },
    };
    return list;
}

QString HomePageState::displayName(const QString& fname, const QString& lname)
{
    return fname + QLatin1Char(' ') + TextForms::upper(lname);
}

QVariantList HomePageState::tileList() const
{
    QVariantList list;
    for (const Tile& tile : tiles())
        list.append(QVariantMap { { QStringLiteral("image"), tile.image }, { QStringLiteral("label"), tile.label } });
    return list;
}

void HomePageState::openTile(int index)
{
    // A negative or too large index from QML is ignored.
    if (index < 0 || index >= tiles().size())
        return;
    // A tile with a target pushes its screen with the standard transition.
    if (const auto target = tiles().at(index).opens) {
        open(*target, Navigator::Standard);
        return;
    }
    // The driver app lives in the app stores; the dashboard stays where it is.
    UrlLauncher::open(ShellScreens::storePage(m_services.settings->driverAndroidId), m_services.messageBar);
}

void HomePageState::open(ShellScreens::Target target, Navigator::Transition transition)
{
    const auto screen = ShellScreens::screenFor(target);
    // The screen's initial properties are passed along; screenFor gives empty ones for every
    // target.
    m_services.navigator->push(screen.name, transition, screen.properties);
}

// The list and calculator icons fade their screens in, while the floating button uses the standard
// transition.
void HomePageState::openIlanlar() { open(Target::AdsBoard, Navigator::Fade); }

void HomePageState::openCalculator() { open(Target::Calculator, Navigator::Fade); }

void HomePageState::openIlanGonder() { open(Target::PostAd, Navigator::Standard); }
