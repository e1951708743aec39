/*
 * Drives the main shell through its view and its state object: keyboard reach of tiles and drawer
 * entries, the drawer's index-to-page table, page switching, the back action, the logout question
 * and what confirming it removes, and how Navigator::confirm resolves its future. Most tests sign
 * in through signIn, which sets the global user, writes it to the session store and shows the
 * shell above a placeholder screen, so back and depth checks have a screen beneath. init clears
 * the global user before each test. logoutEndsTheSession instead loads the full Main.qml twice on
 * one key store service, so the stored session is read at start.
 */
#include "app/App.h"
#include "app/MyAppState.h"
#include "app/Navigator.h"
#include "app/Startup.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "shell/HomeState.h"
#include "shell/shell_helpers.h"
#include "support/view_harness.h"

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked QML plugin so the harness and the engine can resolve the app's
// QML types.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ShellHelpers;

// The main shell: drawer pages, back action, logout and the yes/no dialog it asks with.
class TestHome : public QObject {
    Q_OBJECT

    const Parent user { "7", "Ali", "Kaya", "tok", {}, "ali", "5551112233", "ali@ornek.com.tr" };

    // Looks up the shell's state object under the item named home, and returns null when that item
    // is absent.
    static HomeState* shellState(const ViewHarness& ui)
    {
        auto* home = ui.find("home");
        return home ? home->findChild<HomeState*>() : nullptr;
    }

    static QObject* confirmDialog(const ViewHarness& ui) { return ui.find<QObject>("confirmDialog"); }

    // Returns false when no dialog exists; otherwise the dialog's opened property decides.
    static bool dialogVisible(const ViewHarness& ui)
    {
        QObject* dialog = confirmDialog(ui);
        return dialog && dialog->property("opened").toBool();
    }

    // Whether the key store itself (not this process's copy) still holds a user.
    static std::optional<bool> persisted(const QString& service)
    {
        KeyValueStore store(service);
        // Gives up after 10 s and returns nullopt, so a store that never loads fails comparisons
        // with both true and false instead of reading as signed out.
        if (!QTest::qWaitFor([&] { return store.isLoaded(); }, 10000))
            return std::nullopt;
        return store.value("parent").has_value();
    }

    // Signed in, with the shell on top of another screen.
    void signIn(ViewHarness& ui)
    {
        // Sets the user both in memory and in the session store, so the logout tests can check
        // that each copy is kept or removed.
        Utils::_parent = user;
        ui.app.sessionStore()->write("parent", user.toJsonText());
        // The placeholder titled Önceki goes under the shell, which gives
        // backActionStaysOnDashboardOnly a screen to return to.
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Önceki" } }));
        QVERIFY(ui.show("Home"));
        QVERIFY(ui.waitForScreen("home"));
    }

private Q_SLOTS:
    // Only clears the user; tests that need one call signIn.
    void init() { Utils::clearCurrentUser(); }

    // Without a mouse: Tab reaches the tiles (a mark shows where), Enter opens one; the menu
    // button opens the drawer on the current entry, the arrows move, Enter opens the entry.
    void keyboardReachesTilesAndDrawer()
    {
        ViewHarness ui;
        signIn(ui);
        QVERIFY(ViewHelpers::settle(ui.window));
        // Returns the object name of the focused item, or an empty string when nothing has focus.
        auto focused = [&] {
            QQuickItem* item = ui.window->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        auto mark = [&](const char* name) { return findItem(findItem(ui, name), "focusMark")->isVisible(); };
        // Presses Tab at most four times and stops as soon as tile1 holds focus, so the focus
        // order before tile1 is not pinned down.
        for (int i = 0; i < 4 && focused() != "tile1"; ++i)
            QTest::keyClick(ui.window, Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("tile1"));
        QVERIFY(mark("tile1"));
        QVERIFY(!mark("tile0"));
        QVERIFY(ui.screenshot("shell-tile-focus"));
        QSignalSpy pushed(ui.app.navigator(), &Navigator::pushRequested);
        // Enter on the focused tile pushes exactly one screen, and Esc then returns to the shell.
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(pushed.size(), 1);
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QVERIFY(ui.waitForScreen("home"));

        // Focus goes straight to the menu button, and Space activates it to open the drawer.
        ui.find("menuButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window, Qt::Key_Space);
        QObject* drawer = ui.find<QObject>("drawer");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QTRY_VERIFY(mark("drawerItem0")); // once opened
        // Two Down presses move the mark from entry 0 to entry 2. Enter then selects that index,
        // closes the drawer and changes the title.
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTest::keyClick(ui.window, Qt::Key_Down);
        QVERIFY(mark("drawerItem2") && !mark("drawerItem0"));
        QVERIFY(ui.screenshot("shell-drawer-focus"));
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(shellState(ui)->selectedDrawerIndex(), 2);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Akaryakıt"));

        // Ctrl with a digit picks an entry counting from 1: Ctrl+5 is index 4, Ajandam, and Ctrl+1
        // is index 0.
        QTest::keyClick(ui.window, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Ajandam"));
        QTest::keyClick(ui.window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shellState(ui)->selectedDrawerIndex(), 0);

        // F1 shows the keys; Esc closes the sheet and nothing else.
        QTest::keyClick(ui.window, Qt::Key_F1);
        QObject* sheet = ui.find<QObject>("shortcutSheet");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(ui.screenshot("shortcut-sheet"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(shellState(ui)->selectedDrawerIndex(), 0);

        // Ctrl+Q asks the engine to quit, which shows up as exactly one quit emission.
        QSignalSpy quit(&ui.engine, &QQmlEngine::quit);
        QTest::keyClick(ui.window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.size(), 1);
    }

    // Indices 0 to 8 map to screens. The rows for -1 and 9 fall outside the nine entries and carry
    // an empty screen, which drawerPages reads as the error case.
    void drawerPages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("placeholderTitle");
        QTest::newRow("Anasayfa") << 0 << "HomePage"
                                  << "";
        QTest::newRow("İhaleler") << 1 << "IhalelerPage"
                                  << "";
        QTest::newRow("Akaryakıt") << 2 << "AkaryakitPage"
                                   << "";
        QTest::newRow("Araclarım") << 3 << "AraclarimListPage"
                                   << "";
        QTest::newRow("Ajandam") << 4 << "AjandamListPage"
                                 << "";
        QTest::newRow("İlanlarim") << 5 << "IlanlarimListPage"
                                   << "";
        QTest::newRow("Haber/Duyuru") << 6 << "HaberAnaPage"
                                      << "";
        QTest::newRow("Hakkında") << 7 << "About"
                                  << "";
        QTest::newRow("below the list") << -1 << ""
                                        << "";
        QTest::newRow("Yaklaşan Tarihler") << 8 << "YaklasanTarihlerPage"
                                           << "";
        QTest::newRow("past the list") << 9 << ""
                                       << "";
    }

    void drawerPages()
    {
        QFETCH(int, index);
        QFETCH(QString, screen);
        QFETCH(QString, placeholderTitle);
        App app(Settings::compiledIn(), ViewHarness::freshKeyStoreService());
        HomeState shell;
        // Calls the state's table lookup directly, with no view involved.
        const QVariantMap page = shell._getDrawerItemWidget(index);
        // An out-of-range index returns a map holding only text set to Error, with no screen, url
        // or properties.
        if (screen.isEmpty()) {
            QCOMPARE(page, (QVariantMap { { "text", "Error" } }));
            return;
        }
        QCOMPARE(page.value("screen").toString(), screen);
        // The url must equal what Navigator::screenUrl derives from the screen name.
        QCOMPARE(page.value("url").toUrl(), Navigator::screenUrl(screen));
        QCOMPARE(page.value("properties").toMap().value("title").toString(), placeholderTitle);
    }

    void switchesPagesFromTheDrawer()
    {
        ViewHarness ui;
        QVERIFY(ui.show("Home"));
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Anasayfa"));
        QPointer<QQuickItem> firstDashboard = body(ui);
        QVERIFY(firstDashboard);
        QCOMPARE(firstDashboard->objectName(), QStringLiteral("homePage"));

        const QStringList titles { "Anasayfa", "İhaleler", "Akaryakıt", "Araclarım", "Ajandam", "İlanlarim",
            "Haber/Duyuru", "Hakkında", "Yaklaşan Tarihler" };
        QObject* drawer = ui.find<QObject>("drawer");
        QVERIFY(drawer);
        // Opens the drawer through its own open method; a position of 1.0 means the opening has
        // finished.
        QMetaObject::invokeMethod(drawer, "open");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        for (int i = 0; i < titles.size(); ++i) {
            auto* row = findItem(ui, "drawerItem" + QString::number(i));
            QVERIFY2(row, qPrintable(titles[i]));
            QCOMPARE(findItem(row, "title")->property("text").toString(), titles[i]);
            // Only the entry for the page on show, index 0 at the start, is marked selected.
            QCOMPARE(row->property("selected").toBool(), i == 0);
        }
        auto* logo = ui.find("drawerLogo");
        QCOMPARE(logo->width(), 145.75);
        QCOMPARE(logo->height(), 146.0);
        QCOMPARE(logo->y(), 40.0);
        QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
        QVERIFY(ui.screenshot("shell-drawer"));

        // A tap on "Hakkında" shows About under its title and closes the drawer.
        click(ui.window, findItem(ui, "drawerItem7"));
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Hakkında"));
        QPointer<QQuickItem> about = body(ui);
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("about"));
        QTRY_VERIFY(firstDashboard.isNull()); // the previous page is discarded

        // Choosing the shown entry again keeps its page and only closes the drawer.
        HomeState* shell = shellState(ui);
        // Choosing the entry already shown emits drawerCloseRequested but not selectionChanged,
        // and the body stays the same About object.
        QSignalSpy closed(shell, &HomeState::drawerCloseRequested);
        QSignalSpy changed(shell, &HomeState::selectionChanged);
        shell->_onSelectItem(7);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(body(ui), about.data());

        // A page named by the shell's title bar only.
        shell->_onSelectItem(4);
        // Index 4 changes both the title and the body, to ajandamListPage.
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Ajandam"));
        QCOMPARE(body(ui)->objectName(), QStringLiteral("ajandamListPage"));

        // Back to "Anasayfa": a new dashboard.
        shell->_onSelectItem(0);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Anasayfa"));
        // A fresh homePage is built, because the first one was discarded when About replaced it.
        QVERIFY(body(ui));
        QCOMPARE(body(ui)->objectName(), QStringLiteral("homePage"));
        QCOMPARE(shell->selectedDrawerIndex(), 0);
    }

    void backActionStaysOnDashboardOnly()
    {
        ViewHarness ui;
        signIn(ui);
        // This is the depth with the placeholder beneath the shell; on the dashboard, neither Esc
        // nor Alt+Left may lower it.
        const int depth = ui.depth();
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTest::keyClick(ui.window, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));
        QCOMPARE(ui.depth(), depth);
        QCOMPARE(body(ui)->objectName(), QStringLiteral("homePage"));

        // Esc with the drawer open only closes the drawer.
        shellState(ui)->_onSelectItem(7);
        QObject* drawer = ui.find<QObject>("drawer");
        QMetaObject::invokeMethod(drawer, "open");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        QTRY_VERIFY(!drawer->property("visible").toBool()); // closed, not just closing
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));

        QTest::keyClick(ui.window, Qt::Key_Left, Qt::AltModifier); // as Esc, tried there above
        QVERIFY(ui.waitForScreen("placeholderPage"));
        // Alt+Left pops the shell, leaving the placeholder from signIn on top with its title
        // shown.
        QCOMPARE(ui.depth(), depth - 1);
        QCOMPARE(text(ui, "placeholderTitle"), QStringLiteral("Önceki"));
        QVERIFY(findItem(ui, "placeholderTitle")->isVisible());
    }

    // Covers four ways to decline: the Hayır button, Esc, Enter with focus on Hayır, and a click
    // outside the dialog.
    void logoutDeclined_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Hayır") << "no";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("Enter on Hayır") << "enterOnNo";
        QTest::newRow("click outside") << "outside";
    }

    void logoutDeclined()
    {
        QFETCH(QString, how);
        ViewHarness ui;
        signIn(ui);
        const int depth = ui.depth();
        // Logout replaces the whole stack, so no replaceAllRequested emission means the session
        // was kept.
        QSignalSpy replaced(ui.app.navigator(), &Navigator::replaceAllRequested);

        click(ui.window, ui.find("logoutButton"));
        QTRY_VERIFY(dialogVisible(ui));
        QCOMPARE(confirmDialog(ui)->property("title").toString(), QStringLiteral("Onayla"));
        QCOMPARE(text(ui, "confirmQuestion"), QStringLiteral("Çıkış Yapmak İstediğinize Eminmisiniz?"));
        QCOMPARE(text(ui, "confirmNo"), QStringLiteral("Hayır"));
        QCOMPARE(text(ui, "confirmYes"), QStringLiteral("Evet"));
        // Hayır sits to the left of Evet.
        QVERIFY(ui.find("confirmNo")->x() < ui.find("confirmYes")->x());
        if (how == "no")
            QVERIFY(ui.screenshot("shell-logout-dialog"));

        if (how == "no")
            click(ui.window, ui.find("confirmNo"));
        else if (how == "escape")
            QTest::keyClick(ui.window, Qt::Key_Escape);
        else if (how == "enterOnNo") {
            // Waits for the dialog to report opened before moving focus to Hayır, so that Enter
            // answers through the focused button.
            QTRY_VERIFY(confirmDialog(ui)->property("opened").toBool());
            ui.find("confirmNo")->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(ui.window, Qt::Key_Return);
        } else
            QTest::mouseClick(ui.window, Qt::LeftButton, {}, QPoint(10, ui.window->height() - 10));
        QTRY_VERIFY(!dialogVisible(ui));

        // However the logout was declined, the screen and depth are unchanged, the body is the
        // dashboard, and the user is unchanged in memory and in the session store.
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));
        QCOMPARE(ui.depth(), depth);
        QCOMPARE(body(ui)->objectName(), QStringLiteral("homePage"));
        QCOMPARE(Utils::_parent, user);
        QCOMPARE(ui.app.sessionStore()->value("parent"), std::optional(user.toJsonText()));
    }

    void logoutEndsTheSession()
    {
        const QString service = ViewHarness::freshKeyStoreService();
        {
            // A store of its own writes the user and waits for the write to finish before going
            // out of scope, like an earlier run that left a session behind.
            KeyValueStore earlierRun(service);
            const auto written = earlierRun.write("parent", user.toJsonText());
            QTRY_VERIFY_WITH_TIMEOUT(written.isFinished(), 10000);
        }
        QCOMPARE(persisted(service), std::optional(true));

        // The first pass starts signed in from that stored session and logs out. The second pass
        // builds a new App on the same service and must start on the login page, which shows that
        // the logout reached the store.
        for (const bool signedIn : { true, false }) {
            App app(Settings::compiledIn(), service);
            QQmlApplicationEngine engine;
            Startup::prepareEngine(engine);
            engine.load(QUrl("qrc:/Kalvena/app/Main.qml"));
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
            QVERIFY(window);
            window->requestActivate(); // the keys below go to the active window's shortcuts
            QVERIFY(QTest::qWaitForWindowActive(window));
            auto* stack = window->findChild<QQuickItem*>("stack");
            auto current = [&] {
                auto* item = stack->property("currentItem").value<QQuickItem*>();
                return item ? item->objectName() : QString();
            };
            if (!signedIn) { // the restart after logout
                QTRY_COMPARE_WITH_TIMEOUT(current(), QStringLiteral("loginPage"), 5000);
                break;
            }
            QTRY_COMPARE_WITH_TIMEOUT(current(), QStringLiteral("home"), 5000);
            // Waits until the stack is no longer busy with a transition before clicking.
            QTRY_VERIFY(!stack->property("busy").toBool());

            auto* logout = window->findChild<QQuickItem*>("logoutButton");
            click(window, logout);
            QTRY_VERIFY(window->findChild<QObject*>("confirmDialog")->property("opened").toBool());
            QTest::keyClick(window, Qt::Key_Return); // Enter answers with "Evet", the default

            QTRY_COMPARE_WITH_TIMEOUT(current(), QStringLiteral("loginPage"), 5000);
            QTRY_VERIFY(!stack->property("busy").toBool());
            QCOMPARE(stack->property("depth").toInt(), 1); // nothing of the old session beneath
            // Logout resets the global user to an empty Parent and removes the parent key from
            // this App's session store.
            QCOMPARE(Utils::_parent, Parent {});
            QCOMPARE(app.sessionStore()->value("parent"), std::nullopt);
            // Esc on the login page neither pops the stack nor changes the screen.
            QTest::keyClick(window, Qt::Key_Escape);
            QCOMPARE(current(), QStringLiteral("loginPage"));
            QCOMPARE(stack->property("depth").toInt(), 1);
            // The separate store may see the removal later, so this retries for up to 10 s on top
            // of persisted's own wait for loading.
            QTRY_COMPARE_WITH_TIMEOUT(persisted(service), std::optional(false), 10000);
        }
    }

    // confirm emits modalRequested once, synchronously, with a request whose source is the
    // ConfirmDialog screen and whose properties carry the four texts.
    void confirmAnswers()
    {
        App app(Settings::compiledIn(), ViewHarness::freshKeyStoreService());
        Navigator* nav = app.navigator();
        QSignalSpy asked(nav, &Navigator::modalRequested);

        const QFuture<bool> yes = nav->confirm("Başlık", "Soru?", "Hayır", "Evet");
        QCOMPARE(asked.size(), 1);
        auto* request = asked.takeFirst().at(0).value<ModalRequest*>();
        QCOMPARE(request->source(), Navigator::screenUrl("ConfirmDialog"));
        const QVariantMap texts = request->properties();
        QCOMPARE(texts.value("title").toString(), QStringLiteral("Başlık"));
        QCOMPARE(texts.value("question").toString(), QStringLiteral("Soru?"));
        QCOMPARE(texts.value("noText").toString(), QStringLiteral("Hayır"));
        QCOMPARE(texts.value("yesText").toString(), QStringLiteral("Evet"));
        // answer finishes the future at once; the second call leaves the result true.
        request->answer(true);
        request->answer(false); // only the first answer counts
        QVERIFY(yes.isFinished());
        QCOMPARE(yes.result(), true);

        // A question that goes away unanswered is a no.
        const QFuture<bool> dropped = nav->confirm("Başlık", "Soru?", "Hayır", "Evet");
        // Deleting the unanswered request finishes its future with false.
        delete asked.takeFirst().at(0).value<ModalRequest*>();
        QVERIFY(dropped.isFinished());
        QCOMPARE(dropped.result(), false);
    }
};

// Generates main(), which creates the application object and runs the test slots.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
