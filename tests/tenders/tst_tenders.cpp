/*
 * Tests the tender screen's state object without a window. One App talks to the fake back end, and
 * a ModalScript answers the province and date pickers in order. Each test checks the request
 * bodies, the card data and the message bar texts. screen() builds a fresh state with a range
 * picked, and fetch() waits for the request and for the caption to return to "Getir". init clears
 * the recorded requests and messages, so every test counts from zero.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"
#include "support/url_recorder.h"
#include "tenders/Ihale.h"
#include "tenders/IhalelerPageState.h"

#include <QtTest>

// The tender screen against the fake back end: the query, the cards' texts, " Detay" and
// "Takibe Al".
class TestTenders : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // One App for every test, made in initTestCase with an empty key store name.
    std::unique_ptr<App> app;
    QStringList messages;

    // One tender with a null "bag". Its fields reappear in the tracking body, and its link is the
    // only web link in detailOpensOnlyWebLinks.
    static constexpr char tender[]
        = R"({"no":"2026/418233","name":"Çankaya Öğrenci Taşıma","bag":null,)"
          R"("tar":"2026-12-22 10:30","aciklama":"14 güzergah","link":"https:\/\/ihale.example.com.tr/ilan/1"})";

    // A screen with 1-9 March 2021 picked and, when given, a province.
    std::unique_ptr<IhalelerPageState> screen(ModalScript& modals, const QString& province = {})
    {
        auto s = std::make_unique<IhalelerPageState>(app->services(), nullptr);
        // The province list must be ready, because the answer given to the picker is an index into
        // ilIsimleri().
        if (!QTest::qWaitFor([&] { return s->secim()->illerHazir(); }, 5000))
            return nullptr;
        if (!province.isEmpty()) {
            // A name missing from the list gives the index -1.
            modals.answers.append(int(s->secim()->ilIsimleri().indexOf(province)));
            s->secim()->_ilSecmeSayfasinaGit();
            if (!QTest::qWaitFor([&] { return s->secim()->ilSecildi(); }, 5000))
                return nullptr;
        }
        // The range is queued after any province answer, because ModalScript hands out answers in
        // the order the modals are asked.
        modals.answers.append(QVariant::fromValue(DateRange { QDate(2021, 3, 1), QDate(2021, 3, 9) }));
        s->tarihAraligiSec();
        // A set end date means the range was applied. A timeout at any step returns nullptr, which
        // fails the caller's QVERIFY.
        if (!QTest::qWaitFor([&] { return s->query().bit.has_value(); }, 5000))
            return nullptr;
        return s;
    }
    bool fetch(IhalelerPageState& s)
    {
        // Counting from before the call tells this fetch's request apart from earlier ones.
        const auto before = backend.requests.size();
        s.getir();
        // The caption returning to "Getir" marks the answer as handled, whether it succeeded or
        // failed.
        return QTest::qWaitFor([&] { return backend.requests.size() > before && s.butonYazisi() == "Getir"; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), QString());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        Utils::_parent.userId = "7";
        Utils::_parent.token = "tok-7";
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
    }

    void decoding()
    {
        const IhaleResponse t = IhaleResponse::fromJson(json::parse(tender));
        QCOMPARE(t.bag, std::nullopt);
        // Encoding, then decoding again, must give an equal value, the null bag included.
        QCOMPARE(IhaleResponse::fromJson(t.toJson()), t);
        // A number where "no" must be a string throws DecodeError.
        QVERIFY_THROWS_EXCEPTION(DecodeError, IhaleResponse::fromJson(json::parse(R"({"no":2026})")));
    }

    // The province travels as its plate code; the district is always null; the button shows
    // the name. "Hepsi" changes nothing.
    void queryOnTheWire()
    {
        ModalScript modals(app->navigator());
        auto s = screen(modals, "İzmir");
        QVERIFY(s);
        QCOMPARE(s->secim()->ilYazisi(), QStringLiteral("İzmir"));
        // The body below still carries "35" after this call, so hepsi() left the picked province
        // in place.
        s->hepsi();
        backend.answer(200, QByteArray("[") + tender + "]");
        QVERIFY(fetch(*s));
        QCOMPARE(backend.requests.size(), 1);
        QCOMPARE(backend.requests[0].target, QByteArray("/api/mobil/ihale"));
        // Dates go without zero padding: 1 March 2021 is "2021-3-1".
        QCOMPARE(backend.requests[0].body, QByteArray(R"({"bas":"2021-3-1","bit":"2021-3-9","il":"35","ilce":null})"));
        QCOMPARE(s->satirlar()->count(), 1);
        const QVariantMap card = s->satirlar()->get(0);
        QCOMPARE(card["altBaslik"].toString(), QStringLiteral("İhale Tarihi: 2026-12-22 10:30"));
        QCOMPARE(card["bag"].toString(), QStringLiteral("Veri Yok"));

        // This screen gets only a date answer, so its body carries null for the province. Its
        // request is index 1, because init does not run within a test.
        auto noProvince = screen(modals);
        QVERIFY(noProvince);
        backend.answer(200, "[]");
        QVERIFY(fetch(*noProvince));
        QCOMPARE(backend.requests[1].body, QByteArray(R"({"bas":"2021-3-1","bit":"2021-3-9","il":null,"ilce":null})"));
        QVERIFY(noProvince->getirildi());
        QCOMPARE(noProvince->satirlar()->count(), 0);

        // A failed fetch keeps the cards and ends the waiting caption.
        backend.answer(500, "{}");
        // The first screen fetches again. The 500 still counts as a request and brings the caption
        // back, so fetch succeeds.
        QVERIFY(fetch(*s));
        QCOMPARE(s->satirlar()->count(), 1);
        QTRY_COMPARE(messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
    }

    void detailOpensOnlyWebLinks()
    {
        UrlRecorder browser;
        ModalScript modals(app->navigator());
        auto s = screen(modals);
        QVERIFY(s);
        // The second row's link is a file URL and the third has none. Only the first reaches the
        // browser, and detay returns false for the other two.
        backend.answer(200,
            QByteArray("[") + tender
                + R"(,{"name":"Kötü bağlantı","link":"file:\/\/\/etc/passwd"},{"name":"Bağlantısız"}])");
        QVERIFY(fetch(*s));
        QVERIFY(s->detay(0));
        QVERIFY(!s->detay(1));
        QVERIFY(!s->detay(2));
        QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://ihale.example.com.tr/ilan/1") });
    }

    // "Takibe Al": the add request in its key order, and the message its answer picks.
    void track_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("shown");
        const QStringList wrong { "Yanlış gien birseyler var" };
        // clang-format off
        QTest::newRow("1")       << 200 << QByteArray("1") << QStringList { "Ajandanıza eklendi" };
        // 5001 picks the already-added message; 0 falls to the generic one.
        QTest::newRow("5001")    << 200 << QByteArray("5001") << QStringList { "Bu ilan daha önce ajandanıza eklenmiş" };
        QTest::newRow("0")       << 200 << QByteArray("0") << wrong;
        // The string "1" and an object both count as wrong, not as the number 1.
        QTest::newRow("string")  << 200 << QByteArray("\"1\"") << wrong;
        QTest::newRow("object")  << 200 << QByteArray(R"({"sonuc":1})") << wrong;
        // A 500 shows no message from this screen, even with a body of "1".
        QTest::newRow("failed")  << 500 << QByteArray("1") << QStringList();
        // clang-format on
    }
    void track()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, shown);
        ModalScript modals(app->navigator());
        auto s = screen(modals);
        QVERIFY(s);
        backend.answer(200, QByteArray("[") + tender + "]");
        QVERIFY(fetch(*s));
        backend.answer(status, answer);
        // The row goes into the pending list at once, before any answer arrives.
        s->takibeAl(0);
        QCOMPARE(s->takipBekleyenler(), QList<int> { 0 });
        QVERIFY(s->satirlar()->get(0)["takipBekliyor"].toBool()); // what the card's button reads
        s->takibeAl(0); // its button is disabled while the request is on its way
        // Two requests, the fetch and one add, prove that the second takibeAl while pending sent
        // nothing.
        QTRY_COMPARE(backend.requests.size(), 2);
        // Pending clears once the answer arrives, whether it succeeded or failed.
        QTRY_VERIFY(s->takipBekleyenler().isEmpty());
        QVERIFY(!s->satirlar()->get(0)["takipBekliyor"].toBool());
        const auto& r = backend.requests[1];
        QCOMPARE(r.target, QByteArray("/api/mobil/ihaleadd"));
        // The keys keep this order and carry the UserId and token set in initTestCase. The
        // tender's name travels as "bag" and its link as "links", with the escaped slashes undone.
        QCOMPARE(r.body,
            QByteArray(R"({"UserId":"7","token":"tok-7","no":"2026/418233","tar":"2026-12-22 10:30",)"
                       "\"aciklama\":\"14 güzergah\",\"links\":\"https://ihale.example.com.tr/ilan/1\","
                       R"("bag":"Çankaya Öğrenci Taşıma"})"));
        if (shown.isEmpty()) {
            // A failure says nothing: a later call's message is the only one.
            backend.answer(200, "1");
            // After a failure the row is no longer pending, so tracking again is accepted and
            // sends a new request.
            s->takibeAl(0);
            QTRY_COMPARE(messages, QStringList { "Ajandanıza eklendi" });
        } else {
            QTRY_COMPARE(messages, shown);
        }
    }
};

QTEST_MAIN(TestTenders)
#include "tst_tenders.moc"
