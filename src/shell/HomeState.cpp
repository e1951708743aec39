/*
 * Backs the main shell: the drawer entries, the selected one, its title, and logout. Selecting an
 * entry updates the index and title, stores it in the window placement when there is one, and
 * emits selectionChanged; QML then asks _getDrawerItemWidget for that entry's screen. Logout
 * confirms through the navigator, then removes the stored user, forgets that user's kept answers,
 * clears the current user and shows the login screen.
 */
#include "shell/HomeState.h"
#include "app/Screens.h"

#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "session/Utils.h"
#include "store/LocalStore.h"

using ShellScreens::Target;

HomeState::HomeState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_title(drawerItems().constFirst().title)
    , m_storage(m_services.sessionStore)
{
    // The app's first shell comes back on the entry it was left on.
    if (m_services.placement) {
        // Only an entry from 1 to 8 is restored; 0 or any other value keeps the dashboard
        // selected.
        const int entry = m_services.placement->takeDrawerEntry();
        if (entry > 0 && entry < drawerItems().size()) {
            m_selectedDrawerIndex = entry;
            m_title = drawerItems().at(entry).title;
        }
        // A fresh shell after a write shows the dashboard: that is then the entry left on.
        m_services.placement->rememberDrawerEntry(m_selectedDrawerIndex);
    }
}

const QList<DrawerItem>& HomeState::drawerItems()
{
    static const QList<DrawerItem> items {
        { tr("Anasayfa"), QStringLiteral("home"), Target::Dashboard },
        { tr("İhaleler"), QStringLiteral("bar_chart"), Target::Tenders },
        { tr("Akaryakıt"), QStringLiteral("local_fire_department"), Target::FuelPrices },
        { tr("Araclarım"), QStringLiteral("bus_alert"), Target::Vehicles },
        { tr("Ajandam"), QStringLiteral("calendar_today"), Target::Agenda },
        { tr("İlanlarim"), QStringLiteral("article"), Target::MyAds },
        { tr("Haber/Duyuru"), QStringLiteral("feed"), Target::News },
        { tr("Hakkında"), QStringLiteral("info_outline"), Target::About },
        { tr("Yaklaşan Tarihler"), QStringLiteral("event_note"), Target::DueDates },
    };
    return items;
}

QVariantList HomeState::drawerItemList() const
{
    QVariantList list;
    for (const DrawerItem& item : drawerItems())
        list.append(QVariant::fromValue(item));
    return list;
}

void HomeState::_onSelectItem(int index)
{
    // Choosing the entry already selected emits no selectionChanged, but the drawer is still asked
    // to close.
    if (index >= 0 && index < drawerItems().size() && index != m_selectedDrawerIndex) {
        m_selectedDrawerIndex = index;
        m_title = drawerItems().at(index).title;
        if (m_services.placement)
            m_services.placement->rememberDrawerEntry(index);
        Q_EMIT selectionChanged();
    }
    Q_EMIT drawerCloseRequested();
}

void HomeState::openDueBoard()
{
    // The loop does not stop at a match: _onSelectItem runs for each DueDates entry, and the list
    // has one, at index 8.
    for (int i = 0; i < drawerItems().size(); ++i) {
        if (drawerItems().at(i).page == Target::DueDates)
            _onSelectItem(i);
    }
}

QVariantMap HomeState::_getDrawerItemWidget(int index) const
{
    if (index < 0 || index >= drawerItems().size())
        return { { QStringLiteral("text"), QStringLiteral("Error") } };
    const auto screen = ShellScreens::screenFor(drawerItems().at(index).page);
    return {
        { QStringLiteral("screen"), screen.name },
        { QStringLiteral("url"), Navigator::screenUrl(screen.name) },
        { QStringLiteral("properties"), screen.properties },
    };
}

void HomeState::logout()
{
    m_services.navigator
        ->confirm(tr("Onayla"), tr("Çıkış Yapmak İstediğinize Eminmisiniz?"),
            tr("Hayır"), tr("Evet"))
        .then(this, [this](bool yes) {
            // On a no, nothing changes and the user stays signed in.
            if (!yes)
                return;
            m_storage.deleteSecureData(); // not waited for: the login screen shows at once
            // The user id is read before clearCurrentUser empties it; with no store or no id, the
            // kept answers stay in place.
            if (m_services.store && Utils::_parent.userId)
                m_services.store->forgetUser(*Utils::_parent.userId);
            Utils::clearCurrentUser();
            m_services.navigator->replaceAll(Screens::LoginPage, Navigator::Fade);
        });
}
