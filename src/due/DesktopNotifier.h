#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// Reminders on the desktop: on Linux through the notification service of the session bus
// (org.freedesktop.Notifications), each with an action "Aç"; on Windows through the tray icon's
// balloon. Without a service nothing is shown and nothing fails.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // Shows one reminder; `itemKey` comes back through opened() when the user picks "Aç".
    // Completes `shown` (when given) with whether the service took it.
    void notify(const QString& itemKey, const QString& summary, const QString& body,
        std::function<void(bool)> shown = {});

    static constexpr auto openAction = "open";

    // Reminders of this process that the service still shows (Linux; none on Windows).
    int onScreen() const { return int(m_items.size()); }

Q_SIGNALS:
    // "Aç" was picked on the reminder of this item.
    void opened(const QString& itemKey);
    // The service took one of this process's reminders off the screen.
    void closed();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QHash<uint, QString> m_items; // notification id -> item key, while it is on screen
    struct Tray;
    Tray* m_tray = nullptr;
};
