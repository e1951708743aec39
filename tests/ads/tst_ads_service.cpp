/*
 * Calls each IlanlarService method against FakeBackend and checks the HTTP method, path, content
 * type and exact JSON body it sends. It also checks how statuses and answer bodies become failures
 * or accepted results, and how ad and owner records decode and encode. service() wraps the App's
 * mobile API in a new IlanlarService for every call, so the static IlanlarService::itemDetails()
 * is the only service state tests share. failure() waits for a future and turns any exception it
 * finishes with into its what() text, giving each test one string to compare. init() clears the
 * request log, makes status 200 with body 1 the default answer, and signs in demoUser() through
 * Utils::_parent, from which the write endpoints take the user id, token, e-mail and phone.
 */
#include "ads/IlanlarService.h"
#include "app/App.h"
#include "session/Utils.h"
#include "support/fake_backend.h"

#include <QTest>

#include <functional>
#include <utility>

// The six ad endpoints on the wire, and the decoding of what comes back.
class TestAdsService : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Built once from the backend's settings; every service() call wraps its mobileApi().
    std::unique_ptr<App> app;

    IlanlarService service() { return IlanlarService(app->mobileApi()); }

    // True when the future finishes within ten seconds; false on timeout.
    template <typename T> static bool finish(const QFuture<T>& f)
    {
        return QTest::qWaitFor([&] { return f.isFinished(); }, 10000);
    }
    // The message a future failed with; empty when it succeeded.
    template <typename T> static QString failure(QFuture<T> f)
    {
        // A timeout becomes the text "timed out", which matches neither an expected message nor
        // the empty success value.
        if (!finish(f))
            return QStringLiteral("timed out");
        try {
            // Both waitForFinished() and, for non-void types, result() can rethrow the exception
            // stored in the future; either way its what() text is returned.
            f.waitForFinished();
            if constexpr (!std::is_void_v<T>)
                (void)f.result();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    // The signed-in user whose id, token, phone and e-mail the write bodies carry; fname is set,
    // but none of the bodies below send it.
    static Parent demoUser()
    {
        Parent p;
        p.userId = "7";
        p.token = "tok-7";
        p.fname = "Mehmet";
        p.Tel = "5324443322";
        p.email = "mehmet@example.com.tr";
        return p;
    }

private Q_SLOTS:
    void initTestCase() { app = std::make_unique<App>(backend.settings(), QString()); }
    void init()
    {
        backend.requests.clear();
        // Status 200 with the number 1 is the default answer, which accepted() counts as success
        // for writes.
        backend.answer(200, "1");
        Utils::_parent = demoUser();
    }

    void requestsOnTheWire()
    {
        // Page 1 with no category and no place: both go out as JSON null.
        IlanlarPost firstPage { "1", "10", std::nullopt, std::nullopt };
        // Members in the order page, limit, category, place: page 3 of category 4 in IZMIR.
        IlanlarPost izmirDrivers { "3", "10", "4", "IZMIR" };
        IlanlarResponse ad;
        ad.id = "99"; // not sent
        // The post body renames members: Iladib goes out as il, mahalleadib as mahalle and
        // basTarih as bas, while unset members such as ilceadib, bitTarih and ucret go out as
        // null.
        ad.KategoriID = "2";
        ad.Iladib = "IZMIR";
        ad.mahalleadib = "Alsancak";
        ad.basTarih = "Tarih Aralığı Secin";
        ad.basSaat = "Gidiş";
        ad.bitSaat = "Donüs";
        ad.baslik = "Servis aracı";
        ad.mesaj = "Klimalı";
        ad.aMarka = "Ford"; // vehicle members are not sent
        ad.UserId = "someone-else"; // replaced by the current user
        // The note's own mails, tel and UserId are not sent; the body takes user_id, token, mails
        // and tel from the signed-in user and only "to" from the note.
        bildirim note;
        note.mails = "typed@example.com";
        note.tel = "000";
        note.UserId = "1";
        note.to = "owner-push-token";

        // One case per endpoint: how to call it, plus the path and exact body expected.
        struct Case {
            const char* name;
            std::function<void()> call;
            QByteArray target;
            QByteArray body;
        };
        // clang-format off
        const QList<Case> cases {
            { "first page", [&] { service().fetchIlanlarList(firstPage); }, "/api/mobil/ilanget",
              R"({"page_number":"1","page_limit":"10","KategoriID":null,"Iladib":null})" },
            { "category 4 in İzmir", [&] { service().fetchIlanlarList(izmirDrivers); }, "/api/mobil/ilanget",
              R"({"page_number":"3","page_limit":"10","KategoriID":"4","Iladib":"IZMIR"})" },
            { "own ads", [&] { service().fetchuserIlanlarList(QString("7"), QString("tok-7")); }, "/api/mobil/userilanget",
              R"({"user_id":"7","token":"tok-7"})" },
            { "owner lookup", [&] { service().fetchItemUserList(QString("1203")); }, "/api/mobil/ilandetay",
              R"({"id":"1203"})" },
            { "post", [&] { service().ilanGonder(ad); }, "/api/mobil/ilangonder",
              R"({"UserId":"7","token":"tok-7","KategoriID":"2","il":"IZMIR","ilce":null,"mahalle":"Alsancak",)"
              R"("bas":"Tarih Aralığı Secin","bit":null,"ucret":null,"basSaat":"Gidiş","bitSaat":"Donüs",)"
              R"("baslik":"Servis aracı","mesaj":"Klimalı"})" },
            { "delete", [&] { service().ilanSil(QString("55")); }, "/api/mobil/userilansil",
              R"({"user_id":"7","token":"tok-7","id":"55"})" },
            { "notification", [&] { service().bildirimGonder(note); }, "/api/mobil/bildirim",
              R"({"user_id":"7","token":"tok-7","mails":"mehmet@example.com.tr","tel":"5324443322","to":"owner-push-token"})" },
        };
        // clang-format on
        for (const Case& c : cases) {
            // Cleared for each case so that requests.first() is that case's request.
            backend.requests.clear();
            c.call();
            // QVERIFY2 names the case whose request never arrived.
            QVERIFY2(QTest::qWaitFor([&] { return backend.requests.size() == 1; }, 10000), c.name);
            const FakeBackend::Request& r = backend.requests.first();
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.target, c.target);
            // Every endpoint is expected to send this JSON-patch content type with UTF-8.
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json-patch+json; charset=utf-8"));
            QCOMPARE(QString::fromUtf8(r.body), QString::fromUtf8(c.body));
        }
    }

    // Per endpoint, each row gives the status and body the backend answers with, the expected
    // failure text (empty for success) and, for writes that succeed, whether accepted() counts the
    // answer. Reads fail with "Not found" on 404 and "Cannot get Servis" on 403 or 500; writes
    // fail with one text on both 404 and 500.
    void statusesAndWriteAnswers_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: succeeds
        QTest::addColumn<bool>("accepted"); // for writes that succeed
        // clang-format off
        QTest::newRow("list 404") << "ilanget" << 404 << QByteArray("[]") << "Not found" << false;
        QTest::newRow("list 500") << "ilanget" << 500 << QByteArray("[]") << "Cannot get Servis" << false;
        QTest::newRow("own ads 404") << "userilanget" << 404 << QByteArray("[]") << "Not found" << false;
        QTest::newRow("lookup 404") << "ilandetay" << 404 << QByteArray("{}") << "Not found" << false;
        QTest::newRow("lookup 403") << "ilandetay" << 403 << QByteArray("{}") << "Cannot get Servis" << false;
        QTest::newRow("delete 404") << "userilansil" << 404 << QByteArray("1") << "Kayıt yapılamadı???" << false;
        QTest::newRow("post 500") << "ilangonder" << 500 << QByteArray("1") << "Kayıt yapılamadı???" << false;
        // accepted() is true only for the JSON number 1: the string "1", the number 0, an object
        // and true are all refused.
        QTest::newRow("post answered 1") << "ilangonder" << 200 << QByteArray("1") << "" << true;
        QTest::newRow("post answered \"1\"") << "ilangonder" << 200 << QByteArray("\"1\"") << "" << false;
        QTest::newRow("post answered 0") << "ilangonder" << 200 << QByteArray("0") << "" << false;
        QTest::newRow("delete answered {}") << "userilansil" << 200 << QByteArray("{}") << "" << false;
        QTest::newRow("notify answered 1") << "bildirim" << 200 << QByteArray("1") << "" << true;
        QTest::newRow("notify answered true") << "bildirim" << 200 << QByteArray("true") << "" << false;
        // clang-format on
    }
    void statusesAndWriteAnswers()
    {
        QFETCH(QString, endpoint);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(bool, accepted);
        backend.answer(status, body);
        IlanlarService s = service();
        if (endpoint == "ilanget" || endpoint == "userilanget") {
            // Both list reads get an empty IlanlarPost or dummy ids, since only the answer is
            // under test.
            QCOMPARE(failure(endpoint == "ilanget" ? s.fetchIlanlarList({}) : s.fetchuserIlanlarList("7", "t")), error);
        } else if (endpoint == "ilandetay") {
            QCOMPARE(failure(s.fetchItemUserList(QString("1"))), error);
        } else {
            // The three writes share one future type, so one branch covers them all.
            QFuture<boost::json::value> f = endpoint == "ilangonder" ? s.ilanGonder({})
                : endpoint == "userilansil"                          ? s.ilanSil(QString("1"))
                                                                     : s.bildirimGonder({});
            QCOMPARE(failure(f), error);
            // accepted() is only asked of an answer that came back without error.
            if (error.isEmpty())
                QCOMPARE(IlanlarService::accepted(f.result()), accepted);
        }
    }

    // With no signed-in user, every write fails with the same text and no request is sent.
    void writesNeedASignedInUser()
    {
        Utils::clearCurrentUser();
        QCOMPARE(failure(service().ilanGonder({})), QStringLiteral("Oturum açılmamış"));
        QCOMPARE(failure(service().ilanSil(QString("1"))), QStringLiteral("Oturum açılmamış"));
        QCOMPARE(failure(service().bildirimGonder({})), QStringLiteral("Oturum açılmamış"));
        QVERIFY(backend.requests.isEmpty());
    }

    // Only a missing user stops a write; a user record without a token sends "token" as null.
    void identityWithoutAToken()
    {
        // demoUser() without its token: the writes still go out, with token as null.
        Parent user = demoUser();
        user.token.reset();
        Utils::_parent = user;
        IlanlarResponse ad;
        ad.KategoriID = "1";
        bildirim note;
        note.to = "owner-push-token";
        // clang-format off
        const QList<std::pair<std::function<QFuture<boost::json::value>()>, QByteArray>> writes {
            { [&] { return service().ilanGonder(ad); },
              R"({"UserId":"7","token":null,"KategoriID":"1","il":null,"ilce":null,"mahalle":null,"bas":null,"bit":null,"ucret":null,"basSaat":null,"bitSaat":null,"baslik":null,"mesaj":null})" },
            { [&] { return service().ilanSil(QString("55")); }, R"({"user_id":"7","token":null,"id":"55"})" },
            { [&] { return service().bildirimGonder(note); },
              R"({"user_id":"7","token":null,"mails":"mehmet@example.com.tr","tel":"5324443322","to":"owner-push-token"})" },
        };
        // clang-format on
        for (const auto& [call, body] : writes) {
            backend.requests.clear();
            QCOMPARE(failure(call()), QString());
            QCOMPARE(backend.requests.size(), 1);
            QCOMPARE(backend.requests[0].body, body);
        }
    }

    // count is the number of ads decoded, or -1 where the whole page fails; one bad element fails
    // the page instead of being skipped.
    void decodingPages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count"); // -1: the page fails
        // clang-format off
        QTest::newRow("empty array") << QByteArray("[]") << 0;
        // Unknown keys are ignored and null members are accepted.
        QTest::newRow("two ads, unknown key") << QByteArray(R"([{"id":"1","extra":5},{"id":"2","mesaj":null}])") << 2;
        // Members must be strings: a number id, or a boolean aktifmi in the next row, fails the
        // page.
        QTest::newRow("number id") << QByteArray(R"([{"id":"1"},{"id":2}])") << -1;
        QTest::newRow("boolean flag") << QByteArray(R"([{"id":"1","aktifmi":true}])") << -1;
        QTest::newRow("element not an object") << QByteArray(R"([{"id":"1"},"x"])") << -1;
        QTest::newRow("object, not array") << QByteArray(R"({"id":"1"})") << -1;
        QTest::newRow("not JSON") << QByteArray("<html>") << -1;
        // clang-format on
    }
    void decodingPages()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        backend.answer(200, body);
        auto f = service().fetchIlanlarList({});
        const QString error = failure(f);
        // A failure must come exactly for the rows with count -1.
        QCOMPARE(error.isEmpty(), count >= 0);
        if (count >= 0)
            QCOMPARE(f.result().size(), count);
    }

    void adRecordKeepsAllKeysInOrder()
    {
        // The input has keys out of the record's order, a null and an unknown key.
        const QByteArray in = R"({"aktifmi":"1","id":"5","aKapasite":"16","mesaj":null,"bilinmeyen":"x"})";
        // parseIlanlarList takes the text of a JSON array, here holding one ad.
        const IlanlarResponse ad = IlanlarService::parseIlanlarList("[" + QString::fromUtf8(in) + "]").first();
        QCOMPARE(ad.id, std::optional<QString>("5"));
        QCOMPARE(ad.aKapasite, std::optional<QString>("16"));
        QVERIFY(!ad.mesaj);
        // toJson writes every member in the record's declared order whatever the input order,
        // nulls included, and the unknown key is gone.
        const QString out = json::serialize(ad.toJson());
        QCOMPARE(out,
            QStringLiteral(
                R"({"id":"5","UserId":null,"KategoriID":null,"Iladib":null,"ilceadib":null,"mahalleadib":null,)"
                R"("iladi":null,"ilceadi":null,"mahalleadi":null,"basTarih":null,"bitTarih":null,"basSaat":null,)"
                R"("bitSaat":null,"aMarka":null,"aModel":null,"aOzelllik":null,"aYas":null,"aKapasite":"16",)"
                R"("ucret":null,"ehliyet":null,"src":null,"psiko":null,"sYas":null,"baslik":null,"mesaj":null,)"
                R"("tarih":null,"aktifmi":"1"})"));
        // Decoding the encoded record gives back an equal record.
        QCOMPARE(IlanlarResponse::fromJson(ad.toJson()), ad);
    }

    void ownerLookupFillsTheSharedRecord()
    {
        backend.answer(200, R"({"fname":"Ali","lname":"Kaya","email":"ali@example.com","Tel":"555","fcmtoken":null})");
        auto f = service().fetchItemUserList(QString("1"));
        QCOMPARE(failure(f), QString());
        QCOMPARE(f.result().fname, std::optional<QString>("Ali"));
        QVERIFY(!f.result().fcmtoken);
        // Besides returning the owner, the lookup stores it in the static itemDetails(), which
        // every service instance shares.
        QCOMPARE(IlanlarService::itemDetails(), f.result());
        // toJson adds picture as null, although the answer had no such key.
        QCOMPARE(json::serialize(f.result().toJson()),
            QStringLiteral(
                R"({"fname":"Ali","lname":"Kaya","email":"ali@example.com","Tel":"555","fcmtoken":null,"picture":null})"));

        // A member of the wrong type fails the lookup; members before it were already stored.
        backend.answer(200, R"({"fname":"Veli","lname":"Demir","email":5,"Tel":"1"})");
        QVERIFY(failure(service().fetchItemUserList(QString("2"))).contains("email"));
        QCOMPARE(IlanlarService::itemDetails().fname, std::optional<QString>("Veli"));
        QCOMPARE(IlanlarService::itemDetails().email, std::optional<QString>("ali@example.com"));
    }

    void overlappingLookupsKeepTheirOwnOwner()
    {
        // Answers according to whether the body holds "1", so each of the two lookups gets a
        // different owner.
        backend.handle([](const FakeBackend::Request& r) {
            const bool first = r.body.contains("\"1\"");
            return FakeBackend::Answer { 200, "application/json",
                first ? R"({"fname":"Birinci","Tel":"111"})" : R"({"fname":"Ikinci","Tel":"222"})", {} };
        });
        // Both requests are held until both have arrived, so the two lookups overlap.
        backend.hold();
        auto a = service().fetchItemUserList(QString("1"));
        auto b = service().fetchItemUserList(QString("2"));
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 2; }, 10000));
        backend.release();
        QVERIFY(finish(a) && finish(b));
        // Each future carries its own owner's phone, whichever answer reached the shared record
        // last.
        QCOMPARE(a.result().Tel, std::optional<QString>("111"));
        QCOMPARE(b.result().Tel, std::optional<QString>("222"));
    }
};

QTEST_MAIN(TestAdsService)
#include "tst_ads_service.moc"
