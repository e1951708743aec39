/*
 * Runs the vehicle screens' state classes and ChildrenService against a local development server
 * started in initTestCase. Each test signs in through AuthService, which sets Utils::_parent to
 * the returned user. Lists are read through a fresh AraclarimListPageState, the test's view of
 * what the server holds. Adding, editing and deleting go through the dialog states and the list
 * page. Navigation shows up only as a count of replace-all requests and a queue of modal requests
 * taken from the Navigator. A ScannedStore wraps the app, and cleanup checks after every test that
 * no secret reached it.
 */
#include "accounts/AuthService.h"
#include "app/App.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"
#include "vehicles/AraclarimListPageState.h"
#include "vehicles/ChildrenService.h"
#include "vehicles/EditCarDialogBoxState.h"
#include "vehicles/NewCarDialogBoxState.h"

#include <QProcess>
#include <QTest>

// The vehicle screens' logic against the local back end: list, add, edit, delete.
class TestDevserverVehicles : public QObject {
    Q_OBJECT

    QProcess server;
    std::unique_ptr<App> app;
    std::unique_ptr<ScannedStore> store; // every list answer is kept, as in the app
    // Held through QPointer, so a request deleted after it is answered reads as null instead of
    // dangling.
    QList<QPointer<ModalRequest>> asked;
    // Never reset between tests, so addListEditDelete's expected totals assume no earlier test
    // opened a shell.
    int shellsOpened = 0;

    // Throws on timeout. Otherwise it returns result(), which rethrows any error the future holds,
    // so callers can catch ServiceError.
    template <typename T> static T await(QFuture<T> f)
    {
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }

    QList<Araclarim> list()
    {
        // A fresh page for each read, made after any signIn so it uses the current user. A failed
        // or timed-out fetch returns an empty list, the same as an account with no vehicles.
        AraclarimListPageState page(app->services(), nullptr);
        page.fetch();
        if (!QTest::qWaitFor([&] { return !page.loading(); }, 10000) || page.failed())
            return {};
        return page.records();
    }

    // Returns a pointer into the given list, valid only while that list lives. The first match
    // wins, and the result is null when no plate matches.
    static const Araclarim* withPlate(const QList<Araclarim>& list, const QString& plate)
    {
        for (const Araclarim& a : list)
            if (a.aPlaka == plate)
                return &a;
        return nullptr;
    }

    void signIn(const QString& name, const QString& password)
    {
        // A failed login throws out of await. A failed QVERIFY below returns from signIn only, not
        // from the calling test.
        const LoginResponseModel r = await(AuthService(app->mobileApi()).login(LoginRequestModel { name, password }));
        QVERIFY(r.user.token);
        Utils::_parent = r.user;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every test needs this server. An invalid base URL fails initTestCase, and QtTest then
        // runs no test in the case.
        const QUrl base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
        QVERIFY(base.isValid());
        Settings s = Settings::compiledIn();
        s.apiBaseUrl = base;
        s.extraCaFile = FakeBackend::caFile();
        app = std::make_unique<App>(s, ViewHarness::freshKeyStoreService());
        store = std::make_unique<ScannedStore>(*app);
        // The demo password is registered with the store as a value to look for when its bytes are
        // scanned.
        store->remember(QStringLiteral("demo1234"));
        connect(app->navigator(), &Navigator::modalRequested, this, [this](ModalRequest* r) { asked << r; });
        connect(app->navigator(), &Navigator::replaceAllRequested, this, [this] { ++shellsOpened; });
    }
    // Nothing secret reached the store after any flow.
    void cleanup() { QVERIFY2(store->secretsFound().isEmpty(), qPrintable(store->secretsFound().join(", "))); }
    // Signs out before stopping the server, then waits so the process is gone when the case ends.
    void cleanupTestCase()
    {
        Utils::clearCurrentUser();
        server.terminate();
        server.waitForFinished();
    }

    void demoAccountHasSeedVehicles()
    {
        signIn("demo", "demo1234");
        const QList<Araclarim> vehicles = list();
        // A lower bound, not an exact count, because the server's data can change between runs.
        QVERIFY(vehicles.size() >= 3);
        for (const Araclarim& a : vehicles) {
            QCOMPARE(a.userId, Utils::_parent.userId);
            QVERIFY(a.parent && a.parent->userId == Utils::_parent.userId);
            QVERIFY(!a.parent->token); // the owner comes without a token
        }
        QVERIFY(withPlate(vehicles, "55 C 222")); // the one with empty date texts
        QCOMPARE(withPlate(vehicles, "55 C 222")->aMuayene, std::optional<QString>(""));
    }

    void addListEditDelete()
    {
        signIn("demo", "demo1234");
        // Counted first, so the add and the delete are checked against whatever the server already
        // held.
        const qsizetype before = list().size();

        NewCarDialogBoxState add(app->services(), nullptr);
        // Picks the first entry of the add dialog's make list. The check after saving expects that
        // entry back as the stored make.
        add.chooseMarka(0);
        add.setModel("Transit Custom");
        add.setPlaka("34 E2E 10");
        add.setAciklama("Uçtan uca deneme");
        add.setOdeneny("150");
        add.setGidenk("185");
        // All four required dates are picked ten days ahead. The kasko date K is left unpicked, so
        // the dialog's fill-in value is expected on the server.
        for (const QString code : { "M", "S", "E", "Y" })
            add.datePicked(code, QDate::currentDate().addDays(10));
        add.save();
        QTRY_VERIFY_WITH_TIMEOUT(add.done(), 10000);
        QCOMPARE(add.buttonCaption(), QStringLiteral("Eklendi"));
        QCOMPARE(shellsOpened, 1);

        QList<Araclarim> vehicles = list();
        QCOMPARE(vehicles.size(), before + 1);
        const Araclarim* added = withPlate(vehicles, "34 E2E 10");
        QVERIFY(added && added->id);
        // The unpicked kasko date and the untyped maintenance kilometres come back as the add
        // dialog's fill-ins. The unchosen fuel comes back as null.
        QCOMPARE(added->aKasko, std::optional<QString>("2000-10-10"));
        QCOMPARE(added->aBakimk, std::optional<QString>("1"));
        QCOMPARE(added->aMarka, std::optional<QString>("Ford"));
        QCOMPARE(added->aYakit, std::nullopt);

        EditCarDialogBoxState edit(app->services(), nullptr);
        // The record read from the list goes into the edit dialog and only the plate changes. The
        // model checked below must survive the round trip.
        edit.setRecord(*added);
        edit.setPlaka("34 E2E 11");
        edit.save();
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), 10000);
        vehicles = list();
        QVERIFY(!withPlate(vehicles, "34 E2E 10"));
        QVERIFY(withPlate(vehicles, "34 E2E 11"));
        QCOMPARE(withPlate(vehicles, "34 E2E 11")->aModel, std::optional<QString>("Transit Custom"));

        // Deleting goes through the yes/no question, answered yes.
        AraclarimListPageState page(app->services(), nullptr);
        page.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        // The renamed vehicle's position in this page's own records, because sil takes an index
        // into the page it is called on.
        const qsizetype index = std::distance(page.records().begin(),
            std::find_if(page.records().begin(), page.records().end(),
                [](const Araclarim& a) { return a.aPlaka == "34 E2E 11"; }));
        asked.clear();
        page.sil(int(index));
        // The question arrives as a modal request. Answering yes is what sends the delete.
        QTRY_COMPARE(asked.size(), 1);
        asked[0]->answer(true);
        // Three shells: one each from the add, the edit and the delete. Waiting for the third
        // means the delete has been answered before the list is read again.
        QTRY_COMPARE_WITH_TIMEOUT(shellsOpened, 3, 10000);
        QCOMPARE(list().size(), before);
    }

    // Another account neither sees nor changes the demo account's vehicles, and a wrong token
    // changes nothing.
    void vehiclesBelongToTheirAccount()
    {
        signIn("demo", "demo1234");
        // The demo user's first vehicle, kept whole so it can be compared field by field at the
        // end.
        const Araclarim demoVehicle = list().constFirst();
        // The clock's milliseconds vary the name, so reruns against the same server are unlikely
        // to collide.
        const QString name = "arac" + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
        const SignUpResponseModel signedUp = await(
            AuthService(app->mobileApi())
                .signUp(SignUpModel { "Deniz Aksoy", name, name + "@example.com.tr", "00000000000", "gizli1" }));
        QVERIFY(signedUp.userData.is_object());
        signIn(name, "gizli1");
        // The new account starts with no vehicles, so none of the demo account's vehicles show in
        // its list.
        QVERIFY(list().isEmpty());

        ChildrenService service(app->mobileApi());
        // For a vehicle that is not the caller's, the server answers 0 to both delete and change,
        // with a successful status.
        QCOMPARE(json::serialize(await(service.aracSil(demoVehicle.id))), QStringLiteral("0"));
        Araclarim changed = demoVehicle;
        changed.aPlaka = "BAŞKASI";
        QCOMPARE(json::serialize(await(service.aracDuzenle(changed))), QStringLiteral("0"));

        // With a wrong token the write surfaces as ServiceError, carrying the same message as any
        // failed write status.
        Utils::_parent.token = "not-a-token";
        try {
            await(service.aracSil(demoVehicle.id));
            QFAIL("a write with a wrong token succeeded");
        } catch (const ServiceError& e) {
            QCOMPARE(e.message(), QStringLiteral("Kayıt yapılamadı???"));
        }
        signIn("demo", "demo1234");
        const QList<Araclarim> after = list();
        QVERIFY(withPlate(after, *demoVehicle.aPlaka));
        // Whole-record equality shows that neither the foreign delete nor the foreign change
        // touched any field.
        QCOMPARE(*withPlate(after, *demoVehicle.aPlaka), demoVehicle);
    }
};

QTEST_MAIN(TestDevserverVehicles)
#include "tst_devserver_vehicles.moc"
