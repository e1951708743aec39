#include "MyAppState.h"

#include "App.h"
#include "Navigator.h"
#include "services/storage.h"

MyAppState::MyAppState(QObject* parent)
    : QObject(parent)
    , m_store(App::instance()->sessionStore())
    , m_utils(m_store)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { navigationPage(); });
}

void MyAppState::startTimer()
{
    if (m_timerStarted)
        return;
    m_timerStarted = true;
    m_timer.start();
}

QFuture<void> MyAppState::navigationPage()
{
    return m_store->loaded().then(this, [this] {
        if (m_routed)
            return;
        QString next = QStringLiteral("LoginPage");
        if (m_store->value(QStringLiteral("parent"))) {
            try {
                m_utils.getJsonToParent();
                next = QStringLiteral("Home");
            } catch (const DecodeError&) {
                // A stored value that is not a user record: sign in again.
            }
        }
        m_routed = true;
        App::instance()->navigator()->push(next, Navigator::Fade);
        Q_EMIT routedChanged();
    });
}
