/*
 * Shows reminders on the desktop and reports when one is opened or closed. On Windows one tray
 * icon shows balloons and remembers only the last item's key, so a balloon click opens the most
 * recent reminder. Elsewhere each reminder is a Notify call on the session bus. The returned
 * notification id is mapped to the item key; ActionInvoked looks the key up, and
 * NotificationClosed removes it.
 */
#include "due/DesktopNotifier.h"

#include <QCoreApplication>

#if defined(Q_OS_WIN)
#include <QApplication>
#include <QSystemTrayIcon>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

#if !defined(Q_OS_WIN)
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
#endif

} // namespace

#if defined(Q_OS_WIN)
// The tray icon lives as long as the notifier; its balloon has no action, a click on it opens.
struct DesktopNotifier::Tray {
    QSystemTrayIcon icon;
    QString lastItem;
};
#else
struct DesktopNotifier::Tray { };
#endif

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent)
{
#if defined(Q_OS_WIN)
    // The tray needs a widgets application; under a plain core or GUI application no tray is made
    // and every notify reports false.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_tray = new Tray;
        m_tray->icon.setIcon(QApplication::windowIcon());
        m_tray->icon.show();
        connect(&m_tray->icon, &QSystemTrayIcon::messageClicked, this, [this] {
            if (!m_tray->lastItem.isEmpty())
                Q_EMIT opened(m_tray->lastItem);
        });
    }
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus signals arrive through old-style slot strings, so onActionInvoked and onClosed must
    // stay slots with exactly these argument types.
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
#endif
}

DesktopNotifier::~DesktopNotifier() { delete m_tray; }

void DesktopNotifier::notify(
    const QString& itemKey, const QString& summary, const QString& body, std::function<void(bool)> shown)
{
#if defined(Q_OS_WIN)
    const bool ok = m_tray != nullptr;
    if (ok) {
        m_tray->lastItem = itemKey;
        m_tray->icon.showMessage(summary, body);
    }
    if (shown)
        shown(ok);
#else
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("kalvena"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // Arguments in the order the notification spec fixes: application name, replaces-id 0 for a
    // new notification, icon, summary, body, actions as key/label pairs, hints, and timeout -1 for
    // the server's default.
    call << QStringLiteral("Kalvena") << uint(0) << QStringLiteral("kalvena") << summary << body
         << QStringList { QString::fromLatin1(openAction), tr("Aç") } << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, itemKey, shown = std::move(shown)](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<uint> reply = *w;
            w->deleteLater();
            const bool ok = !reply.isError();
            // Only ids the service accepted are stored, so onScreen counts confirmed reminders
            // that are not yet closed.
            if (ok)
                m_items.insert(reply.value(), itemKey);
            if (shown)
                shown(ok);
        });
#endif
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    const auto item = m_items.constFind(id);
    // Actions on ids this process did not send, or with another key, are ignored; an opened id
    // stays mapped until the service reports it closed.
    if (item == m_items.cend() || action != QLatin1String(openAction))
        return;
    Q_EMIT opened(*item);
}

void DesktopNotifier::onClosed(uint id, uint reason)
{
    // Any close reason ends the mapping; closed is emitted only for ids this process sent.
    Q_UNUSED(reason)
    if (m_items.remove(id))
        Q_EMIT closed();
}
