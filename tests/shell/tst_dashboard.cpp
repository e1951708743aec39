/*
 * Checks the home dashboard against its view and its state object: the greeting built from the
 * signed-in user's names, which screen and transition each tile and bottom-bar button asks the
 * navigator for, the store link of the driver-app tile, and how tile rows wrap and centre as the
 * window widens. Each test starts from a global user that init sets and cleanup clears, so tests
 * that read Utils::_parent see the same names. Layout checks compare scene positions of items
 * found by object name, so they depend on the QML keeping those names.
 */
#include "app/App.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "shell/HomePageState.h"
#include "shell/shell_helpers.h"
#include "support/url_recorder.h"
#include "support/view_harness.h"

#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked QML plugin so the harness can resolve the app's QML types.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ShellHelpers;

// The dashboard: the greeting, the tiles and bottom bar, and how the tiles wrap.
class TestDashboard : public QObject {
    Q_OBJECT

    static QQuickItem* tile(const ViewHarness& ui, int i) { return findItem(ui, "tile" + QString::number(i)); }
    // Uses scene coordinates, so positions of tiles with different parents compare directly.
    static QPointF topLeft(const QQuickItem* item) { return item->mapToScene(QPointF(0, 0)); }

private Q_SLOTS:
    // Every test starts signed in as this user; greeting and tilesWrapInCentredRows expect "Ali
    // KAYA" from it.
    void init() { Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" }; }
    // Clears the global user so no names carry over into the next test.
    void cleanup() { Utils::clearCurrentUser(); }

    void greeting_data()
    {
        QTest::addColumn<std::optional<QString>>("fname");
        QTest::addColumn<std::optional<QString>>("lname");
        QTest::addColumn<QString>("welcome");
        QTest::newRow("plain") << std::optional<QString>("Ali") << std::optional<QString>("Kaya")
                               << "Ali KAYA \n HOŞGELDİNİZ!";
        QTest::newRow("dotted i becomes plain I")
            << std::optional<QString>("Ayşe") << std::optional<QString>("Demirci") << "Ayşe DEMIRCI \n HOŞGELDİNİZ!";
        QTest::newRow("dotless ı and capital İ")
            << std::optional<QString>("Işıl") << std::optional<QString>("İşçıoğlu") << "Işıl İŞÇIOĞLU \n HOŞGELDİNİZ!";
        QTest::newRow("no last name") << std::optional<QString>("Ali") << std::optional<QString>()
                                      << "Ali  \n HOŞGELDİNİZ!";
        QTest::newRow("empty last name") << std::optional<QString>("Ali") << std::optional<QString>("")
                                         << "Ali  \n HOŞGELDİNİZ!";
    }

    void greeting()
    {
        QFETCH(std::optional<QString>, fname);
        QFETCH(std::optional<QString>, lname);
        QFETCH(QString, welcome);
        // Builds an App on a key store service from freshKeyStoreService before the page state, as
        // drawerPages and confirmAnswers also do.
        App app(Settings::compiledIn(), ViewHarness::freshKeyStoreService());
        // The names are set after init's user and before the state is built, which is when the
        // greeting is read.
        Utils::_parent.fname = fname;
        Utils::_parent.lname = lname;
        HomePageState dashboard;
        QCOMPARE(dashboard.welcomeText(), welcome);
        // Read once, when the page is built.
        Utils::_parent.lname = QStringLiteral("Başka");
        QCOMPARE(dashboard.welcomeText(), welcome);
    }

    // Tiles and the floating button open screens with the Standard transition, while the two
    // bottom-bar icons use Fade.
    void buttonsOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Navigator::Transition>("transition");
        QTest::addColumn<QString>("placeholderTitle");
        QTest::newRow("Maliyet") << "tile0"
                                 << "HesaplamaPage" << Navigator::Standard << "";
        QTest::newRow("Profilim") << "tile1"
                                  << "ProfilePage" << Navigator::Standard << "";
        QTest::newRow("Yakıt Hesap") << "tile2"
                                     << "YakitHesaplamaPage" << Navigator::Standard << "";
        QTest::newRow("Sınır Değer") << "tile3"
                                     << "DynamicFieldsPage" << Navigator::Standard << "";
        QTest::newRow("İlanlar") << "tile4"
                                 << "IlanPage" << Navigator::Standard << "";
        QTest::newRow("list icon") << "adsBoardButton"
                                   << "IlanPage" << Navigator::Fade << "";
        QTest::newRow("calculator icon") << "calculatorButton"
                                         << "CalculatorPage" << Navigator::Fade << "";
        QTest::newRow("floating button") << "fab"
                                         << "IlanGonderPage" << Navigator::Standard << "";
    }

    void buttonsOpenTheirScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(Navigator::Transition, transition);
        QFETCH(QString, placeholderTitle);
        ViewHarness ui;
        QVERIFY(ui.show("Home"));
        // The spy is attached before the click, so the single emission the click causes is
        // recorded; its arguments are the screen URL, the transition and a property map.
        QSignalSpy pushed(ui.app.navigator(), &Navigator::pushRequested);
        click(ui.window, findItem(ui, button));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0).at(0).toUrl(), Navigator::screenUrl(screen));
        QCOMPARE(pushed.at(0).at(1).value<Navigator::Transition>(), transition);
        QCOMPARE(pushed.at(0).at(2).toMap().value("title").toString(), placeholderTitle);
        if (screen == "PlaceholderPage") { // not built yet: an empty page under its title
            QVERIFY(ui.waitForScreen("placeholderPage"));
            QCOMPARE(text(ui, "placeholderTitle"), placeholderTitle);
            QVERIFY(findItem(ui, "placeholderTitle")->isVisible());
            if (button == "fab")
                QVERIFY(ui.screenshot("placeholder"));
        }
    }

    // The sixth tile takes its label and its link from settings: with driverAndroidId set, a click
    // opens the store page whose id query is that value, as recorded by UrlRecorder, and pushes no
    // screen.
    void driverAppTileOpensStorePage()
    {
        Settings settings = Settings::compiledIn();
        settings.driverAndroidId = QStringLiteral("tr.ornek.dorumak");
        ViewHarness ui(settings);
        QVERIFY(ui.show("Home"));
        QSignalSpy pushed(ui.app.navigator(), &Navigator::pushRequested);
        UrlRecorder browser;
        QCOMPARE(findItem(tile(ui, 5), "tileLabel")->property("text").toString(), QStringLiteral("Dorumak"));
        click(ui.window, tile(ui, 5));
        QCOMPARE(
            browser.opened, QList<QUrl> { QUrl("https://play.google.com/store/apps/details?id=tr.ornek.dorumak") });
        // The dashboard stays shown: nothing is pushed, home is still the current screen and its
        // body is still the home page.
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));
        QCOMPARE(body(ui)->objectName(), QStringLiteral("homePage"));
    }

    void tilesWrapInCentredRows()
    {
        ViewHarness ui;
        QVERIFY(ui.show("Home"));
        // Waits for the view to settle so that positions are final before they are measured.
        QVERIFY(ViewHelpers::settle(ui.window));
        const QStringList labels { "Maliyet", "Profilim", "Yakıt Hesap", "Sınır Değer", "İlanlar", "Dorumak" };
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY(tile(ui, i));
            // At phone width, tiles are 160 square with 64-wide images; the wide window at the end
            // switches these to 220 and 88.
            QCOMPARE(tile(ui, i)->size(), QSizeF(160, 160));
            QCOMPARE(findItem(tile(ui, i), "tileLabel")->property("text").toString(), labels[i]);
            QCOMPARE(findItem(tile(ui, i), "tileImage")->width(), 64.0);
            QTRY_COMPARE(findItem(tile(ui, i), "tileImage")->property("status").toInt(), 1); // Image.Ready
        }
        QCOMPARE(text(ui, "welcome"), QStringLiteral("Ali KAYA \n HOŞGELDİNİZ!"));

        // Phone width: two a row, 20 px apart, centred.
        QCOMPARE(topLeft(tile(ui, 0)).y(), topLeft(tile(ui, 1)).y());
        // A row step is the tile plus the gap, 160 + 20 = 180, both down and across.
        QCOMPARE(topLeft(tile(ui, 2)).y(), topLeft(tile(ui, 0)).y() + 180);
        QCOMPARE(topLeft(tile(ui, 1)).x(), topLeft(tile(ui, 0)).x() + 180);
        // Centring means the left margin equals the right margin, which is the window width less
        // the second tile's right edge.
        QCOMPARE(topLeft(tile(ui, 0)).x(), ui.window->width() - (topLeft(tile(ui, 1)).x() + 160));
        QVERIFY(ui.screenshot("dashboard-412"));

        // The bottom bar's two buttons: equal space at both ends and between them.
        const QQuickItem* list = findItem(ui, "adsBoardButton");
        const QQuickItem* calculator = findItem(ui, "calculatorButton");
        const qreal left = topLeft(list).x();
        // Gaps are measured edge to edge: middle runs from the list button's right edge to the
        // calculator's left edge.
        const qreal middle = topLeft(calculator).x() - (left + list->width());
        const qreal right = ui.window->width() - (topLeft(calculator).x() + calculator->width());
        QCOMPARE(middle, left);
        QCOMPARE(right, left);

        // Five fit: the sixth tile is centred on a row of its own.
        ui.window->resize(960, 915);
        // At 960 px, five tiles take 5 × 160 + 4 × 20 = 880 px and fit, while six would need 1060
        // px. QTRY waits for the relayout after the resize.
        QTRY_COMPARE(topLeft(tile(ui, 4)).y(), topLeft(tile(ui, 0)).y());
        QCOMPARE(topLeft(tile(ui, 5)).y(), topLeft(tile(ui, 0)).y() + 180);
        // Adding half a tile, 80 px, to the sixth tile's left edge gives its centre, which must
        // sit on the window's centre line.
        QCOMPARE(topLeft(tile(ui, 5)).x() + 80, ui.window->width() / 2.0);

        // A wide window: the drawer beside the page, and in the page two rows of three larger
        // tiles, centred.
        ui.window->resize(1280, 800);
        // The larger tiles appear once the relayout at 1280 px is done, so the wait on the width
        // comes before settling and measuring.
        QTRY_COMPARE(tile(ui, 0)->width(), 220.0);
        QVERIFY(ViewHelpers::settle(ui.window));
        // Three tiles a row: tile 2 shares tile 0's row, and tile 3 starts the next row 220 + 20 =
        // 240 lower at the same x.
        QCOMPARE(topLeft(tile(ui, 2)).y(), topLeft(tile(ui, 0)).y());
        QCOMPARE(topLeft(tile(ui, 3)).y(), topLeft(tile(ui, 0)).y() + 240);
        QCOMPARE(topLeft(tile(ui, 3)).x(), topLeft(tile(ui, 0)).x());
        // With 304 px taken off the left, the left margin equals the right, so the tiles are
        // centred in the space beside those 304 px.
        QCOMPARE(topLeft(tile(ui, 0)).x() - 304, ui.window->width() - (topLeft(tile(ui, 2)).x() + 220));
        QCOMPARE(findItem(tile(ui, 0), "tileImage")->width(), 88.0);
        QVERIFY(ui.screenshot("dashboard-wide"));
    }
};

// Generates main(), which creates the application object and runs the test slots.
QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
