/*
 * Starts the real window through Startup::prepareEngine and Main.qml, then checks which screen the
 * stack shows. With no stored user it shows the splash and then the login page. When an earlier
 * store wrote a parent under the same service, it shows the home shell. Each test builds its own
 * App with a new random service name, so values stored by other tests or runs are not read. init
 * clears the current user before every test.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Startup.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "support/screenshot.h"
#include "support/view_harness.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The whole window: splash first, then the screen the stored session leads to.
class TestStartupViews : public QObject {
    Q_OBJECT

    static QString freshService() { return "Kalvena-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

    static QQuickWindow* load(QQmlApplicationEngine& engine)
    {
        Startup::prepareEngine(engine);
        engine.load(QUrl("qrc:/Kalvena/app/Main.qml"));
        // No root object means Main.qml did not load; returning null lets the caller's QVERIFY
        // fail instead of dereferencing it.
        if (engine.rootObjects().isEmpty())
            return nullptr;
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        // The activation wait's result is dropped; only splashThenLogin goes on to check that the
        // window is exposed.
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window);
        return window;
    }

    static QString currentScreen(QQuickWindow* window)
    {
        auto* stack = window->findChild<QQuickItem*>("stack");
        // Gives an empty name when the stack or its current item is missing, so the QTRY
        // comparisons keep polling instead of crashing.
        auto* current = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
        return current ? current->objectName() : QString();
    }

private Q_SLOTS:
    void init() { Utils::clearCurrentUser(); }

    void splashThenLogin()
    {
        App app(Settings::compiledIn(), freshService());
        QQmlApplicationEngine engine;
        QQuickWindow* window = load(engine);
        QVERIFY(window);
        QCOMPARE(window->width(), 412);
        QCOMPARE(window->height(), 915);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(currentScreen(window), QStringLiteral("splash"));
        // The logo is the splash page's first child item; its size and loaded status are checked
        // before the screenshot is taken.
        auto* logo = window->findChild<QQuickItem*>("splash")->childItems().constFirst();
        QCOMPARE(logo->width(), 291.5);
        QCOMPARE(logo->height(), 292.0);
        QTRY_VERIFY(logo->property("status").toInt() == 1); // Image.Ready
        QVERIFY(saveScreenshot(window, "splash"));

        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(window), QStringLiteral("loginPage"), 5000);
        auto* login = window->findChild<QQuickItem*>("loginPage");
        QTRY_COMPARE_WITH_TIMEOUT(login->opacity(), 1.0, 3000); // the fade ends opaque
        // The back action does not return to the splash screen.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(currentScreen(window), QStringLiteral("loginPage"));
    }

    void storedUserGoesToShell()
    {
        const QString service = freshService();
        {
            KeyValueStore earlierRun(service);
            // The store stands for an earlier run and is destroyed before the App exists; its
            // write future is polled until finished so the record is there at start-up.
            const auto written = earlierRun.write("parent", Parent { "1", "Ali", "Kaya", "t" }.toJsonText());
            QTRY_VERIFY_WITH_TIMEOUT(written.isFinished(), 10000);
        }
        App app(Settings::compiledIn(), service);
        QQmlApplicationEngine engine;
        QQuickWindow* window = load(engine);
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(window), QStringLiteral("home"), 5000);
        QCOMPARE(Utils::_parent.fname, std::optional<QString>("Ali"));
        // The record is removed and waited for, so the service holds no parent once the test ends.
        const auto removed = app.sessionStore()->remove("parent");
        QTRY_VERIFY_WITH_TIMEOUT(removed.isFinished(), 10000);
    }

    void messageBarsShowOneAfterAnother()
    {
        ViewHarness ui;
        QVERIFY(ui.window);
        // Both messages are shown at once: the first is on screen, the second follows within six
        // seconds, then the bar hides.
        ui.app.messageBar()->show("Birinci");
        ui.app.messageBar()->show("İkinci");
        auto* bar = ui.find("messageBar");
        auto* text = ui.find("messageBarText");
        QVERIFY(bar && text);
        QVERIFY(bar->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("Birinci"));
        QVERIFY(bar->y() + bar->height() == ui.window->height()); // at the bottom edge
        QVERIFY(ui.screenshot("message-bar"));
        QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), QStringLiteral("İkinci"), 6000);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 6000);
    }
};

QTEST_MAIN(TestStartupViews)
#include "tst_startup_views.moc"
