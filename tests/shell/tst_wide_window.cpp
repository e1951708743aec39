#include "app/Navigator.h"
#include "news/post_entity.h"
#include "session/Utils.h"
#include "shell/HomeState.h"
#include "shell/shell_helpers.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "vehicles/vehicle_fixtures.h"
#include "news/wp_fixtures.h"

#include <QTest>

#include <functional>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using namespace ShellHelpers;
using namespace WpFixtures;

// The shell and its screens on a wide window: the drawer as a side panel, content that keeps a
// readable width or flows into columns, and the switch between the two forms while resizing.
class TestWideWindow : public QObject {
    Q_OBJECT

    FakeBackend backend;

    static QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    static bool resize(ViewHarness& ui, int width, int height)
    {
        ui.window->resize(width, height);
        // The window's size arrives first, the layout of its content after it.
        return QTest::qWaitFor([&] { return ui.find("stack")->width() == width; }, 5000)
            && ViewHelpers::settle(ui.window);
    }

    // A JSON array of `count` rows.
    static QByteArray rows(int count, const std::function<QString(int)>& row)
    {
        QStringList all;
        for (int i = 0; i < count; ++i)
            all << row(i);
        return "[" + all.join(',').toUtf8() + "]";
    }

    static int heightFor(int width) { return width < 1000 ? 915 : width < 1920 ? 800 : 1080; }

    static HomeState* shell(const ViewHarness& ui) { return ui.find("home")->findChild<HomeState*>(); }

    // The shell's dashboard with the due strip done fetching; the back end's requests forgotten.
    bool openShell(ViewHarness& ui)
    {
        if (!ui.show("Home") || !ui.waitForScreen("home"))
            return false;
        const bool stripDone = QTest::qWaitFor(
            [&] {
                QQuickItem* strip = findItem(ui, "dueStrip");
                return strip && !strip->property("loading").toBool();
            },
            10000);
        backend.requests.clear();
        return stripDone && ViewHelpers::settle(ui.window);
    }

    FakeBackend::Answer answer(const FakeBackend::Request& r) const
    {
        if (r.target.endsWith("aracget"))
            return { 200, "application/json; charset=utf-8", VehicleFixtures::list(QDate::currentDate()), {} };
        if (r.target.startsWith("/img/"))
            return png({ 800, 450 }, QColor("#1e88e5"));
        if (r.target.contains("categories=94"))
            return jsonAnswer(page({ PostFixture { 1, "Yeni dönem servis kayıtları başladı", "öne çıkanlar",
                                         img("p0"), "Kalvena Editör", img("avatar") },
                PostFixture { 2, "Okul bölgelerinde hız sınırı 30 km/s oldu", "Çevre ve Trafik", img("p1") },
                PostFixture { 3, "Kış lastiği zorunluluğu", "Mevzuat", img("p2") } }));
        if (r.target.contains("/posts?"))
            return jsonAnswer(page({ PostFixture { 4, "Motorine zam geldi", "Akaryakıt", img("p3") } }));
        if (r.target.contains("/categories?"))
            return jsonAnswer(R"([{"id":94,"count":3,"name":"Öne Çıkanlar"}])");
        return { 200, "application/json; charset=utf-8", "[]", {} };
    }

    QString img(const QString& name) const { return backend.baseUrl().toString() + "img/" + name + ".png"; }

    Settings settings() const
    {
        Settings s = backend.settings();
        s.webHost = backend.baseUrl();
        return s;
    }

    static QVariantMap post()
    {
        PostFixture fixture { 9, "Servis araçlarında rehber personel zorunluluğu", "Mevzuat", QString(), "Mehmet Demir" };
        QString content;
        for (int i = 0; i < 6; ++i)
            content += "<p>Okul servis araçlarında rehber personel bulundurma zorunluluğu, yeni dönemde bütün "
                       "ilçelerde denetlenecek. Araç sahiplerinin belgelerini eksiksiz hazırlaması gerekiyor.</p>";
        fixture.content = content;
        return PostEntity::fromJson(WpFixtures::post(fixture)).toVariant();
    }

private Q_SLOTS:
    void init()
    {
        backend.handle([this](const FakeBackend::Request& r) { return answer(r); });
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    // Resized across 1000 px both ways: the modal drawer becomes the side panel (closing if it was
    // open) and back, the menu button goes and comes back, and the entries, the highlight, the
    // arrows with Enter and Ctrl+1..9 work in both forms.
    void drawerFollowsTheWidth()
    {
        ViewHarness ui(settings());
        QVERIFY(openShell(ui));
        QObject* drawer = ui.find<QObject>("drawer");
        QQuickItem* panel = ui.find("sidePanel");
        QQuickItem* menu = ui.find("menuButton");
        QVERIFY(!panel->isVisible());
        QVERIFY(menu->isVisible());

        // Narrow with the drawer open, then wide: no drawer over the side panel.
        click(ui.window, menu);
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QVERIFY(resize(ui, 1280, 800));
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(panel->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(findItem(ui, "shellTitle")->x(), 20.0);
        QVERIFY(findItem(ui, "drawerItem0")->property("highlighted").toBool());
        // The page sits beside the panel, not under it.
        QCOMPARE(sceneRect(body(ui)).left(), sceneRect(panel).right());
        QCOMPARE(sceneRect(body(ui)).right(), 1280.0);
        QVERIFY(ui.screenshot("wide-shell-1280"));

        // A click on an entry in the panel, as in the drawer.
        click(ui.window, findItem(ui, "drawerItem7"));
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Hakkında"));
        QVERIFY(findItem(ui, "drawerItem7")->property("highlighted").toBool());
        QVERIFY(!findItem(ui, "drawerItem0")->property("highlighted").toBool());
        QVERIFY(!drawer->property("visible").toBool());

        // The keyboard: the panel's list starts at the shown entry, the arrows move the mark.
        auto mark = [&](const char* name) { return findItem(findItem(ui, name), "focusMark")->isVisible(); };
        findItem(ui, "sidePanelList")->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(mark("drawerItem7"));
        QTest::keyClick(ui.window, Qt::Key_Up);
        QTest::keyClick(ui.window, Qt::Key_Up);
        QVERIFY(mark("drawerItem5") && !mark("drawerItem7"));
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("İlanlarim"));
        QTest::keyClick(ui.window, Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Araclarım"));
        QVERIFY(!drawer->property("visible").toBool());

        // Narrow again: the modal drawer, closed, with the same list and the same highlight.
        QVERIFY(resize(ui, 412, 915));
        QVERIFY(!panel->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(!drawer->property("visible").toBool());
        QCOMPARE(sceneRect(body(ui)).left(), 0.0);
        QCOMPARE(sceneRect(body(ui)).width(), 412.0);
        QTest::keyClick(ui.window, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("İhaleler"));
        click(ui.window, menu);
        QTRY_VERIFY(drawer->property("opened").toBool()); // the keyboard moves to the list then
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(findItem(ui, "drawerItem1")->property("highlighted").toBool());
        QTRY_VERIFY(mark("drawerItem1")); // once the list has the keyboard
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(text(ui, "shellTitle"), QStringLiteral("Akaryakıt"));
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(ui.screenshot("wide-shell-back-to-412"));
    }

    void screensAtWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("420") << 420;
        QTest::newRow("1000") << 1000;
        QTest::newRow("1920") << 1920;
    }

    // The dashboard, the vehicle list, the add dialog, sign-up and a post at each width.
    void screensAtWidths()
    {
        QFETCH(int, width);
        const bool wide = width >= 1000;
        const QString suffix = "-" + QString::number(width);
        ViewHarness ui(settings());
        QVERIFY(resize(ui, width, heightFor(width)));
        QVERIFY(openShell(ui));
        const QRectF page = sceneRect(body(ui));
        QCOMPARE(page.left(), wide ? 304.0 : 0.0);

        // Dashboard: on a wide window two rows of three, centred in the page; two a row otherwise.
        auto tile = [&](int i) { return sceneRect(findItem(ui, "tile" + QString::number(i))); };
        QCOMPARE(tile(1).top(), tile(0).top());
        QCOMPARE(tile(2).top() > tile(0).top(), !wide);
        QCOMPARE(tile(3).top() > tile(0).top(), true);
        QCOMPARE(tile(5).top(), tile(wide ? 3 : 4).top());
        const qreal left = tile(0).left() - page.left();
        const qreal right = page.right() - (wide ? tile(2) : tile(1)).right();
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
        QCOMPARE(tile(0).width(), wide ? qreal(std::min(220, int((page.width() - 104) / 3))) : 160.0);
        QVERIFY(ui.screenshot("wide-dashboard" + suffix));

        // Vehicles: the cards in columns where there is room, each no wider than a card reads well.
        shell(ui)->_onSelectItem(3);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui, "vehicleCard2"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        auto card = [&](int i) { return sceneRect(findItem(ui, "vehicleCard" + QString::number(i))); };
        const int columns = width >= 1920 ? 3 : 1;
        QCOMPARE(card(1).top() == card(0).top(), columns > 1);
        QVERIFY(card(0).width() <= (columns > 1 ? page.width() / columns : 720.0));
        // The cards' block is centred in the page.
        const QRectF lastInRow = card(columns - 1);
        QVERIFY(qAbs((card(0).left() + lastInRow.right()) / 2 - page.center().x()) <= 1);
        QCOMPARE(findItem(findItem(ui, "vehicleCard0"), "markaText")->property("text").toString(), QStringLiteral("Ford"));
        if (columns > 1) { // cells as tall as the tallest card: no card runs into the row below
            QQuickItem* grid = findItem(ui, "vehicleGrid");
            for (int i = 0; i < 3; ++i)
                QTRY_VERIFY(card(i).height() + 12 <= grid->property("cellHeight").toReal());
        }
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("wide-vehicles" + suffix));

        // The add dialog: a readable width, centred.
        click(ui.window, findItem(ui, "addButton"));
        QTRY_VERIFY(ui.find<QObject>("newCarDialogBox") && ui.find<QObject>("newCarDialogBox")->property("opened").toBool());
        QVERIFY(ViewHelpers::settle(ui.window));
        QQuickItem* dialog = ui.find<QObject>("newCarDialogBox")->property("contentItem").value<QQuickItem*>();
        const QRectF frame = sceneRect(dialog);
        QCOMPARE(frame.width(), std::min(width - 24.0, 640.0));
        QVERIFY(qAbs(frame.center().x() - width / 2.0) <= 1);
        QVERIFY(ui.screenshot("wide-vehicle-add" + suffix));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!ui.find<QObject>("newCarDialogBox"));

        // Sign-up and a post, each above the shell: readable lines, centred.
        QVERIFY(ui.show("SignupPage"));
        QVERIFY(ui.waitForScreen("signupPage"));
        QVERIFY(QTest::qWaitFor(
            [&] { // the form drops in after a moment
                const QQuickItem* holder = findItem(ui, "signupButton")->parentItem();
                return holder->opacity() == 1.0 && holder->y() == 0;
            },
            5000));
        QVERIFY(ViewHelpers::settle(ui.window));
        const QRectF field = sceneRect(findItem(ui, "nameField"));
        QVERIFY(field.width() <= 640);
        QVERIFY(qAbs(field.center().x() - width / 2.0) <= 1);
        QVERIFY(qAbs(sceneRect(findItem(ui, "signupButton")).center().x() - width / 2.0) <= 1);
        QVERIFY(ui.screenshot("wide-signup" + suffix));

        // Two of the calculators' forms.
        for (const auto& [screen, field] : { std::pair { "YakitHesaplamaPage", "odenenField" },
                 std::pair { "DynamicFieldsPage", "workTypeSelector" } }) {
            QVERIFY(ui.show(screen));
            QVERIFY(ViewHelpers::settle(ui.window));
            const QRectF box = sceneRect(findItem(ui, field));
            QVERIFY2(box.width() <= 640 && qAbs(box.center().x() - width / 2.0) <= 1, screen);
        }
        QVERIFY(ui.screenshot("wide-limit-value-form" + suffix));

        QVERIFY(ui.show("PostDetails", { { "post", post() } }));
        QVERIFY(ViewHelpers::settle(ui.window));
        const QRectF content = sceneRect(findItem(ui, "postContent"));
        QCOMPARE(content.width(), std::min(width - 16.0, 720.0));
        QVERIFY(qAbs(content.center().x() - width / 2.0) <= 1);
        QCOMPARE(sceneRect(findItem(ui, "headerTitle")).left(), std::max(16.0, (width - 720) / 2.0));
        QVERIFY(ui.screenshot("wide-post" + suffix));
    }

    // Tenders on a wide window: three columns; a card opened for its details gets the room it
    // needs, and the row below moves down instead of being covered.
    void tenderCardsInColumns()
    {
        backend.answer(200, rows(4, [](int i) {
            return QStringLiteral(R"({"no":"2026/41823%1","name":"Karşıyaka İlçesi Taşımalı Eğitim Hizmet Alımı %1",)"
                                  R"("bag":"İzmir İl Milli Eğitim Müdürlüğü","tar":"2026-12-22 10:30",)"
                                  R"("aciklama":"14 güzergahta 9 araç ile 180 iş günü öğrenci taşıma hizmeti.",)"
                                  R"("link":"https:\/\/ihale.example.com.tr/ilan/2026-41823%1"})")
                .arg(i);
        }));
        ViewHarness ui(settings());
        QVERIFY(resize(ui, 1920, 1080));
        QVERIFY(ui.show("IhalelerPage"));
        click(ui.window, findItem(ui, "tarihButton"));
        QTRY_VERIFY(findItem(ui, "calendarKeys") && findItem(ui, "calendarKeys")->hasActiveFocus());
        QTest::keyClick(ui.window, Qt::Key_Return);
        QTRY_VERIFY(!ui.find<QObject>("dateRangePicker"));
        click(ui.window, findItem(ui, "getirButton"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui, "ihaleKarti-3"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        auto card = [&](int i) { return findItem(ui, "ihaleKarti-" + QString::number(i)); };
        QCOMPARE(sceneRect(card(2)).top(), sceneRect(card(0)).top());
        // The rows take their height once the cards have been measured.
        QTRY_VERIFY(sceneRect(card(3)).top() > sceneRect(card(0)).bottom());
        QVERIFY(qAbs(sceneRect(card(0)).width() - sceneRect(card(1)).width()) < 1);

        click(ui.window, findItem(card(0), "ihaleBaslik"));
        QTRY_VERIFY(findItem(card(0), "ihaleAyrinti")->isVisible());
        QTRY_VERIFY(sceneRect(card(3)).top() > sceneRect(card(0)).bottom());
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("wide-tenders-1920"));
    }

    // The ads board on a wide window: the ads in three columns under the header.
    void adsInColumns()
    {
        backend.answer(200, rows(5, [](int i) {
            return QStringLiteral(R"({"id":"%1","KategoriID":"1","baslik":"Transit minibüsüme okul servisi arıyorum %1",)"
                                  R"("mesaj":"Çankaya ve çevresinde okul servisi yapabilirim.","tarih":"2026-08-21 10:14:03",)"
                                  R"("aktifmi":"1"})")
                .arg(i);
        }));
        ViewHarness ui(settings());
        QVERIFY(resize(ui, 1920, 1080));
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui, "ad4") && findItem(ui, "ad4")->isVisible(), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        auto ad = [&](int i) { return sceneRect(findItem(ui, "ad" + QString::number(i))); };
        QCOMPARE(ad(2).top(), ad(0).top());
        QTRY_VERIFY(ad(3).top() > ad(0).bottom());
        QVERIFY(ad(0).top() >= sceneRect(findItem(ui, "adGrid")).top() + 185); // under the header
        QVERIFY(ui.screenshot("wide-ads-1920"));
    }

    // Texts drawn shorter than they are: elided, or cut off at the item's edge.
    static QStringList cutOff(QQuickItem* root)
    {
        QStringList found;
        if (!root->isVisible())
            return found;
        if (root->inherits("QQuickText") && root->property("truncated").toBool())
            found << root->property("text").toString();
        for (QQuickItem* child : root->childItems())
            found << cutOff(child);
        return found;
    }

    // Run again by ctest under QT_SCALE_FACTOR 1.25, 1.5 and 2: the dashboard and the vehicle list
    // are drawn at the screen's own resolution (crisp, not enlarged afterwards), and the only text
    // cut off is the one a card elides on purpose.
    void sharpAtScale()
    {
        const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        const QString suffix = "-x" + QString::number(factor);
        ViewHarness ui(settings());
        QVERIFY(resize(ui, 420, 560)); // twice that still fits the test display
        QVERIFY(openShell(ui));
        QCOMPARE(ui.window->devicePixelRatio(), factor);
        QCOMPARE(ui.window->grabWindow().size(), (QSize(qRound(420 * factor), qRound(560 * factor))));
        QCOMPARE(cutOff(ui.window->contentItem()), QStringList {});
        QVERIFY(ui.screenshot("scaled-dashboard" + suffix));

        shell(ui)->_onSelectItem(3);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui, "vehicleCard1"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        const QStringList cut = cutOff(ui.window->contentItem());
        QVERIFY2(cut.size() == 1 && cut.first().startsWith("Novo Lux Okul Servisi"), qPrintable(cut.join(" | ")));
        QVERIFY(ui.screenshot("scaled-vehicles" + suffix));
    }

    // The calculator, the cost calculator and the profile on a wide window: centred blocks of a
    // readable width, not controls stretched over 1920 px.
    void toolsAt1920()
    {
        ViewHarness ui(settings());
        QVERIFY(resize(ui, 1920, 1080));
        for (const auto& [screen, block, most] : { std::tuple { "CalculatorPage", "calculatorKeys", 560.0 },
                 std::tuple { "HesaplamaPage", "hesaplamaSplit", 1280.0 }, std::tuple { "ProfilePage", "profilePanel", 720.0 } }) {
            QVERIFY(ui.show(screen));
            QVERIFY(ViewHelpers::settle(ui.window));
            QQuickItem* item = findItem(ui, block);
            QVERIFY2(item, block);
            const QRectF box = sceneRect(item);
            QVERIFY2(box.width() <= most && box.width() >= most / 2, qPrintable(QString::number(box.width())));
            QVERIFY2(qAbs(box.center().x() - 960) <= 1, qPrintable(QString::number(box.center().x())));
            QVERIFY(ui.screenshot(QStringLiteral("wide-%1-1920").arg(screen)));
        }
    }

    // The news home's featured strip, built at phone width and then widened: its first card still
    // starts at the strip's margin, not cut off at the left edge.
    void featuredStripAfterWidening()
    {
        ViewHarness ui(settings());
        QVERIFY(openShell(ui));
        shell(ui)->_onSelectItem(6);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui, "postCard0") && findItem(ui, "postCard2"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        QQuickItem* strip = findItem(ui, "featuredList");
        auto offset = [&] { return sceneRect(findItem(ui, "postCard0")).left() - sceneRect(strip).left(); };
        QCOMPARE(offset(), 16.0);
        for (int width : { 700, 1000, 1280 }) { // a drag of the window's edge passes through widths
            QVERIFY(resize(ui, width, 800));
            QCOMPARE(offset(), 16.0);
        }
        // Cards of their own size: the next one shows beside the first.
        QVERIFY(sceneRect(findItem(ui, "postCard1")).right() < sceneRect(strip).right());
        QVERIFY(ui.screenshot("wide-news-1280"));
    }
};

QTEST_MAIN(TestWideWindow)
#include "tst_wide_window.moc"
