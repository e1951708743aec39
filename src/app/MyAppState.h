#pragma once

#include "app/Services.h"

#include "session/Utils.h"

#include <QFuture>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

class KeyValueStore;

// The splash screen: one second after it first shows, it opens the login screen or, for a
// stored user, the main shell.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool routed READ routed NOTIFY routedChanged)
public:
    explicit MyAppState(QObject* parent = nullptr)
        : MyAppState(Services::ofApp(), parent)
    {
    }
    MyAppState(const Services& services, QObject* parent);

    // Starts the one-shot start-up timer; later calls (a rebuild) do nothing.
    Q_INVOKABLE void startTimer();
    QFuture<void> navigationPage();

    bool routed() const { return m_routed; }
    const QTimer& timer() const { return m_timer; }

Q_SIGNALS:
    void routedChanged();

private:
    Services m_services;
    KeyValueStore* m_store;
    Utils m_utils;
    QTimer m_timer;
    bool m_timerStarted = false;
    bool m_routed = false;
};
