#pragma once

#include "Settings.h"

#include <QObject>

class KeyValueStore;
class MessageBar;
class Navigator;

// Composition root: the one place where settings, the session store, navigation and the
// services are made. One instance per process (tests make their own).
class App : public QObject {
    Q_OBJECT
public:
    explicit App(Settings settings, const QString& keyStoreService = QStringLiteral("Kalvena"),
        QObject* parent = nullptr);
    ~App() override;

    static App* instance();

    const Settings& settings() const { return m_settings; }
    KeyValueStore* sessionStore() const { return m_sessionStore; }
    Navigator* navigator() const { return m_navigator; }
    MessageBar* messageBar() const { return m_messageBar; }

private:
    Settings m_settings;
    KeyValueStore* m_sessionStore;
    Navigator* m_navigator;
    MessageBar* m_messageBar;
};
