/*
 * Builds and owns the application's shared objects and hands them to screens as a Services bundle.
 * The App registers itself as the process-wide instance that Services::ofApp reads, so it must
 * exist before any state object that is built without explicit services. The local store and the
 * reminders are created only by useLocalStore. ownedBy gives each screen its own binding of the
 * network clients.
 */
#include "app/App.h"

#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "due/DesktopNotifier.h"
#include "due/DueReminder.h"
#include "network/BlogClient.h"
#include "network/ImageNetworkFactory.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "session/push_token.h"
#include "session/storage.h"
#include "store/LocalStore.h"

#include <QNetworkAccessManager>

namespace {
App* s_instance = nullptr;

}

// An empty key-store service name keeps the session in memory only; MobileApi, BlogClient and the
// image factory share one TLS configuration.
App::App(Settings settings, const QString& keyStoreService, QObject* parent, KeyValueStore::Opening storeOpening)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_sessionStore(new KeyValueStore(keyStoreService, { QStringLiteral("parent") }, this,
          keyStoreService.isEmpty() ? KeyValueStore::Backing::MemoryOnly : KeyValueStore::Backing::OsKeyStore,
          storeOpening))
    , m_navigator(new Navigator(this))
    , m_messageBar(new MessageBar(this))
    , m_network(new QNetworkAccessManager(this))
    , m_tls(std::make_shared<const TlsConfig>(m_settings.extraCaFile))
    , m_mobileApi(new MobileApi(m_network, m_settings.apiBaseUrl, m_tls, m_settings.transferTimeoutMs, this))
    , m_blogClient(new BlogClient(m_network, m_settings.webHost, m_tls, this))
    , m_imageNetwork(std::make_unique<ImageNetworkFactory>(m_tls))
    , m_pushTokens(std::make_unique<NoPushTokens>())
{
    // A second App while one exists trips this assertion; the destructor clears the slot only if
    // it still points to this App.
    Q_ASSERT(!s_instance);
    s_instance = this;
    m_blogClient->setTransferTimeout(std::chrono::milliseconds(m_settings.transferTimeoutMs));
    // The QML singletons are these two; neither looks for the app itself.
    Navigator::serveToQml(m_navigator);
    MessageBar::serveToQml(m_messageBar);
}

App::~App()
{
    if (s_instance == this)
        s_instance = nullptr;
}

App* App::instance() { return s_instance; }

void App::setPushTokens(std::unique_ptr<PushTokenSource> source) { m_pushTokens = std::move(source); }

void App::useLocalStore(const QString& path)
{
    // The reminders go before the store they were built on; a repeated call replaces both and
    // keeps the notifier.
    delete m_reminders;
    delete m_localStore;
    m_localStore = new LocalStore(path, this);
    // The user id is read on each call, so kept lists follow whichever session is in effect at
    // that moment.
    m_mobileApi->keepListAnswersIn(m_localStore, [] { return Utils::_parent.userId.value_or(QString()); });
    // The reminders' ledger lives in the same file.
    if (!m_notifier)
        m_notifier = new DesktopNotifier(this);
    m_reminders = new DueReminder(m_localStore, m_notifier, this);
}

Services App::services() const
{
    return { &m_settings, m_mobileApi, m_navigator, m_messageBar, m_sessionStore, m_pushTokens.get(), m_blogClient,
        m_localStore, m_reminders, m_placement };
}

Services Services::ofApp()
{
    Q_ASSERT(App::instance());
    return App::instance()->services();
}

Services Services::ownedBy(QObject* owner) const
{
    Services owned = *this;
    // Only api and blog are rebound to the owner; every other member stays shared, and null ones
    // stay null.
    if (api)
        owned.api = api->boundTo(owner);
    if (blog)
        owned.blog = blog->boundTo(owner);
    return owned;
}
