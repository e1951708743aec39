/*
 * Runs the ad service end to end against a local back end, which it starts as a child process and
 * reaches over TLS with test certificates. initTestCase launches the server on a free port, reads
 * the address it announces, builds an App pointed at that address and signs in as the demo
 * account. The signed-in user is stored in Utils::_parent, which mine() and identityIsChecked read
 * and change. Each slot calls IlanlarService through the await helpers, which block on a QFuture
 * with a timeout and turn failures into exceptions. After every slot, cleanup checks that the
 * ScannedStore found no secret, including the demo password registered at start.
 */
#include "accounts/AuthService.h"
#include "ads/IlanlarService.h"
#include "app/App.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"

#include <QProcess>
#include <QSet>
#include <QTest>

// The ad service against the local back end: the board's pages and filters, the demo account's
// own ads, posting, approval, deleting, the owner lookup and the notification.
class TestDevserverAds : public QObject {
    Q_OBJECT

    QProcess server;
    std::unique_ptr<App> app;
    std::unique_ptr<ScannedStore> store; // every list answer is kept, as in the app

    // Spins the event loop until the future finishes, for at most ten seconds. A timeout throws
    // instead of returning, and result() rethrows any exception the future holds, so callers see
    // both as failures.
    template <typename T> static T await(QFuture<T> f)
    {
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }
    // True when await throws, whether from the timeout or from a failed future. A future that
    // yields any value, even an empty list, counts as success.
    template <typename T> static bool fails(QFuture<T> f)
    {
        try {
            await(f);
        } catch (const std::exception&) {
            return true;
        }
        return false;
    }

    IlanlarService ads() { return IlanlarService(app->mobileApi()); }
    // Fetches board page n with an optional category and province filter. The limit defaults to 10
    // rows, so page(1) holds at most 10 ads.
    QList<IlanlarResponse> page(int n, std::optional<QString> kategori = {}, std::optional<QString> il = {},
        const QString& limit = QStringLiteral("10"))
    {
        return await(ads().fetchIlanlarList(IlanlarPost { QString::number(n), limit, kategori, il }));
    }
    QList<IlanlarResponse> mine()
    {
        // Reads the user id and token from Utils::_parent on every call, so identityIsChecked can
        // swap in a bad token before calling it.
        return await(ads().fetchuserIlanlarList(Utils::_parent.userId, Utils::_parent.token));
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString certs = FakeBackend::certDir();
        // Port 0 lets the server pick a free port, which it announces on its first output line.
        // The approval option set to 1 makes a posted ad turn active without further steps, and
        // ownAdsPostApproveDelete waits for that.
        server.start(QStringLiteral(KALVENA_DEVSERVER),
            { "--cert", certs + "/server.pem", "--key", certs + "/server.key", "--port", "0", "--approve-ads-after",
                "1" });
        QVERIFY(server.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 10000));
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        QVERIFY2(line.startsWith("listening on https://127.0.0.1:"), qPrintable(line));
        Settings s = Settings::compiledIn();
        s.apiBaseUrl = QUrl(line.section(' ', 2));
        s.extraCaFile = FakeBackend::caFile();
        app = std::make_unique<App>(s, QString());
        store = std::make_unique<ScannedStore>(*app);
        // The demo password is registered before login, so cleanup flags it if it ever lands in
        // the store.
        store->remember(QStringLiteral("demo1234"));
        const LoginResponseModel login = await(AuthService(app->mobileApi()).login({ "demo", "demo1234" }));
        QVERIFY(login.user.token);
        // Later calls take the user's identity from this global, so it must be set before any test
        // slot runs.
        Utils::_parent = login.user;
    }
    // Nothing secret reached the store after any flow.
    void cleanup() { QVERIFY2(store->secretsFound().isEmpty(), qPrintable(store->secretsFound().join(", "))); }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    void boardHasManyPagesInEveryCategoryAndProvince()
    {
        const QList<IlanlarResponse> first = page(1);
        QCOMPARE(first.size(), 10);
        // Page 2 must start with a different ad, which shows that the page number is used.
        QVERIFY(page(2).first().id != first.first().id);
        int total = 0;
        QSet<QString> provinces;
        QSet<QString> categories;
        bool someWithoutMessage = false;
        // Walks pages of 100 rows until a short page comes back. A total that is an exact multiple
        // of 100 costs one more request, which returns an empty page.
        for (int n = 1;; ++n) {
            const QList<IlanlarResponse> p = page(n, {}, {}, QStringLiteral("100"));
            for (const IlanlarResponse& ad : p) {
                // Every ad on the public board must be active.
                QCOMPARE(ad.aktifmi, std::optional<QString>("1"));
                provinces << ad.Iladib.value_or(QString());
                categories << ad.KategoriID.value_or(QString());
                // At least one ad has no message, so the client must parse an ad whose mesaj is
                // missing.
                someWithoutMessage |= !ad.mesaj;
            }
            total += p.size();
            if (p.size() < 100)
                break;
        }
        QVERIFY2(total >= 1200, qPrintable(QString::number(total)));
        QVERIFY(provinces.size() >= 20);
        QCOMPARE(categories, (QSet<QString> { "1", "2", "3", "4" }));
        QVERIFY(someWithoutMessage);

        // Both filters at once: category 4 in IZMIR, and every returned row must match both.
        const QList<IlanlarResponse> drivers = page(1, QStringLiteral("4"), QStringLiteral("IZMIR"));
        QVERIFY(!drivers.isEmpty());
        for (const IlanlarResponse& ad : drivers) {
            QCOMPARE(ad.KategoriID, std::optional<QString>("4"));
            QCOMPARE(ad.Iladib, std::optional<QString>("IZMIR"));
        }
        // A category filter alone still pages: page 2 of category 4 is a full 10 rows.
        QCOMPARE(page(2, QStringLiteral("4")).size(), 10);
        // Far past the last page the answer is an empty list, not an error.
        QVERIFY(page(1000).isEmpty());
    }

    void ownAdsPostApproveDelete()
    {
        const QList<IlanlarResponse> before = mine();
        QSet<bool> states;
        // An aktifmi of '1' counts as approved and anything else as waiting. A set size of 2
        // therefore needs at least one ad of each kind among the demo account's ads.
        for (const IlanlarResponse& ad : before)
            states << (ad.aktifmi == QStringLiteral("1"));
        QCOMPARE(states.size(), 2); // approved and waiting

        IlanlarResponse ad;
        ad.KategoriID = "3";
        ad.Iladib = "ANKARA";
        ad.ilceadib = "CANKAYA";
        ad.mahalleadib = "Kızılay";
        ad.basTarih = "2027-1-4";
        ad.bitTarih = "2027-6-18";
        ad.basSaat = "7:5";
        ad.bitSaat = "Donüs";
        ad.baslik = "Deneme ilanı";
        ad.mesaj = "Uçtan uca test";
        QVERIFY(IlanlarService::accepted(await(ads().ilanGonder(ad))));
        const QList<IlanlarResponse> after = mine();
        QCOMPARE(after.size(), before.size() + 1);
        // The test relies on the owner's list giving the newest ad first.
        const IlanlarResponse posted = after.first();
        QCOMPARE(posted.baslik, ad.baslik);
        QCOMPARE(posted.ilceadib, ad.ilceadib);
        QCOMPARE(posted.basSaat, ad.basSaat);
        // A freshly posted ad starts unapproved. The server's own approval then has to flip it
        // within the 10-second wait below.
        QVERIFY(posted.aktifmi != QStringLiteral("1"));
        QVERIFY(QTest::qWaitFor([&] { return mine().first().aktifmi == QStringLiteral("1"); }, 10000));

        QVERIFY(IlanlarService::accepted(await(ads().ilanSil(posted.id))));
        QCOMPARE(mine().size(), before.size());
        QVERIFY(fails(ads().ilanSil(posted.id))); // already gone
        QVERIFY(fails(ads().ilanSil(page(1).first().id))); // somebody else's
    }

    void ownerLookupAndNotification()
    {
        bool withToken = false;
        bool withoutToken = false;
        // Thirty board ads are meant to cover owners both with and without a push token, and both
        // kinds must appear.
        for (const IlanlarResponse& ad : page(1, {}, {}, QStringLiteral("30"))) {
            const ItemDetails owner = await(ads().fetchItemUserList(ad.id));
            QVERIFY(owner.fname && owner.Tel && owner.email);
            if (owner.fcmtoken) {
                withToken = true;
                bildirim note;
                note.to = owner.fcmtoken;
                // The notification is addressed to the owner's push token.
                QVERIFY(IlanlarService::accepted(await(ads().bildirimGonder(note))));
            } else {
                withoutToken = true;
            }
        }
        QVERIFY(withToken && withoutToken);
        // The owner lookup fails for an id that has no ad.
        QVERIFY(fails(ads().fetchItemUserList(QString("999999"))));
    }

    void identityIsChecked()
    {
        // The signed-in user is kept here and put back at the end, so later slots run signed in.
        const Parent signedIn = Utils::_parent;
        Utils::_parent.token = "not-a-token";
        QVERIFY(fails(ads().ilanSil(QString("1"))));
        QVERIFY(fails(ads().bildirimGonder({})));
        QVERIFY(fails(ads().fetchuserIlanlarList(Utils::_parent.userId, Utils::_parent.token)));
        Utils::_parent = signedIn;
    }
};

QTEST_MAIN(TestDevserverAds)
#include "tst_devserver_ads.moc"
