#include "support/view_harness.h"

#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Startup.h"
#include "support/screenshot.h"

#include <QRegularExpression>
#include <QTest>
#include <QUuid>

ViewHarness::ViewHarness(Settings settings)
    : app(std::move(settings), freshKeyStoreService())
{
    // A QML warning (a failed binding, a type error, a binding loop, a component that did not
    // load) fails the test that printed it. A test that expects one says so with ignoreMessage.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(R"(\.(qml|js):\d+|^QQml|^QML |^Cannot show )")));
    QObject::connect(app.messageBar(), &MessageBar::shown, &app, [this](const QString& text) { messages << text; });
    Startup::prepareEngine(engine);
    engine.setInitialProperties({ { QStringLiteral("showSplash"), false } });
    engine.load(QUrl(QStringLiteral("qrc:/Kalvena/app/Main.qml")));
    if (!engine.rootObjects().isEmpty())
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (window) {
        // Key shortcuts act on the active window only; a real X server activates on request.
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window);
    }
}

ViewHarness::~ViewHarness() = default;

QString ViewHarness::freshKeyStoreService()
{
    return QStringLiteral("Kalvena-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QQuickItem* ViewHarness::currentScreen() const
{
    auto* stack = find("stack");
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

QString ViewHarness::currentScreenName() const
{
    const QQuickItem* top = currentScreen();
    return top ? top->objectName() : QString();
}

int ViewHarness::depth() const
{
    auto* stack = find("stack");
    return stack ? stack->property("depth").toInt() : 0;
}

bool ViewHarness::waitForScreen(const QString& objectName, int timeoutMs) const
{
    auto* stack = find("stack");
    return stack
        && QTest::qWaitFor(
            [&] {
                const QQuickItem* top = currentScreen();
                return top && top->objectName() == objectName && !stack->property("busy").toBool()
                    && top->opacity() == 1.0;
            },
            timeoutMs);
}

QQuickItem* ViewHarness::show(const QString& screen, const QVariantMap& properties)
{
    app.navigator()->push(screen, Navigator::Standard, properties);
    auto* stack = find("stack");
    if (!stack || !QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 5000))
        return nullptr;
    return currentScreen();
}

bool ViewHarness::screenshot(const QString& name) const { return window && saveScreenshot(window, name); }
