/*
 * Tests the dark theme across the app, using a fake back end that answers every request the
 * screens make. answer() routes each request by its target. Vehicle and agenda lists come from the
 * due fixtures, and any /img/ path gets a blue PNG. Category 94 returns two posts, other post
 * queries return one post, and the category list has one entry, while anything else gets an empty
 * array. One test switches the theme on the about page and checks that it applies at once and is
 * kept. The others store dark first, then open the dashboard, each drawer page, other screens and
 * the dialogs, and take a screenshot of each.
 */
#include "app/Navigator.h"
#include "app/Startup.h"
#include "app/ThemeSetting.h"
#include "due/due_fixtures.h"
#include "news/post_entity.h"
#include "news/wp_fixtures.h"
#include "session/Utils.h"
#include "shell/shell_helpers.h"
#include "support/fake_backend.h"

#include <QFontDatabase>
#include <QSettings>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ShellHelpers;
using namespace WpFixtures;

// The dark theme: chosen on the about page it takes effect at once and is kept for the next start;
// every screen is drawn dark (screenshots under screenshots/dark-*), the app bar stays red.
class TestDarkViews : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Taken once, so the due fixtures and the date range below use the same day.
    const QDate today = QDate::currentDate();

    FakeBackend::Answer answer(const FakeBackend::Request& r) const
    {
        if (r.target.endsWith("aracget"))
            return jsonAnswer(DueFixtures::vehicles(today));
        if (r.target.endsWith("ajandamget"))
            return jsonAnswer(DueFixtures::agenda(today));
        // Every picture the fixtures point to is served from here as an 800 by 450 PNG, the size
        // the featured media claims.
        if (r.target.startsWith("/img/"))
            return png({ 800, 450 }, QColor("#1e88e5"));
        // This check has to come before the /posts? one, since a posts query filtered by this
        // category would match that as well.
        if (r.target.contains("categories=94"))
            return jsonAnswer(page({ PostFixture { 1, "Yeni dönem servis kayıtları başladı", "öne çıkanlar", img("p0"),
                                         "Kalvena Editör", img("avatar") },
                PostFixture { 2, "Okul bölgelerinde hız sınırı 30 km/s oldu", "Çevre ve Trafik", img("p1") } }));
        if (r.target.contains("/posts?"))
            return jsonAnswer(page({ PostFixture { 4, "Motorine zam geldi", "Akaryakıt", img("p3") } }));
        if (r.target.contains("/categories?"))
            return jsonAnswer(R"([{"id":94,"count":2,"name":"Öne Çıkanlar"}])");
        // Anything not matched gets an empty JSON array rather than an error.
        return jsonAnswer("[]");
    }

    // Picture addresses point back at the fake back end, so that their /img/ requests are answered
    // above; p0, for example, becomes the base URL followed by img/p0.png.
    QString img(const QString& name) const { return backend.baseUrl().toString() + "img/" + name + ".png"; }

    Settings settings() const
    {
        Settings s = backend.settings();
        // The web host also points at the fake back end, so addresses built from it stay local.
        s.webHost = backend.baseUrl();
        return s;
    }

    // Written before a harness is built, so the harness starts in that theme.
    static void storeTheme(ThemeSetting::Choice choice)
    {
        QSettings settings;
        ThemeSetting::store(settings, choice);
    }

    // The colour a screen's background is drawn in.
    static QColor backgroundOf(QQuickItem* page)
    {
        // A missing page or background gives an invalid QColor, which fails any comparison against
        // a real colour.
        auto* background = page ? page->property("background").value<QQuickItem*>() : nullptr;
        return background ? background->property("color").value<QColor>() : QColor();
    }

    bool openDrawer(const ViewHarness& ui)
    {
        QObject* drawer = ui.find<QObject>("drawer");
        QMetaObject::invokeMethod(drawer, "open");
        // The drawer is opened through its QML open(), and it is fully out only once its position
        // reaches 1.0; qWaitFor gives up after its default timeout.
        return QTest::qWaitFor([&] { return drawer->property("position").toReal() == 1.0; });
    }

    // Waits for the modal to open, pictures it and closes it with Esc.
    static bool pictureAndDismiss(const ViewHarness& ui, const char* popup, const QString& name)
    {
        const bool opened = QTest::qWaitFor([&] {
            auto* modal = ui.find<QObject>(popup);
            return modal && modal->property("opened").toBool();
        });
        // The window must settle before the screenshot; any failure returns false so the caller's
        // QVERIFY reports it.
        if (!opened || !ViewHelpers::settle(ui.window) || !ui.screenshot(name))
            return false;
        // Esc closes the modal, and the caller then expects the future the modal was opened with
        // to be finished.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        return true;
    }

    static bool fullyShown(const QQuickItem* item)
    {
        // Walks up through every ancestor, because an item counts as fully shown only if neither
        // it nor any parent is partly transparent; a parent that is fading in hides its children
        // too.
        for (; item; item = item->parentItem())
            if (item->opacity() < 1.0)
                return false;
        return true;
    }

    static QVariantMap post()
    {
        // With no image, the post has no featured media; the content mixes a heading, bold text, a
        // link and a list so each one is pictured in dark.
        PostFixture fixture { 9, "Servis araçlarında rehber personel zorunluluğu", "Mevzuat", QString(),
            "Mehmet Demir" };
        fixture.content
            = "<h3>Yeni dönem</h3><p>Okul servis araçlarında <b>rehber personel</b> bulundurma zorunluluğu, "
              "yeni dönemde bütün ilçelerde denetlenecek. <a href=\"https://example.org/duyuru\">Duyurunun "
              "tamamı</a></p><ul><li>Belgeler</li><li>Eğitim sertifikası</li></ul>";
        // The post goes through the same JSON decoding as the app, then into the QVariantMap form
        // that a screen property takes.
        return PostEntity::fromJson(WpFixtures::post(fixture)).toVariant();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The application is prepared as the app prepares it, and then the icon font used by the
        // screens is loaded.
        Startup::prepareApplication(*qGuiApp);
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        // Every request to the fake back end is answered by answer().
        backend.handle([this](const FakeBackend::Request& r) { return answer(r); });
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok-7" };
    }

    // Chosen on the about page, dark takes effect at once without touching the kept colours, is
    // stored, and the next start draws its first frame dark.
    void switchesLiveAndIsKept()
    {
        // Light is stored first, so the switch below is a real change.
        storeTheme(ThemeSetting::Light);
        {
            ViewHarness ui(settings());
            QVERIFY(ui.show("Home"));
            QVERIFY(openDrawer(ui));
            click(ui.window, findItem(ui, "drawerItem7"));
            QTRY_VERIFY(findItem(ui, "themeChoice"));
            QQuickItem* about = body(ui);
            QQuickItem* titleBar = findItem(ui, "titleBar");
            const QColor appBar
                = titleBar->property("background").value<QQuickItem*>()->property("color").value<QColor>();
            // The light background is #EEEEEE; the app bar's #F44336 must stay the same after
            // switching to dark.
            QCOMPARE(backgroundOf(about), QColor("#EEEEEE"));
            QCOMPARE(appBar, QColor("#F44336"));

            QQuickItem* choice = findItem(ui, "themeChoice");
            choice->forceActiveFocus();
            // Down moves the combo from index 0 to index 1, the dark entry.
            QTest::keyClick(ui.window, Qt::Key_Down);
            QTRY_COMPARE(choice->property("currentIndex").toInt(), 1);
            QTRY_COMPARE(backgroundOf(about), QColor("#303030"));
            // Compared with the colour read while light, so the app bar must not change.
            QCOMPARE(titleBar->property("background").value<QQuickItem*>()->property("color").value<QColor>(), appBar);
            // The window's Material theme follows: the text of a control in the default colours turns light.
            auto* shown = choice->property("contentItem").value<QQuickItem*>();
            // A lightness above 200 out of 255 means light text, as the dark Material theme gives
            // for default-coloured controls.
            QTRY_VERIFY(shown->property("color").value<QColor>().lightness() > 200);
            QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("dark"));
            QVERIFY(ui.screenshot("dark-about"));
        }
        // A new harness stands for the next start, which must show dark straight away.
        ViewHarness next(settings());
        QVERIFY(next.show("About"));
        QCOMPARE(backgroundOf(next.currentScreen()), QColor("#303030"));
        QCOMPARE(findItem(next, "themeChoice")->property("currentIndex").toInt(), 1);
    }

    void dashboardAndDrawer()
    {
        storeTheme(ThemeSetting::Dark);
        ViewHarness ui(settings());
        QVERIFY(ui.show("Home"));
        // Waits up to 10 seconds for the due strip to stop loading before the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(!findItem(ui, "dueStrip")->property("loading").toBool(), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("dark-dashboard"));
        QVERIFY(openDrawer(ui));
        QVERIFY(ui.screenshot("dark-drawer"));
    }

    void drawerPages_data()
    {
        QTest::addColumn<int>("index");
        // clang-format off
        QTest::newRow("tenders")  << 1;
        // Each row is the drawer index of one page, and its tag names the screenshot.
        QTest::newRow("fuel")     << 2;
        QTest::newRow("vehicles") << 3;
        QTest::newRow("agenda")   << 4;
        QTest::newRow("my-ads")   << 5;
        QTest::newRow("news")     << 6;
        QTest::newRow("about")    << 7;
        QTest::newRow("due")      << 8;
        // clang-format on
    }

    void drawerPages()
    {
        QFETCH(int, index);
        storeTheme(ThemeSetting::Dark);
        ViewHarness ui(settings());
        QVERIFY(ui.show("Home"));
        QVERIFY(openDrawer(ui));
        click(ui.window, findItem(ui, "drawerItem" + QString::number(index)));
        // Waits for the drawer to close fully and for the body loader to hold a page before
        // settling.
        QTRY_COMPARE(ui.find<QObject>("drawer")->property("position").toReal(), 0.0);
        QTRY_VERIFY(body(ui));
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot(QStringLiteral("dark-page-") + QTest::currentDataTag()));
    }

    // Screens opened from the dashboard, the sign-in screen, the calculators, the ads board and a post.
    void otherScreens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        // clang-format off
        QTest::newRow("LoginPage")          << "LoginPage"          << QVariantMap {};
        QTest::newRow("SignupPage")         << "SignupPage"         << QVariantMap {};
        QTest::newRow("ProfilePage")        << "ProfilePage"        << QVariantMap {};
        QTest::newRow("YakitHesaplamaPage") << "YakitHesaplamaPage" << QVariantMap {};
        QTest::newRow("HesaplamaPage")      << "HesaplamaPage"      << QVariantMap {};
        QTest::newRow("DynamicFieldsPage")  << "DynamicFieldsPage"  << QVariantMap {};
        QTest::newRow("CalculatorPage")     << "CalculatorPage"     << QVariantMap {};
        QTest::newRow("IlanPage")           << "IlanPage"           << QVariantMap {};
        QTest::newRow("IlanGonderPage")     << "IlanGonderPage"     << QVariantMap {};
        QTest::newRow("HatirlatmaAyarlari") << "HatirlatmaAyarlariPage" << QVariantMap {};
        // Only the post screen needs a property: the decoded post built by post().
        QTest::newRow("PostDetails")        << "PostDetails"        << QVariantMap { { "post", post() } };
        // clang-format on
    }

    void otherScreens()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        storeTheme(ThemeSetting::Dark);
        ViewHarness ui(settings());
        QVERIFY(ui.show(screen, properties));
        // Forms that fade in are pictured once they are fully shown.
        if (auto* field = findItem(ui, "usernameField"))
            QTRY_VERIFY_WITH_TIMEOUT(fullyShown(field), 5000);
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("dark-" + screen));
    }

    // The dialogs and pickers, drawn over a page.
    void dialogs()
    {
        storeTheme(ThemeSetting::Dark);
        ViewHarness ui(settings());
        // A plain page underneath, so the dialogs are pictured over something.
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Koyu" } }));
        Navigator* nav = ui.app.navigator();

        // Each dialog returns a future, and dismissing the dialog with Esc must finish that future
        // whatever its result.
        auto yes = nav->confirm("Çıkış", "Çıkmak istediğinize emin misiniz?", "Hayır", "Evet");
        QVERIFY(pictureAndDismiss(ui, "confirmDialog", "dark-dialog-confirm"));
        QTRY_VERIFY(yes.isFinished());

        // The picker opens on the last seven days, within the given bounds.
        auto range = nav->pickDateRange({ today.addDays(-7), today }, QDate(2015, 1, 1), today.addYears(1), nullptr);
        QVERIFY(pictureAndDismiss(ui, "dateRangePicker", "dark-dialog-date-range"));
        QTRY_VERIFY(range.isFinished());

        const QStringList provinces { "Adana", "Ankara", "İzmir" };
        // The province sheet gets its names as a property and answers with an int.
        auto province = nav->ask<int>("IlSecimiSayfasi", { { "names", provinces } }, nullptr);
        QVERIFY(pictureAndDismiss(ui, "ilSecimiSayfasi", "dark-dialog-province"));
        QTRY_VERIFY(province.isFinished());

        auto time = nav->pickTime(QTime(7, 5), nullptr);
        QVERIFY(pictureAndDismiss(ui, "timePicker", "dark-dialog-time"));
        QTRY_VERIFY(time.isFinished());
    }
};

QTEST_MAIN(TestDarkViews)
#include "tst_dark_views.moc"
