/*
 * Tests of app start-up: which screen the splash logic opens given what an earlier run left in the
 * key store, the splash timer firing once, Turkish toolkit texts, the icon font and stored user
 * waiting for the first frame, which links the launcher passes on, and locale choice. Each routing
 * case gets a key store service with a fresh random name, so no case sees another's stored user,
 * and init clears the current user before every case.
 */
#include "app/App.h"
#include "app/MyAppState.h"
#include "app/Navigator.h"
#include "app/Startup.h"
#include "session/Utils.h"
#include "session/storage.h"

#include "app/UrlLauncher.h"

#include "support/url_recorder.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <memory>

class TestStartup : public QObject {
    Q_OBJECT

    static QString freshService() { return "Kalvena-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

    // What an earlier run left in the key store.
    static void storeBeforeStart(const QString& service, const QString& value)
    {
        // The write completes asynchronously; waiting on its future makes sure the value is stored
        // before the App under test opens the same service.
        KeyValueStore store(service);
        const auto written = store.write("parent", value);
        QTRY_VERIFY_WITH_TIMEOUT(written.isFinished(), 10000);
    }

    // What one push carried, with the current user read at the moment of the push, so a case can
    // show the user was set before the shell opened.
    struct Routed {
        QUrl page;
        Navigator::Transition transition;
        Parent userWhenPushed;
    };

    // Starts the splash logic on a fresh App and returns the one screen it opened.
    static std::optional<Routed> route(const QString& service)
    {
        App app(Settings::compiledIn(), service);
        MyAppState splash;
        std::optional<Routed> routed;
        int pushes = 0;
        // The current user is copied inside the handler, so it reflects the state when the push
        // was requested, not after routing finished.
        connect(app.navigator(), &Navigator::pushRequested, &splash,
            [&](const QUrl& page, Navigator::Transition t, const QVariantMap&) {
                ++pushes;
                routed = Routed { page, t, Utils::_parent };
            });
        const auto done = splash.navigationPage();
        // QTRY macros return from the enclosing function on failure, so the wait sits in a void
        // lambda; a timeout ends only the lambda and the checks below then give no result.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 10000); }();
        // No push, more than one, or a splash that does not report itself routed all yield
        // nullopt, which makes the caller's QVERIFY fail.
        if (pushes != 1 || !splash.routed())
            return std::nullopt;
        waitForIdleStore(app.sessionStore());
        return routed;
    }

    static void waitForIdleStore(KeyValueStore* store)
    {
        // Nothing is pending after loading, but a clean key store for the next case matters.
        const auto cleared = store->remove("parent");
        QTRY_VERIFY_WITH_TIMEOUT(cleared.isFinished(), 10000);
    }

private Q_SLOTS:
    void init() { Utils::clearCurrentUser(); }

    void noStoredUserOpensLogin()
    {
        const auto r = route(freshService());
        QVERIFY(r);
        QCOMPARE(r->page, Navigator::screenUrl("LoginPage"));
        QCOMPARE(r->transition, Navigator::Fade);
        QCOMPARE(r->userWhenPushed, Parent {});
    }

    void storedUserIsCurrentBeforeShellOpens()
    {
        const QString service = freshService();
        const Parent user { "42", "Ayşe", "Yılmaz", "tok", {}, "ayse", "5324443322", {} };
        storeBeforeStart(service, user.toJsonText());
        const auto r = route(service);
        QVERIFY(r);
        QCOMPARE(r->page, Navigator::screenUrl("Home"));
        QCOMPARE(r->transition, Navigator::Fade);
        QCOMPARE(r->userWhenPushed, user);
    }

    void undecodableStoredValueOpensLogin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "{user";
        // user_id holds a number where a string is expected; decoding must reject the record
        // rather than coerce it.
        QTest::newRow("number where text belongs") << R"({"user_id":5,"token":"t"})";
        QTest::newRow("not an object") << R"(["a"])";
    }
    void undecodableStoredValueOpensLogin()
    {
        QFETCH(QString, stored);
        const QString service = freshService();
        storeBeforeStart(service, stored);
        const auto r = route(service);
        QVERIFY(r);
        QCOMPARE(r->page, Navigator::screenUrl("LoginPage"));
        QCOMPARE(r->userWhenPushed, Parent {});
    }

    void timerIsOneSecondAndFiresOnce()
    {
        App app(Settings::compiledIn(), freshService());
        MyAppState splash;
        QCOMPARE(splash.timer().interval(), 1000);
        QVERIFY(splash.timer().isSingleShot());
        QSignalSpy pushes(app.navigator(), &Navigator::pushRequested);
        splash.startTimer();
        splash.startTimer(); // a rebuild
        QVERIFY(splash.timer().isActive());
        // The timer was started twice; the count of one below shows the second start did not queue
        // another firing.
        QVERIFY(pushes.wait(5000));
        QVERIFY(!splash.timer().isActive()); // single shot: it cannot fire again
        splash.startTimer(); // a rebuild after routing starts nothing
        QVERIFY(!splash.timer().isActive());
        QCOMPARE(pushes.count(), 1);
        QVERIFY(splash.routed());
    }

    void applicationGetsTurkishToolkitTexts()
    {
        Startup::prepareApplication(*qGuiApp);
        Startup::installToolkitTranslations(*qGuiApp, QLocale(QLocale::Turkish));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
    }

    // What the splash screen does not need (the icon font, the stored user) comes once the
    // window's first frame is on screen, not before it.
    void iconFontAndStoredUserComeAfterTheFirstFrame()
    {
        // MemoryOnly with WhenAsked loads nothing until open() is called, so isLoaded stays false
        // until the after-first-frame callback runs.
        KeyValueStore store(
            QString(), { "parent" }, nullptr, KeyValueStore::Backing::MemoryOnly, KeyValueStore::Opening::WhenAsked);
        QQmlApplicationEngine engine;
        QQuickWindow* window = nullptr;
        connect(&engine, &QQmlApplicationEngine::objectCreated, this,
            [&](QObject* root) { window = qobject_cast<QQuickWindow*>(root); });
        // Atomic because frameSwapped is taken through a direct connection and may arrive on the
        // render thread while the test reads the count here.
        std::atomic<int> frames = 0;
        int framesBefore = -1;
        int runs = 0;
        int font = -1;
        Startup::afterFirstFrame(engine, [&] {
            // The frame count when the callback ran; it must be at least one, showing the callback
            // waited for a frame on screen.
            framesBefore = frames;
            ++runs;
            font = Startup::registerFonts();
            store.open();
        });
        engine.loadData("import QtQuick\nWindow { visible: true; width: 120; height: 80 }");
        QVERIFY(window);
        connect(window, &QQuickWindow::frameSwapped, this, [&] { ++frames; }, Qt::DirectConnection);
        QVERIFY(!store.isLoaded());

        QTRY_VERIFY(store.isLoaded());
        QVERIFY(font >= 0);
        QVERIFY(QFontDatabase::applicationFontFamilies(font).contains(QStringLiteral("Material Icons")));
        QVERIFY(framesBefore >= 1);
        // A further frame after the callback, with runs still one, shows the callback runs once
        // and not on every frame.
        const int seen = frames;
        window->update();
        QTRY_VERIFY(frames > seen);
        QCOMPARE(runs, 1);
    }

    void launcherOpensOnlyWebLinks()
    {
        // file is registered too, so a file link that got past the launcher would be recorded;
        // only the two web links may arrive.
        UrlRecorder browser({ "http", "https", "file" });
        QVERIFY(UrlLauncher::open(QUrl("https://www.kalvena.com.tr/users/forgot_password")));
        QVERIFY(UrlLauncher::open(QUrl("HTTP://example.org/a")));
        for (const char* bad : { "file:///etc/passwd", "javascript:alert(1)", "tel:123", "https://", "/relative" })
            QVERIFY2(!UrlLauncher::open(QUrl(bad)), bad);
        QCOMPARE(browser.opened.size(), 2);
    }

    void localeFollowsSystemAmongTurkishAndEnglish_data()
    {
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QLocale::Language>("language");
        QTest::newRow("turkish") << QStringList { "tr-TR" } << QLocale::Turkish;
        QTest::newRow("english") << QStringList { "en-US", "tr" } << QLocale::English;
        // A language other than Turkish or English falls back to Turkish, unless English comes
        // later in the list, as the next row shows.
        QTest::newRow("german falls to turkish") << QStringList { "de-DE" } << QLocale::Turkish;
        QTest::newRow("german then english") << QStringList { "de-DE", "en_GB" } << QLocale::English;
        QTest::newRow("none") << QStringList {} << QLocale::Turkish;
    }
    void localeFollowsSystemAmongTurkishAndEnglish()
    {
        QFETCH(QStringList, ui);
        QFETCH(QLocale::Language, language);
        QCOMPARE(Startup::resolveLocale(ui).language(), language);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
