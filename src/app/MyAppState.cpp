/*
 * Routes the splash screen once: startTimer arms a one-second single-shot timer, whose timeout
 * calls navigationPage. That waits for the session store to load and then pushes either the login
 * screen or Home with a fade.
 */
#include "app/MyAppState.h"
#include "app/Screens.h"

#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "session/storage.h"

MyAppState::MyAppState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_store(m_services.sessionStore)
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
    // With `this` as context, the continuation runs on this object's thread and is dropped if this
    // object is destroyed first.
    return m_store->loaded().then(this, [this] {
        // Keeps a second call, direct or from the timer, from pushing a second screen.
        if (m_routed)
            return;
        QString next = Screens::LoginPage;
        // A stored "parent" counts only if it decodes. If it throws DecodeError, `next` stays
        // LoginPage.
        if (m_store->value(QStringLiteral("parent"))) {
            try {
                m_utils.getJsonToParent();
                next = Screens::Home;
            } catch (const DecodeError&) {
                // A stored value that is not a user record: sign in again.
            }
        }
        m_routed = true;
        m_services.navigator->push(next, Navigator::Fade);
        Q_EMIT routedChanged();
    });
}
