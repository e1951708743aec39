#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QProcess>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The app used from the keyboard alone, in the real window against the local back end: signing
// in, every drawer entry, fuel prices through the pickers, tracking a tender, adding a vehicle
// and reading a post. Nothing is clicked; a control that Tab cannot reach fails the walk.
class TestKeyboardWalkthrough : public QObject {
    Q_OBJECT

    QProcess server;
    Settings settings;

    static QQuickItem* item(ViewHarness& ui, const QString& name) { return ViewHelpers::findItem(ui.window, name); }
    static QQuickItem* page(ViewHarness& ui)
    {
        auto* body = ui.find("drawerBody");
        return body ? body->property("item").value<QQuickItem*>() : nullptr;
    }
    static bool holdsFocus(ViewHarness& ui, const QQuickItem* target)
    {
        for (QQuickItem* i = ui.window->activeFocusItem(); i; i = i->parentItem())
            if (i == target)
                return true;
        return false;
    }
    // Tab until the control (or a field inside it) has the keyboard focus.
    static bool tabTo(ViewHarness& ui, QQuickItem* target)
    {
        for (int presses = 0; target && presses < 60; ++presses) {
            if (holdsFocus(ui, target))
                return true;
            QTest::keyClick(ui.window, Qt::Key_Tab);
        }
        const QQuickItem* at = ui.window->activeFocusItem();
        qWarning("Tab never reached %s (focus on %s %s)", target ? qPrintable(target->objectName()) : "a missing item",
            at ? at->metaObject()->className() : "nothing", at ? qPrintable(at->objectName()) : "");
        return false;
    }
    static void type(ViewHarness& ui, const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(ui.window, c.toLatin1());
    }
    static bool opened(ViewHarness& ui, const char* name)
    {
        return QTest::qWaitFor([&] {
            QObject* popup = ui.find<QObject>(name);
            return popup && popup->property("opened").toBool();
        });
    }
    static bool gone(ViewHarness& ui, const char* name)
    {
        return QTest::qWaitFor([&] { return !ui.find<QObject>(name) || !ui.find<QObject>(name)->property("visible").toBool(); });
    }

    // Tab to a picker's button, Space opens it, the typed letters find the row, Enter takes it.
    static void pickByTyping(ViewHarness& ui, const char* button, const char* picker, const QString& letters)
    {
        QVERIFY(tabTo(ui, item(ui, button)));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QVERIFY(opened(ui, picker));
        type(ui, letters);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(gone(ui, picker));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        settings = Settings::compiledIn();
        settings.apiBaseUrl = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
        QVERIFY(settings.apiBaseUrl.isValid());
        settings.webHost = settings.apiBaseUrl;
        settings.extraCaFile = FakeBackend::caFile();
    }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    void walkthrough()
    {
        ViewHarness ui(settings);
        ui.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window));

        // Signing in: the name, Tab, the password, Enter.
        QVERIFY(ui.show("LoginPage"));
        QVERIFY(ui.waitForScreen("loginPage"));
        QVERIFY(tabTo(ui, item(ui, "usernameField")));
        type(ui, "demo");
        QTest::keyClick(ui.window, Qt::Key_Tab);
        type(ui, "demo1234");
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(ui.waitForScreen("home", 15000));

        // Every drawer entry with Ctrl+1 ... Ctrl+9.
        const QStringList entries { "homePage", "ihalelerPage", "akaryakitPage", "araclarimListPage",
            "ajandamListPage", "ilanlarimListPage", "haberAnaPage", "about", "yaklasanTarihlerPage" };
        for (int i = 0; i < entries.size(); ++i) {
            QTest::keyClick(ui.window, Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
            QTRY_VERIFY2_WITH_TIMEOUT(page(ui) && page(ui)->objectName() == entries[i], qPrintable(entries[i]), 10000);
        }

        // Fuel prices: the province and district pickers take typed letters, the range picker Enter.
        QTest::keyClick(ui.window, Qt::Key_3, Qt::ControlModifier);
        QTRY_VERIFY(page(ui) && page(ui)->objectName() == "akaryakitPage");
        pickByTyping(ui, "ilButton", "ilSecimiSayfasi", "ank");
        QTRY_COMPARE(item(ui, "ilButton")->property("text").toString(), QStringLiteral("Ankara"));
        pickByTyping(ui, "ilceButton", "ilceSecmeSayfasi", "can");
        QVERIFY(tabTo(ui, item(ui, "tarihButton")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QVERIFY(opened(ui, "dateRangePicker"));
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(gone(ui, "dateRangePicker"));
        QVERIFY(tabTo(ui, item(ui, "getirButton")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "fiyatSatiri-1"), 10000);
        QVERIFY(ui.screenshot("keys-1-fuel"));

        // Tenders of a province, one tracked.
        QTest::keyClick(ui.window, Qt::Key_2, Qt::ControlModifier);
        QTRY_VERIFY(page(ui) && page(ui)->objectName() == "ihalelerPage");
        pickByTyping(ui, "ilButton", "ilSecimiSayfasi", "izm");
        QVERIFY(tabTo(ui, item(ui, "tarihButton")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QVERIFY(opened(ui, "dateRangePicker"));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTest::keyClick(ui.window, Qt::Key_PageDown);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(gone(ui, "dateRangePicker"));
        QVERIFY(tabTo(ui, item(ui, "getirButton")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "ihaleKarti-0"), 10000);
        QVERIFY(tabTo(ui, ViewHelpers::findItem(item(ui, "ihaleKarti-0"), "ihaleBaslik")));
        QTest::keyClick(ui.window, Qt::Key_Space); // opens the card
        QTRY_VERIFY(ViewHelpers::findItem(item(ui, "ihaleKarti-0"), "takibeAl"));
        QVERIFY(tabTo(ui, ViewHelpers::findItem(item(ui, "ihaleKarti-0"), "ihaleDetay")));
        QVERIFY(tabTo(ui, ViewHelpers::findItem(item(ui, "ihaleKarti-0"), "takibeAl")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(ui.messages.contains(QStringLiteral("Ajandanıza eklendi")), 10000);
        QVERIFY(ui.screenshot("keys-2-tender-tracked"));

        // A post read, and back.
        QTest::keyClick(ui.window, Qt::Key_7, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "postCard0"), 10000);
        QVERIFY(tabTo(ui, ViewHelpers::findItem(item(ui, "postCard0"), "postCardButton")));
        QTest::keyClick(ui.window, Qt::Key_Return);
        // The post opens inside the news page's own stack.
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "postDetails") && item(ui, "postDetails")->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(ui, "postContent")->property("text").toString().isEmpty(), 10000);
        QVERIFY(ui.screenshot("keys-4-post"));
        QTest::keyClick(ui.window, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!item(ui, "postDetails"), 10000);
        QVERIFY(item(ui, "postCard0")->isVisible());

        // A vehicle added through its dialog.
        const auto cardsNow = [&] {
            QQuickItem* p = page(ui);
            QObject* state = p ? p->findChild<QObject*>("araclarimListState") : nullptr;
            QObject* cards = state ? state->property("cards").value<QObject*>() : nullptr;
            return cards ? cards->property("count").toInt() : -1;
        };
        QTest::keyClick(ui.window, Qt::Key_4, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "vehicleCard0"), 10000);
        const int vehicles = cardsNow();
        QTest::keyClick(ui.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(opened(ui, "newCarDialogBox"));
        QVERIFY(tabTo(ui, item(ui, "modelField")));
        type(ui, "Sprinter");
        QVERIFY(tabTo(ui, item(ui, "plakaField")));
        type(ui, "35 KB 101");
        QVERIFY(tabTo(ui, item(ui, "aciklamaField")));
        type(ui, "Yeni arac");
        // The dates that must be given, each taken as the picker offers it.
        for (const char* tile : { "muayeneTile", "sigortaTile", "egsozTile", "bakimTile" }) {
            QVERIFY(tabTo(ui, item(ui, tile)));
            QTest::keyClick(ui.window, Qt::Key_Space);
            QVERIFY2(opened(ui, "datePicker"), tile);
            QTest::keyClick(ui.window, Qt::Key_Return);
            QVERIFY2(gone(ui, "datePicker"), tile);
        }
        QVERIFY(ui.screenshot("keys-3-vehicle-form"));
        QVERIFY(tabTo(ui, item(ui, "saveButton")));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QVERIFY2(gone(ui, "newCarDialogBox"), qPrintable(ui.messages.join(" | ")));
        // Saved, the app starts a fresh shell on the dashboard.
        QTRY_VERIFY_WITH_TIMEOUT(page(ui) && page(ui)->objectName() == "homePage", 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        // Ctrl+4 in the fresh shell: it takes its keys once it is the stack's active screen, which
        // may be a moment after it shows.
        QVERIFY(QTest::qWaitFor([&] {
            QTest::keyClick(ui.window, Qt::Key_4, Qt::ControlModifier);
            return QTest::qWaitFor([&] { return page(ui) && page(ui)->objectName() == "araclarimListPage"; }, 500);
        }, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(cardsNow(), vehicles + 1, 10000);

    }
};

QTEST_MAIN(TestKeyboardWalkthrough)
#include "tst_keyboard_walkthrough.moc"
