/*
 * Drives the vehicle page of the main shell through its QML views with a fake back end, checking
 * what is drawn, what is sent and how dialogs open and close. Each test sets the fake's answer,
 * builds a fresh ViewHarness from the fake's settings and reaches the page through openVehicles,
 * which clears the recorded requests so the counts cover the page's own fetches. The shared
 * backend and the current user set in init persist across tests, so init clears the requests and
 * cleanup clears the user. Screenshots are taken at each notable state.
 */
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "shell/HomeState.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "vehicles/vehicle_fixtures.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked QML plugin so the harness can build the shell's QML types.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::click;
using ViewHelpers::findItem;

// The vehicle page in the main shell, its cards, and the add and edit dialogs, as a person sees them.
class TestVehicleViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    // A null item yields "<missing>" rather than a crash, so a lost object name fails the
    // comparison with readable text.
    static QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : "<missing>"; }
    static QString textIn(QQuickItem* root, const char* objectName) { return textOf(findItem(root, objectName)); }

    // The shell on top with "Araclarım" chosen in its drawer. The dashboard's due strip fetches
    // its own lists first; those requests are let through and forgotten, so that the test counts
    // the vehicle page's alone.
    QQuickItem* openVehicles(ViewHarness& ui)
    {
        // Returns null if the shell or its home screen never appears, which makes the callers'
        // QVERIFY fail.
        if (!ui.show("Home") || !ui.waitForScreen("home"))
            return nullptr;
        return reopenVehicles(ui);
    }

    // From the dashboard again to the vehicle page, which is built anew and fetches anew.
    QQuickItem* reopenVehicles(ViewHarness& ui)
    {
        // Selecting index 0 first brings up the dashboard, whose due strip starts its own fetches;
        // the page is only selected once the strip has stopped loading.
        auto* shell = ui.find("home")->findChild<HomeState*>();
        shell->_onSelectItem(0);
        // Waits up to 10 s; on timeout the caller gets null and the test fails instead of counting
        // the strip's requests.
        const bool stripDone = QTest::qWaitFor(
            [&] {
                QQuickItem* strip = findItem(ui.window, "dueStrip");
                return strip && !strip->property("loading").toBool();
            },
            10000);
        if (!stripDone)
            return nullptr;
        // Cleared here, after the strip is done, so each later size check counts only the vehicle
        // page's requests.
        backend.requests.clear();
        shell->_onSelectItem(3);
        // The page is whatever item the drawer body currently holds, so tests also check its
        // object name before relying on it.
        return ui.find("drawerBody")->property("item").value<QQuickItem*>();
    }

    // True once a popup with that object name exists and reports opened, within 5 s; false
    // otherwise.
    static bool popupOpen(ViewHarness& ui, const char* objectName)
    {
        return QTest::qWaitFor(
            [&] {
                auto* popup = ui.find<QObject>(objectName);
                return popup && popup->property("opened").toBool();
            },
            5000);
    }

private Q_SLOTS:
    void init()
    {
        backend.requests.clear();
        // A logged-in user is set before every test so the shell and its requests have one to use.
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    void listWithCountdowns()
    {
        // The fixture list is built around today's date, so the countdowns asserted below stay
        // stable whatever day the test runs.
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        ViewHarness ui(backend.settings());
        QQuickItem* page = openVehicles(ui);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("araclarimListPage"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(ui.find<QObject>("shellTitle")->property("text").toString(), QStringLiteral("Araclarım"));

        QQuickItem* first = findItem(ui.window, "vehicleCard0");
        QCOMPARE(textIn(first, "markaText"), QStringLiteral("Ford"));
        QCOMPARE(textIn(first, "yiliPlakaText"), QStringLiteral("2018 34 KLV 218"));
        QQuickItem* inspection = findItem(first, "dueMauyene");
        // The inspection tile shows a count of -1, one day past due, and takes the colour checked
        // on the next line.
        QCOMPARE(textIn(inspection, "smallCardText"), QStringLiteral("-1 Gün\n   Kaldı"));
        QCOMPARE(inspection->property("color").value<QColor>(), QColor("#F44336"));
        QCOMPARE(findItem(first, "dueEgsoz")->property("color").value<QColor>(), QColor("#FF9800"));
        QCOMPARE(textIn(findItem(first, "figure3"), "smallCardText"), QStringLiteral("0.81 Krş"));
        QCOMPARE(textIn(findItem(first, "figure1"), "smallCardText"), QStringLiteral("150 ₺"));
        QQuickItem* ring = findItem(first, "logoRing");
        QCOMPARE(ring->width(), 100.0);
        QCOMPARE(ring->height(), 100.0);
        // The note is sized from the page, at its width divided by 1.4, not from the card.
        QCOMPARE(findItem(first, "noteText")->width(), page->width() / 1.4);

        // A long model ends in an ellipsis on one line.
        QQuickItem* second = findItem(ui.window, "vehicleCard1");
        QQuickItem* model = findItem(second, "modelText");
        // Truncation with one line proves the long model is elided instead of wrapping.
        QVERIFY(model->property("truncated").toBool());
        QCOMPARE(model->property("lineCount").toInt(), 1);
        QVERIFY(ui.screenshot("vehicles-list"));

        // The bin asks first; "Hayır" leaves everything as it was.
        QVERIFY(click(ui.window, findItem(first, "deleteButton")));
        QVERIFY(popupOpen(ui, "confirmDialog"));
        QVERIFY(ui.screenshot("vehicles-delete-question"));
        QVERIFY(click(ui.window, findItem(ui.window, "confirmNo")));
        QTRY_VERIFY(!ui.find<QObject>("confirmDialog"));
        // Still one request, the list fetch: declining the question sends no delete.
        QCOMPARE(backend.requests.size(), 1);
    }

    // Scrolled to its end with the wheel, the list shows all of its last card above "Ekle".
    void lastCardClearOfTheAddButton()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        ViewHarness ui(backend.settings());
        QVERIFY(openVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard2"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));
        QQuickItem* list = findItem(ui.window, "vehicleList");
        const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        // Ten wheel events with an angle delta of -1200 each scroll well past the end, so the list
        // must clamp at its last card.
        for (int i = 0; i < 10; ++i) {
            QWheelEvent wheel(middle, ui.window->mapToGlobal(middle), {}, { 0, -1200 }, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(ui.window, &wheel);
            // Events are processed between wheel steps so each one moves the flickable before the
            // next arrives.
            QCoreApplication::processEvents();
        }
        // Waiting for both atYEnd and the end of movement keeps the measurement off a list still
        // in motion.
        QTRY_VERIFY(list->property("atYEnd").toBool() && !list->property("moving").toBool());
        QVERIFY(ViewHelpers::settle(ui.window));
        QQuickItem* last = findItem(ui.window, "vehicleCard2");
        QQuickItem* add = findItem(ui.window, "addButton");
        // Both rectangles are mapped to scene coordinates, because card and button have different
        // parents.
        const QRectF lastCard = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        const QRectF button = add->mapRectToScene(QRectF(0, 0, add->width(), add->height()));
        QVERIFY2(lastCard.bottom() <= button.top(),
            qPrintable(
                QStringLiteral("card ends at %1, button starts at %2").arg(lastCard.bottom()).arg(button.top())));
        QVERIFY(ui.screenshot("vehicles-list-end"));
    }

    void emptyAndFailed()
    {
        // An empty JSON array is a successful answer with no vehicles, which must show the empty
        // card and not the failure card.
        backend.answer(200, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(openVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "emptyCard")->isVisible(), 10000);
        QCOMPARE(textIn(findItem(ui.window, "emptyCard"), "noticeText"), QStringLiteral("Aracınız Bulunmamaktadır."));
        QVERIFY(!findItem(ui.window, "listBusy")->isVisible());
        QVERIFY(ui.screenshot("vehicles-empty"));

        // Built again from the drawer, the page fetches anew; a failure ends the busy indicator.
        backend.answer(500, "[]");
        QVERIFY(reopenVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(
            findItem(ui.window, "failedCard") && findItem(ui.window, "failedCard")->isVisible(), 10000);
        // One request: the failure is not retried on its own.
        QCOMPARE(backend.requests.size(), 1);
        QVERIFY(!findItem(ui.window, "listBusy")->isVisible());
        // The failure also produces exactly one message to the user through the harness.
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.screenshot("vehicles-failed"));
        // Set before the click so the card's retry action gets a good answer and the cards appear.
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "failedCard"), "noticeAction")));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
    }

    // The list the back end gave last time stays on the page, under the offline banner, when the
    // next fetch fails; "Yeniden Dene" on the banner fetches again.
    void keptListUnderTheOfflineBanner()
    {
        // The store file lives in this temporary directory, which is removed when the test ends.
        QTemporaryDir dir;
        ViewHarness ui(backend.settings());
        // The local store must be in place before the page opens, or there is nothing to keep a
        // list in.
        ui.app.useLocalStore(dir.filePath("store.sqlite"));
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        QVERIFY(openVehicles(ui));
        // The dashboard's strip has already kept this list: it may show at once, until the fresh answer.
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!findItem(ui.window, "keptBanner")->isVisible(), 10000);
        QTRY_COMPARE(backend.requests.size(), 1);
        // Waits for the store's pending work so the kept list is there before the next fetch is
        // made to fail.
        ui.app.localStore()->settled().waitForFinished();

        backend.answer(500, "[]");
        QVERIFY(reopenVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(
            findItem(ui.window, "keptRetry") && findItem(ui.window, "keptRetry")->isVisible(), 10000);
        // The banner's text starts with the offline prefix followed by further text.
        QVERIFY(textOf(findItem(ui.window, "keptText")).startsWith(QStringLiteral("Çevrimdışı: ")));
        QVERIFY(findItem(ui.window, "vehicleCard0")->isVisible());
        // With a kept list to show, the failure card stays hidden.
        QVERIFY(!findItem(ui.window, "failedCard")->isVisible());
        QVERIFY(!findItem(ui.window, "listBusy")->isVisible());
        QVERIFY(ui.screenshot("vehicles-offline"));

        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        // The retry on the banner makes a fresh fetch; with a 200 answer the banner goes away and
        // the cards stay.
        QVERIFY(click(ui.window, findItem(ui.window, "keptRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(!findItem(ui.window, "keptBanner")->isVisible(), 10000);
        QVERIFY(findItem(ui.window, "vehicleCard0")->isVisible());
    }

    // F5 fetches the list again; Ctrl+N opens the add dialog, as "Ekle" does.
    void keysFetchAgainAndAdd()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        ViewHarness ui(backend.settings());
        QVERIFY(openVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
        QTRY_COMPARE(backend.requests.size(), 1);
        // Key clicks only reach the shortcuts once the window is active.
        ui.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window));

        QTest::keyClick(ui.window, Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(backend.requests.size(), 2, 10000);
        // F5 repeats the list fetch, so its target matches the first request's.
        QCOMPARE(backend.requests.at(1).target, backend.requests.at(0).target);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);

        QTest::keyClick(ui.window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(popupOpen(ui, "newCarDialogBox"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!ui.find<QObject>("newCarDialogBox"));

        // Ctrl+F narrows the cards; a card found acts on its own vehicle.
        QTest::keyClick(ui.window, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(findItem(ui.window, "findField")->hasActiveFocus());
        // The test expects "ogr" to match only the plate "06 ÖĞR 455", leaving one card.
        for (const char c : { 'o', 'g', 'r' })
            QTest::keyClick(ui.window, c);
        QTRY_VERIFY(!findItem(ui.window, "vehicleCard1"));
        QCOMPARE(textOf(findItem(ui.window, "findCount")), QStringLiteral("1 kayıt"));
        QVERIFY(ui.screenshot("vehicle-find"));
        // After filtering, card 0 is the matching vehicle, and its edit dialog must show that
        // vehicle's plate.
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "vehicleCard0"), "editButton")));
        QVERIFY(popupOpen(ui, "editCarDialogBox"));
        QCOMPARE(textIn(findItem(ui.window, "plakaField"), "input"), QStringLiteral("06 ÖĞR 455"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!ui.find<QObject>("editCarDialogBox"));

        // The search text outlives the edit dialog.
        QVERIFY(findItem(ui.window, "findField")->property("text").toString() == "ogr");
        // Focus is put back on the field first, since the closed dialog had taken it.
        findItem(ui.window, "findField")->forceActiveFocus();
        // "ogrx" matches nothing, so the count shows the no-match text.
        QTest::keyClick(ui.window, 'x');
        QTRY_COMPARE(textOf(findItem(ui.window, "findCount")), QStringLiteral("Eşleşen kayıt yok"));
        // Esc in the field puts the search away and stays on the page.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        // Once the search is put away the filter is lifted and the third card returns.
        QTRY_VERIFY(findItem(ui.window, "vehicleCard2"));
        QVERIFY(!findItem(ui.window, "findBar")->isVisible());
        QVERIFY(ui.find("araclarimListPage"));
    }

    void addDialogShowsItsMessages()
    {
        backend.answer(200, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(openVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "emptyCard")->isVisible(), 10000);
        QVERIFY(click(ui.window, findItem(ui.window, "addButton")));
        QVERIFY(popupOpen(ui, "newCarDialogBox"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(textOf(findItem(ui.window, "dialogTitle")), QStringLiteral("Araç Ekle"));
        QCOMPARE(findItem(ui.window, "markaPicker")->property("displayText").toString(), QStringLiteral("Marka"));
        QCOMPARE(textIn(findItem(ui.window, "kaskoTile"), "tileCaption"), QStringLiteral("Kasko Bitiş Tarihi"));
        QVERIFY(ui.screenshot("vehicle-add"));

        // Saving the empty form shows all three messages at once.
        auto* scroller = findItem(ui.window, "dialogScroller");
        // Scrolled to the bottom so the save button lies on screen for the click.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QVERIFY(click(ui.window, findItem(ui.window, "saveButton")));
        // The messages are read straight after the click, so validation must run before save
        // returns, with no wait.
        QCOMPARE(textIn(findItem(ui.window, "modelField"), "fieldError"), QStringLiteral("Model Boş gecilemez"));
        QCOMPARE(textIn(findItem(ui.window, "plakaField"), "fieldError"), QStringLiteral("Plaka Boş gecilemez"));
        QCOMPARE(textIn(findItem(ui.window, "aciklamaField"), "fieldError"), QStringLiteral("Acıklama Boş gecilemez"));
        // Scrolled back to the top for the screenshot of the form with its errors.
        scroller->setProperty("contentY", 0);
        QVERIFY(ui.screenshot("vehicle-add-errors"));

        // A date tile opens the date picker; its choice becomes the tile's caption.
        QVERIFY(click(ui.window, findItem(ui.window, "muayeneTile")));
        QVERIFY(popupOpen(ui, "datePicker"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(textOf(findItem(ui.window, "pickerHelpText")), QStringLiteral("Muayene Tarihi"));
        QVERIFY(ui.screenshot("vehicle-date-picker"));
        QVERIFY(click(ui.window, findItem(ui.window, "pickerConfirm")));
        QTRY_VERIFY(!ui.find<QObject>("datePicker"));
        const QDate today = QDate::currentDate();
        // The picker's confirmed default is today moved forward past Saturday and Sunday
        // (dayOfWeek 6 and 7); on a Saturday the loop adds two days to reach Monday.
        QDate expected = today;
        while (expected.dayOfWeek() > 5)
            expected = expected.addDays(1);
        QTRY_COMPARE(textIn(findItem(ui.window, "muayeneTile"), "tileCaption"), expected.toString("yyyy-MM-dd"));

        // The cross closes it; nothing was sent.
        QVERIFY(click(ui.window, findItem(ui.window, "closeButton")));
        QTRY_VERIFY(!ui.find<QObject>("newCarDialogBox"));
        // Only the list fetch was recorded: neither the failed save nor the close sent anything.
        QCOMPARE(backend.requests.size(), 1);

        // Esc closes it too, and only it: the list stays.
        const int depth = ui.depth();
        QVERIFY(click(ui.window, findItem(ui.window, "addButton")));
        QVERIFY(popupOpen(ui, "newCarDialogBox"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!ui.find<QObject>("newCarDialogBox"));
        QCOMPARE(ui.depth(), depth);
        QVERIFY(findItem(ui.window, "emptyCard")->isVisible());
    }

    void editDialogShowsTheRecord()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        ViewHarness ui(backend.settings());
        QVERIFY(openVehicles(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "vehicleCard0"), "editButton")));
        QVERIFY(popupOpen(ui, "editCarDialogBox"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(textOf(findItem(ui.window, "dialogTitle")), QStringLiteral("Düzenle"));
        QCOMPARE(findItem(ui.window, "markaPicker")->property("displayText").toString(), QStringLiteral("Araciniz"));
        QCOMPARE(findItem(ui.window, "yiliPicker")->property("displayText").toString(), QStringLiteral("2018"));
        QCOMPARE(textIn(findItem(ui.window, "plakaField"), "input"), QStringLiteral("34 KLV 218"));
        // The fixture's first vehicle carries this insurance date, shown as the tile caption.
        QCOMPARE(textIn(findItem(ui.window, "kaskoTile"), "tileCaption"), QStringLiteral("2000-10-10"));
        QCOMPARE(textOf(findItem(ui.window, "saveCaption")), QStringLiteral("Düzenle"));
        QVERIFY(ui.screenshot("vehicle-edit"));

        // A new plate typed and saved: the dialog closes and a fresh shell replaces the history.
        auto* plate = findItem(findItem(ui.window, "plakaField"), "input");
        plate->forceActiveFocus();
        // Select-all first so the typed characters replace the old plate instead of adding to it.
        QTest::keyClick(ui.window, Qt::Key_A, Qt::ControlModifier); // typing replaces the old plate
        for (const QChar c : QStringLiteral("34 YENİ 7"))
            QTest::sendKeyEvent(QTest::Click, ui.window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The save's answer is set before the click, so the save request gets it.
        backend.answer(200, "1");
        auto* scroller = findItem(ui.window, "dialogScroller");
        // Scrolled to the bottom so the save button lies on screen for the click.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QVERIFY(click(ui.window, findItem(ui.window, "saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!ui.find<QObject>("editCarDialogBox"), 10000);
        QVERIFY(ui.waitForScreen("home"));
        // Depth 1 shows the history was replaced by a single fresh shell.
        QCOMPARE(ui.depth(), 1);
        QCOMPARE(ui.find<QObject>("shellTitle")->property("text").toString(), QStringLiteral("Anasayfa"));
        // The save follows the list's fetch; the fresh shell's dashboard then fetches its own.
        QVERIFY(backend.requests.size() >= 2);
        // Request 0 is the list fetch and request 1 the save, whose JSON body must carry the new
        // plate.
        QVERIFY(backend.requests.at(1).body.contains(R"("a_plaka":"34 YENİ 7",)"));
    }
};

// Creates the application and runs the private slots in order, with init and cleanup around each.
QTEST_MAIN(TestVehicleViews)
#include "tst_vehicle_views.moc"
