#pragma once

#include "app/Services.h"
#include "app/Settings.h"
#include "network/tls_config.h"
#include "session/storage.h"

#include <QObject>

#include <memory>

class BlogClient;
class DesktopNotifier;
class DueReminder;
class MessageBar;
class MobileApi;
class PushTokenSource;
class WindowPlacement;
class QNetworkAccessManager;
class Navigator;
class QQmlNetworkAccessManagerFactory;

// Composition root: the one place where settings, the session store, navigation and the
// services are made. One instance per process (tests make their own).
class App : public QObject {
    Q_OBJECT
public:
    // An empty keyStoreService keeps the session in memory only (tests). The app itself opens the
    // session store once its first frame is shown (KeyValueStore::Opening::WhenAsked).
    explicit App(Settings settings, const QString& keyStoreService = QStringLiteral("Kalvena"),
        QObject* parent = nullptr, KeyValueStore::Opening storeOpening = KeyValueStore::Opening::AtOnce);
    ~App() override;

    static App* instance();

    const Settings& settings() const { return m_settings; }
    KeyValueStore* sessionStore() const { return m_sessionStore; }
    Navigator* navigator() const { return m_navigator; }
    MessageBar* messageBar() const { return m_messageBar; }
    QNetworkAccessManager* network() const { return m_network; }
    // Certificate checks always on; KALVENA_EXTRA_CA adds trusted CAs for development and tests.
    const SharedTls& tls() const { return m_tls; }
    MobileApi* mobileApi() const { return m_mobileApi; }
    BlogClient* blogClient() const { return m_blogClient; }
    // The network of the QML engines (remote images): TLS as above, a disk cache.
    QQmlNetworkAccessManagerFactory* imageNetwork() const { return m_imageNetwork.get(); }
    const PushTokenSource& pushTokens() const { return *m_pushTokens; }
    void setPushTokens(std::unique_ptr<PushTokenSource> source);
    // Keeps the last answer of every list in the SQLite file at `path` from now on (the app's own
    // data folder in the app; tests that look at it give a file of their own, the others none).
    void useLocalStore(const QString& path);
    LocalStore* localStore() const { return m_localStore; }
    // Due-date reminders, given once the local store (their ledger) is in use; "Aç" on one of
    // them comes through the notifier's opened().
    DueReminder* reminders() const { return m_reminders; }
    DesktopNotifier* notifier() const { return m_notifier; }
    // The app keeps its window and last drawer entry for the next start; tests leave it unset, so
    // their windows open as Main.qml makes them.
    void setPlacement(WindowPlacement* placement) { m_placement = placement; }
    // What the state classes of the screens get from this app.
    Services services() const;

private:
    Settings m_settings;
    KeyValueStore* m_sessionStore;
    Navigator* m_navigator;
    MessageBar* m_messageBar;
    QNetworkAccessManager* m_network;
    SharedTls m_tls;
    MobileApi* m_mobileApi;
    BlogClient* m_blogClient;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_imageNetwork;
    std::unique_ptr<PushTokenSource> m_pushTokens;
    LocalStore* m_localStore = nullptr;
    DesktopNotifier* m_notifier = nullptr;
    DueReminder* m_reminders = nullptr;
    WindowPlacement* m_placement = nullptr;
};
