/*
 * Walks through the demo as a user would, in a ViewHarness window against the local back end run
 * as a child process. The server exposes an API port and a control port. initTestCase reads the
 * two addresses the server prints, API first and control second, and control() posts commands to
 * the control address to move a tender or to cut and restore the connection. The helpers wait for
 * popups by objectName, type into pickers and switch shell pages through the HomeState drawer
 * handler. walkthrough signs in and turns on a temporary local store. It then goes through fuel
 * prices, tenders, the agenda, a moved tender and an offline pass, and finally scans the store's
 * files for the token and the password.
 */
#include "accounts/AuthService.h"
#include "location/IlIlceSecimi.h"
#include "session/Utils.h"
#include "shell/HomeState.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include "store/LocalStore.h"

#include <QDir>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// What a person does in the demo, in the real window against the local back end: fuel prices
// for Ankara / Çankaya over the last week, İzmir's tenders of the coming month, tracking one,
// finding it counted down in "Ajandam", reading its description and deleting it.
class TestDemoWalkthrough : public QObject {
    Q_OBJECT

    QProcess server;
    Settings settings;
    QString controlUrl;

    // Null when no item has this name, in which case text() returns an empty string.
    static QQuickItem* item(ViewHarness& ui, const QString& name) { return ViewHelpers::findItem(ui.window, name); }
    static QString text(ViewHarness& ui, const QString& name)
    {
        auto* i = item(ui, name);
        return i ? i->property("text").toString() : QString();
    }
    // Waits until the popup with this objectName has finished opening.
    static bool opened(ViewHarness& ui, const char* name)
    {
        // Uses qWaitFor's default limit of five seconds and returns false on timeout.
        return QTest::qWaitFor([&] {
            QObject* popup = ui.find<QObject>(name);
            return popup && popup->property("opened").toBool();
        });
    }
    static bool gone(ViewHarness& ui, const char* name)
    {
        // True once find no longer returns an object with that name.
        return QTest::qWaitFor([&] { return !ui.find<QObject>(name); });
    }
    // Types a name's first letters into an open picker and takes the row.
    static void pickByTyping(ViewHarness& ui, const char* picker, const char* letters)
    {
        QVERIFY(opened(ui, picker));
        // Sends each letter as a separate key click, then Return takes the highlighted row. The
        // picker must close for the check to pass.
        for (const char* c = letters; *c; ++c)
            QTest::keyClick(ui.window, *c);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(gone(ui, picker));
    }
    // Waits for a page of the shell to be shown with its location data set loaded.
    static bool pageReady(ViewHarness& ui, const char* page)
    {
        return QTest::qWaitFor([&] {
            auto* p = item(ui, page);
            auto* secim = p ? p->findChild<IlIlceSecimi*>() : nullptr;
            return secim && secim->illerHazir();
        });
    }
    static void select(ViewHarness& ui, int drawerIndex)
    {
        // Goes through the shell's drawer handler by index instead of tapping the drawer, then
        // lets the window settle. The indices used below are 0, 1 for tenders, 2 for fuel, 3 for
        // the depot and 4 for the agenda.
        auto* shell = ui.find("home")->findChild<HomeState*>();
        QVERIFY(shell);
        shell->_onSelectItem(drawerIndex);
        ViewHelpers::settle(ui.window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        const QString certs = FakeBackend::certDir();
        // With both ports set to 0, the server prints the API URL on its first line and the
        // control URL on its second, in that order.
        server.start(QStringLiteral(KALVENA_DEVSERVER),
            { "--cert", certs + "/server.pem", "--key", certs + "/server.key", "--port", "0", "--control-port", "0" });
        QVERIFY(server.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 10000));
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        QVERIFY2(line.startsWith("listening on https://127.0.0.1:"), qPrintable(line));
        settings = Settings::compiledIn();
        settings.apiBaseUrl = QUrl(line.section(' ', 2));
        settings.extraCaFile = FakeBackend::caFile();
        QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 10000));
        const QString controlLine = QString::fromUtf8(server.readLine()).trimmed();
        QVERIFY2(controlLine.startsWith("control on http://127.0.0.1:"), qPrintable(controlLine));
        // The word at index 2 is the URL; control() appends 'control/' and the command to it
        // directly.
        controlUrl = controlLine.section(' ', 2);
    }
    // The local back end's run-time controls.
    bool control(const QString& command, const QByteArray& body = "{}")
    {
        // A local network manager and a ten-second wait per command. A timeout or an HTTP error
        // logs the reply and returns false, so callers wrap the call in QVERIFY.
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(controlUrl + "control/" + command));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(request, body);
        const bool done = QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
        const bool ok = done && reply->error() == QNetworkReply::NoError;
        if (!ok)
            qWarning("control/%s: %s %s", qPrintable(command), qPrintable(reply->errorString()),
                reply->readAll().constData());
        delete reply;
        return ok;
    }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    void walkthrough()
    {
        ViewHarness ui(settings);
        QTemporaryDir storeDir;
        // The store lives in a temporary directory that is removed when the slot ends; its files
        // are scanned at the end.
        ui.app.useLocalStore(storeDir.filePath("store.sqlite"));
        auto login = AuthService(ui.app.mobileApi()).login(LoginRequestModel { "demo", "demo1234" });
        QVERIFY(QTest::qWaitFor([&] { return login.isFinished(); }, 10000));
        // The token checked against the stored bytes at the end comes from this login.
        Utils::_parent = login.result().user;
        QVERIFY(ui.show("Home"));

        // Fuel prices for Ankara / Çankaya over the last week.
        select(ui, 2);
        QVERIFY(pageReady(ui, "akaryakitPage"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "ilButton")));
        pickByTyping(ui, "ilSecimiSayfasi", "ank");
        QCOMPARE(text(ui, "ilButton"), QStringLiteral("Ankara"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "ilceButton")));
        pickByTyping(ui, "ilceSecmeSayfasi", "can");
        QCOMPARE(text(ui, "ilceButton"), QStringLiteral("Çankaya"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "tarihButton")));
        QVERIFY(opened(ui, "dateRangePicker"));
        QTest::keyClick(ui.window, Qt::Key_Return); // the last week, as offered
        QVERIFY(gone(ui, "dateRangePicker"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "getirButton")));
        // A row named with index 5 means at least six price rows arrived.
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "fiyatSatiri-5"), 10000);
        // Tapping a row's title shows its detail.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(item(ui, "fiyatSatiri-1"), "fiyatBaslik")));
        QTRY_VERIFY(ViewHelpers::findItem(item(ui, "fiyatSatiri-1"), "fiyatAyrinti")->isVisible());
        QVERIFY(ui.screenshot("demo-1-fuel-ankara-cankaya"));

        // İzmir's tenders of the coming month: Space starts the range today, PageDown moves a
        // month on, Enter ends it and confirms.
        select(ui, 1);
        QVERIFY(pageReady(ui, "ihalelerPage"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "ilButton")));
        pickByTyping(ui, "ilSecimiSayfasi", "izm");
        QCOMPARE(text(ui, "ilButton"), QStringLiteral("İzmir"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "tarihButton")));
        QVERIFY(opened(ui, "dateRangePicker"));
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTest::keyClick(ui.window, Qt::Key_PageDown);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QVERIFY(gone(ui, "dateRangePicker"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "getirButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "ihaleKarti-0"), 10000);
        auto* card = item(ui, "ihaleKarti-0");
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(card, "ihaleBaslik")));
        QTRY_VERIFY(ViewHelpers::findItem(card, "ihaleAyrinti")->isVisible());
        QVERIFY(ui.screenshot("demo-2-tenders-izmir"));
        // The card's name is the title the agenda card must carry once the tender is tracked.
        const QString tracked = card->property("name").toString();
        QVERIFY(!tracked.isEmpty());
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(card, "takibeAl")));
        // The confirmation is the only message expected.
        QTRY_COMPARE_WITH_TIMEOUT(ui.messages, QStringList { "Ajandanıza eklendi" }, 10000);

        // The agenda counts it down; its description; deleting it.
        select(ui, 4);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "ajandaKarti-0"), 10000);
        QQuickItem* entry = nullptr;
        // Scans cards by index until a name is missing, because the agenda can hold other entries
        // besides the tracked one.
        for (int i = 0; !entry && item(ui, "ajandaKarti-" + QString::number(i)); ++i) {
            auto* c = item(ui, "ajandaKarti-" + QString::number(i));
            if (c->property("baslik").toString() == tracked)
                entry = c;
        }
        QVERIFY2(entry, qPrintable(tracked));
        // Any count passes; only the shape of the text is checked, because the start depends on
        // today's date.
        QVERIFY(ViewHelpers::findItem(entry, "ajandaGun")->property("text").toString().endsWith(" Gün\n   Kaldı"));
        QVERIFY(ui.screenshot("demo-3-agenda"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(entry, "ajandaAciklama")));
        QVERIFY(opened(ui, "customDialogBox"));
        QVERIFY(ui.screenshot("demo-4-agenda-description"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "customDialogButton")));
        QTRY_VERIFY(!ui.find<QObject>("customDialogBox")->property("visible").toBool());
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(entry, "ajandaSil")));
        QVERIFY(opened(ui, "confirmDialog"));
        QVERIFY(ViewHelpers::click(ui.window, item(ui, "confirmYes")));
        // A fresh shell in place of the whole history.
        QTRY_COMPARE_WITH_TIMEOUT(ui.depth(), 1, 10000);
        QVERIFY(ui.waitForScreen("home", 10000));

        // Opened again, the agenda no longer has it.
        select(ui, 4);
        // The demo account's agenda still has other entries, so a first card appears even after
        // the delete.
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "ajandaKarti-0"), 10000);
        for (int i = 0; item(ui, "ajandaKarti-" + QString::number(i)); ++i)
            QVERIFY(item(ui, "ajandaKarti-" + QString::number(i))->property("baslik").toString() != tracked);
        QVERIFY(ui.screenshot("demo-5-agenda-after-delete"));

        // A tracked tender moves on the back end: its card says so until it is opened.
        QVERIFY(control("tender-date", R"({"id":"2026/418233","date":"2027-01-19 10:30"})"));
        // Leaving and coming back makes the agenda fetch again and compare the result with the
        // list the store kept.
        select(ui, 0);
        select(ui, 4);
        const auto badged = [&]() -> QQuickItem* {
            for (int i = 0; item(ui, "ajandaKarti-" + QString::number(i)); ++i) {
                auto* badge = ViewHelpers::findItem(item(ui, "ajandaKarti-" + QString::number(i)), "ajandaDegisiklik");
                if (badge && badge->isVisible())
                    return badge;
            }
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(badged(), 10000);
        QVERIFY(badged()->property("text").toString().startsWith("Tarih değişti: "));
        QVERIFY(badged()->property("text").toString().endsWith(" → 19.01.2027"));
        QVERIFY(ui.screenshot("demo-6-agenda-tender-moved"));

        // In the depot, without a connection: the lists seen before stay, with the banner.
        select(ui, 3);
        QTRY_VERIFY_WITH_TIMEOUT(item(ui, "vehicleCard0"), 10000);
        // Cuts the connection only after the depot has been shown once, so there is a list to
        // keep.
        QVERIFY(control("offline"));
        // The banner of the page on show (a page just left may not be gone yet).
        const auto offlineOn = [&](const QString& page) {
            auto* body = ui.find("drawerBody");
            auto* shown = body ? body->property("item").value<QQuickItem*>() : nullptr;
            auto* retry = shown && shown->objectName() == page ? ViewHelpers::findItem(shown, "keptRetry") : nullptr;
            return retry && retry->isVisible();
        };
        // Going through page 0 and back loads the agenda again while offline.
        select(ui, 0);
        select(ui, 4);
        // Waits up to thirty seconds; on timeout a screenshot is saved before the check below
        // fails.
        if (!QTest::qWaitFor([&] { return offlineOn("ajandamListPage"); }, 30000))
            ui.screenshot("demo-7-agenda-offline-missing");
        QVERIFY(offlineOn("ajandamListPage"));
        QVERIFY(item(ui, "ajandaKarti-0"));
        // The kept list still carries the change badge, because the card was never opened.
        QTRY_VERIFY(badged()); // not opened yet: still marked
        QVERIFY(ui.screenshot("demo-7-agenda-offline"));
        select(ui, 3);
        if (!QTest::qWaitFor([&] { return offlineOn("araclarimListPage"); }, 30000))
            ui.screenshot("demo-8-vehicles-offline-missing");
        QVERIFY(offlineOn("araclarimListPage"));
        QVERIFY(item(ui, "vehicleCard0"));
        QVERIFY(ui.screenshot("demo-8-vehicles-offline"));
        QVERIFY(control("online"));

        // Nothing secret ever reached the store's files.
        ui.app.localStore()->settled().waitForFinished();
        // Raw bytes of every file under the store directory. The tender id must be among them,
        // which shows the scan does see stored data.
        const QByteArray stored = ScannedStore::bytesIn(storeDir.path());
        QVERIFY(stored.contains("2026/418233"));
        // Neither the session token nor the demo password may appear in any stored file.
        for (const QString& secret : { Utils::_parent.token.value_or("?"), QStringLiteral("demo1234") })
            QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));
        // An empty push token would match any bytes, so it is checked only when it is non-empty.
        if (Utils::_parent.fcmtoken && !Utils::_parent.fcmtoken->isEmpty())
            QVERIFY(!stored.contains(Utils::_parent.fcmtoken->toUtf8()));
    }
};

QTEST_MAIN(TestDemoWalkthrough)
#include "tst_demo_walkthrough.moc"
