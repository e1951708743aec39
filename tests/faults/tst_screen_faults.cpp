#include "accounts/LoginPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "support/fake_backend.h"
#include "support/network_faults.h"
#include "vehicles/AraclarimListPageState.h"
#include "vehicles/NewCarDialogBoxState.h"
#include "vehicles/vehicle_fixtures.h"

#include <QSignalSpy>
#include <QTest>

// One screen of each kind (a list, a write, login) driven through its state class while the back
// end fails in each way of the fault table. Every fault ends in the screen's failure path, with
// nothing half applied and nothing sent twice (a server that never answers, once the transfer time-out
// has passed); once the back end is well again, the same screen
// succeeds (its button or retry is usable again).
class TestScreenFaults : public QObject {
    Q_OBJECT

    FakeBackend backend;
    NetworkFaults::Certificates certificates;
    std::unique_ptr<App> app;
    QStringList messages;
    int navigations = 0;

    void heal(const QByteArray& body)
    {
        NetworkFaults::apply(
            backend, { "well again", FakeBackend::Delivery::Whole, 200, {}, body }, body, certificates);
    }

    void vehicleList(const NetworkFaults::Fault& fault)
    {
        NetworkFaults::apply(backend, fault, "[]", certificates);
        AraclarimListPageState page(app->services(), nullptr);
        page.fetch();
        QVERIFY(page.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 30000);
        // The indicator ends and the red card with "Yeniden Dene" takes its place; "no vehicles" is not claimed.
        QVERIFY(page.failed());
        QVERIFY(!page.empty());
        QCOMPARE(page.cards()->count(), 0);
        QCOMPARE(messages, QStringList { "Araçlarınız getirilemedi. Bağlantınızı kontrol edip yeniden deneyiniz." });
        QCOMPARE(backend.requests.size(), fault.reachesServer() ? 1 : 0);

        heal(VehicleFixtures::list(QDate::currentDate()));
        page.fetch();
        QTRY_VERIFY(!page.loading());
        QVERIFY(!page.failed());
        QCOMPARE(page.cards()->count(), 3);
    }

    void addVehicle(const NetworkFaults::Fault& fault)
    {
        NewCarDialogBoxState dialog(app->services(), nullptr);
        dialog.setModel("Transit");
        dialog.setPlaka("55c222");
        dialog.setAciklama("Yeni araç");
        for (const char* tile : { "M", "S", "E", "Y" })
            dialog.datePicked(tile, QDate(2027, 3, 1));
        NetworkFaults::apply(backend, fault, "1", certificates);

        dialog.save();
        QVERIFY(dialog.saving()); // the button is disabled while the write is on its way
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.saving(), 30000);
        // A failed save shows nothing and changes neither caption nor button.
        QCOMPARE(dialog.buttonCaption(), QStringLiteral("Ekle"));
        QVERIFY(!dialog.done());
        QVERIFY(messages.isEmpty());
        QCOMPARE(navigations, 0);
        const int sent = fault.reachesServer() ? 1 : 0;
        QCOMPARE(backend.requests.size(), sent);

        heal("1");
        dialog.save();
        QTRY_VERIFY(dialog.done());
        QCOMPARE(dialog.buttonCaption(), QStringLiteral("Eklendi"));
        QCOMPARE(backend.requests.size(), sent + 1);
        QCOMPARE(backend.requests.constLast().body, backend.requests.constFirst().body);
    }

    void login(const NetworkFaults::Fault& fault)
    {
        LoginPageState page(app->services(), nullptr);
        page.setUsername("ali");
        page.setPassword("parola1");
        NetworkFaults::apply(backend, fault, R"({"userData":{"user_id":"7","token":"T1"}})", certificates);

        page.submit();
        QVERIFY(page.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!page.busy(), 30000);
        QCOMPARE(messages, QStringList { "Giriş yapılamadı. Bağlantınızı kontrol edip yeniden deneyiniz." });
        // Nobody signed in: no current user, nothing stored, no main shell.
        QVERIFY(!Utils::_parent.token);
        QVERIFY(!app->sessionStore()->value("parent"));
        QCOMPARE(navigations, 0);
        QCOMPARE(backend.requests.size(), fault.reachesServer() ? 1 : 0);

        heal(R"({"userData":{"user_id":"7","token":"T1"}})");
        page.submit();
        QTRY_COMPARE(navigations, 1);
        QCOMPARE(Utils::_parent.token, std::optional<QString>("T1"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(certificates.ok());
        Settings settings = backend.settings();
        settings.extraCaFile = certificates.trustFile();
        settings.transferTimeoutMs = 1500; // "never answers" ends in the time-out's failure
        app = std::make_unique<App>(settings, QString());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        connect(app->navigator(), &Navigator::pushRequested, this, [this] { ++navigations; });
        connect(app->navigator(), &Navigator::replaceAllRequested, this, [this] { ++navigations; });
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
        navigations = 0;
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup()
    {
        Utils::clearCurrentUser();
        app->sessionStore()->remove("parent");
    }

    void faultEndsInTheScreensFailurePath_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("fault");
        const QList<NetworkFaults::Fault> faults = NetworkFaults::all() << NetworkFaults::byName("never answers");
        for (const char* screen : { "vehicle list", "add vehicle", "login" })
            for (const NetworkFaults::Fault& f : faults)
                QTest::addRow("%s, %s", screen, qPrintable(f.name)) << QString(screen) << f.name;
    }
    void faultEndsInTheScreensFailurePath()
    {
        QFETCH(QString, screen);
        QFETCH(QString, fault);
        const NetworkFaults::Fault f = NetworkFaults::byName(fault);
        if (screen == "vehicle list")
            vehicleList(f);
        else if (screen == "add vehicle")
            addVehicle(f);
        else {
            Utils::clearCurrentUser();
            login(f);
        }
    }
};

QTEST_MAIN(TestScreenFaults)
#include "tst_screen_faults.moc"
