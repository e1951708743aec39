/*
 * Checks through the real QML views that a screen whose request is never answered shows that it is
 * waiting and can still be left. The fake back end holds the request under test open and answers
 * any other request. Each case opens its screen (the vehicle list, the add-vehicle dialog or
 * login), starts the request, checks that the busy indicator is visible or the save button
 * disabled, and takes a screenshot. It then presses Escape and waits for the screen or dialog to
 * go, for the back end to count one more closed connection and for no network replies to be left
 * pending.
 */
#include "accounts/LoginPageState.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/network_faults.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "vehicles/NewCarDialogBoxState.h"
#include "vehicles/vehicle_fixtures.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Links the app's QML module in statically, so the harness can load its pages.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::click;
using ViewHelpers::findItem;

// A back end that takes the request and never answers: the screen shows that it waits, the user
// can still leave it with the back action, and leaving it closes the connection.
class TestFaultViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    // A missing item counts as not shown, so a check on a renamed item fails instead of crashing.
    static bool shown(QQuickItem* item) { return item && item->isVisible(); }

private Q_SLOTS:
    void init()
    {
        backend.requests.clear();
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    void waitingScreenCanBeLeft_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("vehicle list") << "vehicle list";
        QTest::newRow("add vehicle") << "add vehicle";
        QTest::newRow("login") << "login";
    }
    void waitingScreenCanBeLeft()
    {
        QFETCH(QString, screen);
        // Only the request under test goes unanswered; the vehicle list itself arrives.
        backend.handle([screen](const FakeBackend::Request& r) {
            FakeBackend::Answer a { 200, "application/json; charset=utf-8",
                VehicleFixtures::list(QDate::currentDate()) };
            if (screen != "add vehicle" || !r.target.endsWith("/aracget"))
                a.delivery = FakeBackend::Delivery::Never;
            return a;
        });
        ViewHarness ui(backend.settings());
        QVERIFY(ui.window);
        // Spaces become dashes, so "vehicle list" gives the screenshot name
        // "fault-waiting-vehicle-list".
        const QString shot = "fault-waiting-" + QString(screen).replace(' ', '-');

        if (screen == "vehicle list") {
            QVERIFY(ui.show("AraclarimListPage"));
            QVERIFY(ui.waitForScreen("araclarimListPage"));
            QTRY_COMPARE(backend.requests.size(), 1);
            QVERIFY(ViewHelpers::settle(ui.window));
            QVERIFY(shown(findItem(ui.window, "listBusy")));
            QVERIFY(ui.screenshot(shot));
        } else if (screen == "add vehicle") {
            QVERIFY(ui.show("AraclarimListPage"));
            QVERIFY(ui.waitForScreen("araclarimListPage"));
            // The first card appearing shows that the list request was answered before the dialog
            // is opened.
            QTRY_VERIFY(shown(findItem(ui.window, "vehicleCard0")));
            QVERIFY(click(ui.window, findItem(ui.window, "addButton")));
            QTRY_VERIFY(ui.find<QObject>("newCarDialogBox")
                && ui.find<QObject>("newCarDialogBox")->property("opened").toBool());
            auto* form = ui.find<NewCarDialogBoxState>("newCarState");
            QVERIFY(form);
            form->setModel("Transit");
            form->setPlaka("55c222");
            form->setAciklama("Yeni araç");
            for (const char* tile : { "M", "S", "E", "Y" })
                form->datePicked(tile, QDate(2027, 3, 1));
            QVERIFY(click(ui.window, findItem(ui.window, "saveButton")));
            // Two requests: the list fetch that was answered and the save that is left waiting.
            QTRY_COMPARE(backend.requests.size(), 2);
            QVERIFY(ViewHelpers::settle(ui.window));
            QVERIFY(!findItem(ui.window, "saveButton")->isEnabled());
            QVERIFY(ui.screenshot(shot));
        } else {
            // Login is shown only with no current user, so the parent set by init is cleared
            // first.
            Utils::clearCurrentUser();
            QVERIFY(ui.show("LoginPage"));
            QVERIFY(ui.waitForScreen("loginPage"));
            auto* form = ui.find<LoginPageState>(QString());
            QVERIFY(form);
            form->setUsername("ali");
            form->setPassword("parola1");
            // The button drops into place with the entrance animation.
            QQuickItem* holder = findItem(ui.window, "loginButton")->parentItem();
            // The click lands at the button's position, so the test waits for the animation to
            // reach its end state first.
            QTRY_VERIFY(holder->opacity() == 1.0 && holder->y() == 0);
            QVERIFY(click(ui.window, findItem(ui.window, "loginButton")));
            QTRY_COMPARE(backend.requests.size(), 1);
            QVERIFY(ViewHelpers::settle(ui.window));
            QVERIFY(shown(findItem(ui.window, "progressBarrier")));
            QVERIFY(ui.screenshot(shot));
        }

        // Waiting for ever is the server's doing; the user leaves, and the connection goes with the screen.
        const int closed = backend.connectionsClosed;
        // The unanswered request is still open as a QNetworkReply before the user leaves.
        QVERIFY(!ui.app.network()->findChildren<QNetworkReply*>().isEmpty());
        QTest::keyClick(ui.window, Qt::Key_Escape);
        // Escape closes the dialog in the add-vehicle case; on the other screens it goes back to
        // the blank screen.
        if (screen == "add vehicle")
            QTRY_VERIFY(!ui.find<QObject>("newCarDialogBox"));
        else
            QVERIFY(ui.waitForScreen("blank"));
        // Exactly one connection more is closed: the one held by the unanswered request.
        QTRY_COMPARE(backend.connectionsClosed, closed + 1);
        QTRY_VERIFY(ui.app.network()->findChildren<QNetworkReply*>().isEmpty());
    }
};

QTEST_MAIN(TestFaultViews)
#include "tst_fault_views.moc"
