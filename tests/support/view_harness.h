#pragma once

#include "app/App.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

// The app's real window for view tests: an App with a fresh key store name, Main.qml loaded
// on a blank first screen (no splash routing), and every message bar text recorded. A QML warning
// printed during the test function that made it fails that test.
class ViewHarness {
public:
    explicit ViewHarness(Settings settings = Settings::compiledIn());
    ~ViewHarness();

    App app;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QStringList messages; // message bar texts in the order shown

    // Pushes a screen by name with the standard transition and waits until it is the settled
    // top screen; nullptr when it did not show.
    QQuickItem* show(const QString& screen, const QVariantMap& properties = {});
    QQuickItem* currentScreen() const;
    QString currentScreenName() const;
    int depth() const;
    template <typename T = QQuickItem> T* find(const QString& objectName) const
    {
        return window ? window->findChild<T*>(objectName) : nullptr;
    }
    // Waits until the top screen has this objectName and is fully shown.
    bool waitForScreen(const QString& objectName, int timeoutMs = 5000) const;
    bool screenshot(const QString& name) const;

    static QString freshKeyStoreService();
};
