/*
 * Builds the about page's four contact cards from the app settings and runs a card's action when
 * the page taps it. Three cards show a text in the message bar; the fourth opens the app's store
 * page in the browser through the URL launcher. infoCardList hands QML only each card's text and
 * icon, leaving the actions out.
 */
#include "shell/AboutState.h"

#include "app/MessageBar.h"
#include "app/Settings.h"
#include "app/UrlLauncher.h"
#include "shell/ShellScreens.h"

#include <QVariantMap>

AboutState::AboutState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    const Settings& settings = *m_services.settings;
    const QString email = settings.supportEmail;
    const QString host = webHostName(settings.webHost);
    const QString androidId = settings.androidId;
    auto* bar = m_services.messageBar;
    // message makes an action that holds the bar and the text by value, so each card keeps its own
    // text after the constructor returns.
    auto message = [bar](const QString& text) { return [bar, text] { bar->show(text); }; };

    m_cards = {
        { tr("+Web üzerinden iletişim"), QStringLiteral("phone"),
            message(tr("Web sitesi üzerinden iletişime gecebilirsiniz")) },
        { email, QStringLiteral("email"),
            message(tr("İletişim için %1 adresini kullanabilirsiniz").arg(email)) },
        { QStringLiteral("www.") + host, QStringLiteral("public"),
            message(tr("Web sitemiz:") + host + QLatin1Char(' ')) },
        { tr("Kalvenaya Oy Ver"), QStringLiteral("star"),
            [androidId, bar] { UrlLauncher::open(ShellScreens::storePage(androidId), bar); } },
    };
}

QString AboutState::webHostName(const QUrl& webHost)
{
    QString host = webHost.host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

QVariantList AboutState::infoCardList() const
{
    QVariantList list;
    for (const InfoCard& card : m_cards)
        list.append(QVariantMap { { QStringLiteral("text"), card.text }, { QStringLiteral("icon"), card.icon } });
    return list;
}

void AboutState::tapCard(int index)
{
    // An index outside the list is ignored.
    if (index >= 0 && index < m_cards.size() && m_cards.at(index).action)
        m_cards.at(index).action();
}
