#include "App.h"

#include "MessageBar.h"
#include "Navigator.h"
#include "services/storage.h"

namespace {
App* s_instance = nullptr;
}

App::App(Settings settings, const QString& keyStoreService, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_sessionStore(new KeyValueStore(keyStoreService, { QStringLiteral("parent") }, this))
    , m_navigator(new Navigator(this))
    , m_messageBar(new MessageBar(this))
{
    Q_ASSERT(!s_instance);
    s_instance = this;
}

App::~App()
{
    if (s_instance == this)
        s_instance = nullptr;
}

App* App::instance() { return s_instance; }
