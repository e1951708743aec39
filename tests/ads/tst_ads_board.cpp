/*
 * Drives IlanPageState against FakeBackend, with one App built once for the whole run. It checks
 * page requests, the number and ids of loaded ads, the look-ahead that asks for the next page,
 * retries after failed pages, restarts by category or place, and owner lookups that open a dialog.
 * pages() installs a handler that sizes each answer by the page number read from the request body.
 * pageOf() builds each ad id from the category and page, so a test can tell which request a row
 * came from. Modal requests and message-bar texts are recorded into dialogs and messages, which
 * init() empties along with the backend's request log. backend.hold() and release() bracket the
 * moments when a test inspects the board while a request is still unanswered.
 */
#include "ads/IlanPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "support/fake_backend.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// The board's paging, restarts and owner lookups, through its state class and the fake back end.
class TestAdsBoard : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Built once in initTestCase and shared by every test; each test makes a fresh board from
    // app->services().
    std::unique_ptr<App> app;
    // Besides the dialog's own properties, each map carries its QML file name under "source",
    // added by the modalRequested handler.
    QList<QVariantMap> dialogs; // properties of the dialogs asked for
    // Every text shown on the message bar, in order; tests compare its length to count how many
    // failures were reported.
    QStringList messages;
    // The text the message bar is expected to show once for each failed page fetch or owner
    // lookup.
    const QString veriGetirilemedi = QStringLiteral("Veriler getirilemedi. Lütfen tekrar deneyiniz.");

    // A page of n ads whose ids name the category asked for and the page: "3-2-7".
    static QByteArray pageOf(int n, const QByteArray& request)
    {
        // The request body is parsed back as JSON so the ids echo exactly the category and page
        // the board sent.
        const auto v = boost::json::parse(std::string_view(request.constData(), request.size())).as_object();
        // A null KategoriID, as on the first load, becomes "-", so the first ad of page 2 of that
        // list gets the id "-" + "-" + "2" + "-" + "0" = "--2-0".
        const std::string kategori = v.at("KategoriID").is_string() ? std::string(v.at("KategoriID").as_string()) : "-";
        // page_number goes out as a JSON string, not a number, so it is read with as_string().
        const std::string page(v.at("page_number").as_string());
        QByteArray out = "[";
        // The array is built by hand, with a comma before every element but the first; n = 0
        // yields "[]".
        for (int i = 0; i < n; ++i)
            out += QByteArray(i ? "," : "") + "{\"id\":\"" + QByteArray::fromStdString(kategori + "-" + page + "-")
                + QByteArray::number(i) + "\",\"baslik\":\"İlan\"}";
        return out + "]";
    }
    // Answers page p with sizes[p - 1] ads (0 past the end).
    void pages(QList<int> sizes)
    {
        // The handler captures sizes by value, so a test can call pages() again later to change
        // the answers for the same board.
        backend.handle([sizes](const FakeBackend::Request& r) {
            // The page number is found by text search rather than JSON parsing: the text after
            // "page_number":" up to the next quote, so a body starting {"page_number":"2" gives 2.
            const int p = QString::fromUtf8(r.body).section("\"page_number\":\"", 1).section('"', 0, 0).toInt();
            // Page p maps to sizes[p - 1], and QList::value returns 0 for an index out of range,
            // so pages past the list get "[]".
            return FakeBackend::Answer { 200, "application/json; charset=utf-8", pageOf(sizes.value(p - 1, 0), r.body),
                {} };
        });
    }
    // True once the ad list stops loading within ten seconds; false on timeout, which every caller
    // turns into a failed QVERIFY.
    static bool settled(IlanPageState& s)
    {
        return QTest::qWaitFor([&] { return !s.ilanlar()->loading(); }, 10000);
    }
    QString rowId(IlanPageState& s, int row) { return s.ilanlar()->at(row).id; }

private Q_SLOTS:
    // Each modal is recorded and then dismissed at once, so no test ever waits on a dialog.
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), QString());
        connect(app->navigator(), &Navigator::modalRequested, this, [this](ModalRequest* r) {
            QVariantMap p = r->properties();
            p["source"] = r->source().fileName();
            dialogs << p;
            r->dismiss();
        });
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
    }
    // Only the logs are reset between tests; the App and its two connections persist for the whole
    // run.
    void init()
    {
        backend.requests.clear();
        dialogs.clear();
        messages.clear();
    }

    // Rows cover an empty first page, a short page, a page of exactly page_limit 10, and a page
    // longer than the limit.
    void firstPage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("trailingRow");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("lookAheadRow"); // -1: none
        // clang-format off
        QTest::newRow("0 ads") << 0 << false << false << -1;
        // Where a row has a look-ahead row, it is size minus 5: 7 ads give 2, 10 give 5 and 12
        // give 7; for 7 ads it is never reached, because more is false.
        QTest::newRow("7 ads") << 7 << false << false << 2;
        // Only a page of exactly 10 ads gets trailingRow; both 10 and 12 ads leave the list open
        // for a next page.
        QTest::newRow("10 ads") << 10 << true << true << 5;
        QTest::newRow("12 ads") << 12 << false << true << 7;
        // clang-format on
    }
    void firstPage()
    {
        QFETCH(int, size);
        QFETCH(bool, trailingRow);
        QFETCH(bool, more);
        QFETCH(int, lookAheadRow);
        // Page 2 always holds 10 ads, so a fetched second page grows the list by exactly 10.
        pages({ size, 10 });
        // The answer is held so the board can be inspected in its loading state before any data
        // arrives.
        backend.hold();
        IlanPageState board(app->services(), nullptr);
        // The board already reports loading right after construction, before ac() starts anything.
        QVERIFY(board.yukleniyor());
        board.ac();
        QCOMPARE(board.govde(), IlanPageState::BosKart);
        QCOMPARE(board.bosYazisi(), QStringLiteral("İlanlar Yükleniyor..."));
        QCOMPARE(board.kategoriIndex(), 0); // shown selected, yet not sent
        // Waits until the request has reached the backend before releasing it, so the release
        // applies to this request.
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 1; }, 10000));
        backend.release();
        QVERIFY(settled(board));
        // page_number and page_limit go out as strings, and the category and place go out as null.
        QCOMPARE(backend.requests[0].body,
            QByteArray(R"({"page_number":"1","page_limit":"10","KategoriID":null,"Iladib":null})"));
        QCOMPARE(board.ilanlar()->count(), size);
        QCOMPARE(board.sonSayfaTam(), trailingRow);
        QCOMPARE(board.istekIzni(), more);
        // sayfaNo has already moved on to page 2, the next page to ask for, whatever the size, 0
        // included.
        QCOMPARE(board.sayfaNo(), 2);
        QVERIFY(!board.yukleniyor());
        QCOMPARE(board.getirYazisi(), QStringLiteral("Getir"));
        QCOMPARE(board.bosYazisi(), QStringLiteral("Bu Kategoride İlan bulunmamaktadır."));
        // With zero ads the body stays the empty card, now showing the no-ads text instead of the
        // loading text.
        QCOMPARE(board.govde(), size ? IlanPageState::Liste : IlanPageState::BosKart);

        // Building every row asks for the next page only at the look-ahead row, and only while
        // the list goes on.
        for (int row = 0; row < size; ++row) {
            board.satirKuruldu(row);
            // For 10 ads, rows 0 to 4 leave loading false, row 5 starts page 2, and later rows
            // still see loading true because the request is still running.
            QCOMPARE(board.ilanlar()->loading(), more && row >= lookAheadRow);
        }
        QVERIFY(settled(board));
        // QTRY_ retries the comparison because the second request may still be on its way.
        QTRY_COMPARE(backend.requests.size(), more ? 2 : 1);
        if (more) {
            QVERIFY(backend.requests[1].body.startsWith(R"({"page_number":"2")"));
            QCOMPARE(board.ilanlar()->count(), size + 10);
            // Row size is the first ad of page 2, with the id "--2-0" from the null category.
            QCOMPARE(rowId(board, size), QStringLiteral("--2-0"));
        }
    }

    // Building the same look-ahead row three times while page 2 is held must produce one request,
    // two in total.
    void oneRequestAtATime()
    {
        pages({ 10, 10, 10 });
        IlanPageState board(app->services(), nullptr);
        board.ac();
        QVERIFY(settled(board));
        backend.hold();
        board.satirKuruldu(5);
        board.satirKuruldu(5); // built again before the answer
        board.satirKuruldu(5);
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 2; }, 10000));
        backend.release();
        QVERIFY(settled(board));
        // 20 = 10 ads from page 1 plus 10 from page 2; the repeated builds appended no third page.
        QCOMPARE(board.ilanlar()->count(), 20);
        QCOMPARE(backend.requests.size(), 2);
    }

    void failureThenRetryKeepsTheAds()
    {
        pages({ 10 });
        IlanPageState board(app->services(), nullptr);
        QSignalSpy failed(&board, &IlanPageState::sayfaGetirilemedi);
        board.ac();
        QVERIFY(settled(board));
        // From here on every request is answered with status 500, so the page-2 fetch started next
        // fails.
        backend.answer(500, "[]");
        board.satirKuruldu(5);
        QVERIFY(QTest::qWaitFor([&] { return board.hata(); }, 10000));
        // The ads stay, the retry row follows them, and one message bar says why.
        QCOMPARE(board.govde(), IlanPageState::Liste);
        QCOMPARE(board.sonSatir(), IlanPageState::YenidenDene);
        // sayfaNo stays at 2 after the failure, so the retry asks for page 2 again instead of
        // skipping it.
        QCOMPARE(board.sayfaNo(), 2);
        QCOMPARE(board.ilanlar()->count(), 10);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(messages, QStringList { veriGetirilemedi });
        // While hata is set, building the look-ahead row starts nothing; only yenidenDene()
        // resumes paging.
        board.satirKuruldu(5); // a failed page waits for the retry
        QVERIFY(!board.ilanlar()->loading());

        // Page 2 now has 4 ads, fewer than the limit, so the list ends once the retry succeeds.
        pages({ 10, 4 });
        board.yenidenDene();
        // yenidenDene() clears the error and sets loading at once, before any answer, and the
        // footer row switches from YenidenDene to Ilerleme.
        QVERIFY(board.yukleniyor() && !board.hata());
        QCOMPARE(board.govde(), IlanPageState::Liste);
        QCOMPARE(board.sonSatir(), IlanPageState::Ilerleme);
        QVERIFY(settled(board));
        QVERIFY(backend.requests[2].body.startsWith(R"({"page_number":"2")"));
        // 14 = the 10 kept ads plus 4 from page 2; row 0 still has the id "--1-0", so page 1 was
        // not loaded again.
        QCOMPARE(board.ilanlar()->count(), 14);
        QCOMPARE(rowId(board, 0), QStringLiteral("--1-0"));
        // A short last page leaves no footer row and turns istekIzni off.
        QCOMPARE(board.sonSatir(), IlanPageState::Yok);
        QVERIFY(!board.istekIzni());
        // The successful retry adds nothing to the single message from the failure.
        QCOMPARE(messages.size(), 1);
    }

    void failedFirstPageShowsTheFailureCard()
    {
        backend.answer(404, "[]");
        IlanPageState board(app->services(), nullptr);
        board.ac();
        QVERIFY(QTest::qWaitFor([&] { return board.hata(); }, 10000));
        QCOMPARE(board.govde(), IlanPageState::HataKarti);
        // The card text joins a fixed prefix to the service's error text for a 404, "Not found".
        QCOMPARE(board.hataYazisi(), QStringLiteral("İlanlar getirilemedi: Not found"));
        QCOMPARE(board.getirYazisi(), QStringLiteral("Getir"));
        QCOMPARE(messages, QStringList { veriGetirilemedi });

        // "Yeniden Dene" asks for page 1 again; the card waits with its text meanwhile.
        pages({ 3 });
        backend.hold();
        board.yenidenDene();
        // While the retried page 1 is held, the body falls back to the empty card with the loading
        // text instead of the failure card.
        QCOMPARE(board.govde(), IlanPageState::BosKart);
        QCOMPARE(board.bosYazisi(), QStringLiteral("İlanlar Yükleniyor..."));
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 2; }, 10000));
        backend.release();
        QVERIFY(settled(board));
        // requests[1] is the retry; requests[0] was the failed first attempt.
        QVERIFY(backend.requests[1].body.startsWith(R"({"page_number":"1")"));
        QCOMPARE(board.ilanlar()->count(), 3);

        // A restart that fails: the fetch button stops claiming to wait; a restart clears the failure.
        backend.answer(500, "[]");
        // Choosing category index 1 restarts from page 1, and the status 500 makes that restart
        // fail.
        board.kategoriSec(1);
        QCOMPARE(board.getirYazisi(), QStringLiteral("Veri Bekleniyor..."));
        QCOMPARE(board.bosYazisi(), QStringLiteral("Veri Yükleniyor..."));
        QVERIFY(QTest::qWaitFor([&] { return board.hata(); }, 10000));
        QCOMPARE(board.govde(), IlanPageState::HataKarti);
        QCOMPARE(board.getirYazisi(), QStringLiteral("Getir"));
        // getir() clears the failure at once and starts another restart, which fails again on the
        // same status.
        board.getir();
        QVERIFY(!board.hata());
        QCOMPARE(board.govde(), IlanPageState::BosKart);
        QCOMPARE(board.bosYazisi(), QStringLiteral("Veri Yükleniyor"));
        QVERIFY(QTest::qWaitFor([&] { return board.hata(); }, 10000));
        // Three messages: the first page's 404, the failed category restart and the failed getir()
        // restart.
        QCOMPARE(messages.size(), 3);
    }

    void restartsDropTheOldList()
    {
        pages({ 10, 10 });
        IlanPageState board(app->services(), nullptr);
        backend.hold();
        board.ac();
        // A restart while page 1 of the default list is held sends a second page-1 request, with
        // category index 2 sent as KategoriID "3".
        board.kategoriSec(2); // before the first page came back
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 2; }, 10000));
        QCOMPARE(board.getirYazisi(), QStringLiteral("Veri Bekleniyor..."));
        backend.release();
        QVERIFY(settled(board));
        // qWait(0) processes pending events, so a late answer to the replaced request is handled
        // before the checks.
        QTest::qWait(0);
        // The two requests travel on their own connections and may arrive in either order.
        QVERIFY(std::any_of(backend.requests.cbegin(), backend.requests.cend(), [](const auto& r) {
            return r.body == R"({"page_number":"1","page_limit":"10","KategoriID":"3","Iladib":null})";
        }));
        // The list holds only the restart's 10 ads from category 3, page 1; the answer to the
        // first request was dropped.
        QCOMPARE(board.ilanlar()->count(), 10);
        for (int row = 0; row < 10; ++row)
            QVERIFY(rowId(board, row).startsWith("3-1-"));
        QCOMPARE(board.kategoriIndex(), 2);

        // A page asked for by the old list and answered after the restart is dropped too.
        backend.hold();
        // Row 5 of the restarted list asks for page 2, which is held unanswered.
        board.satirKuruldu(5);
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 3; }, 10000));
        board.setIl("IZMIR"); // no reload by itself
        QCOMPARE(backend.requests.size(), 3);
        // getir() restarts with the new place while the page-2 request is still held.
        board.getir();
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 4; }, 10000));
        backend.release();
        QVERIFY(settled(board));
        QTest::qWait(0);
        // requests[3] is the restart carrying Iladib "IZMIR"; the held page-2 answer is discarded,
        // so the count stays 10 and sayfaNo is 2 rather than 3.
        QCOMPARE(backend.requests[3].body,
            QByteArray(R"({"page_number":"1","page_limit":"10","KategoriID":"3","Iladib":"IZMIR"})"));
        QCOMPARE(board.ilanlar()->count(), 10);
        QCOMPARE(board.sayfaNo(), 2);
        QCOMPARE(board.getirYazisi(), QStringLiteral("Getir"));
    }

    void ownerLookups()
    {
        // Answers 404 to a body containing "404"; otherwise it picks the owner's first name by
        // whether the body contains "1".
        backend.handle([](const FakeBackend::Request& r) {
            if (r.body.contains("\"404\""))
                return FakeBackend::Answer { 404, "application/json", "{}", {} };
            const QByteArray who = r.body.contains("\"1\"") ? "Birinci" : "Ikinci";
            return FakeBackend::Answer { 200, "application/json; charset=utf-8",
                R"({"fname":")" + who + R"(","lname":"Kaya","email":"x@example.com","Tel":"555","fcmtoken":null})",
                {} };
        });
        IlanPageState board(app->services(), nullptr);
        // While a lookup runs its ad says so and a second press sends nothing; a failure says why.
        board._userDetay("404");
        QCOMPARE(board.araniyor(), QStringList { "404" });
        board._userDetay("404");
        QVERIFY(QTest::qWaitFor([&] { return board.araniyor().isEmpty(); }, 10000));
        QCOMPARE(backend.requests.size(), 1);
        QCOMPARE(messages, QStringList { veriGetirilemedi });
        // A failed lookup reports on the message bar and opens no dialog.
        QVERIFY(dialogs.isEmpty());
        board._userDetay("1");
        QVERIFY(QTest::qWaitFor([&] { return !dialogs.isEmpty(); }, 10000));
        QVERIFY(board.araniyor().isEmpty());
        QCOMPARE(messages.size(), 1);
        dialogs.clear();

        // Overlapping lookups: each dialog shows its own owner.
        backend.hold();
        // Two lookups with different ids run at once, and both are held until their requests
        // arrive: four requests in total with the earlier two.
        board._userDetay("1");
        board._userDetay("2");
        QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 4; }, 10000));
        backend.release();
        QVERIFY(QTest::qWaitFor([&] { return dialogs.size() == 2; }, 10000));
        // Sorted because the two dialogs may open in either order.
        QStringList names { dialogs[0]["fname"].toString(), dialogs[1]["fname"].toString() };
        names.sort();
        QCOMPARE(names, (QStringList { "Birinci", "Ikinci" }));
        // Each dialog opens ItemDetailsDialogBox.qml with a fixed title, and a null fcmtoken
        // reaches its properties as an empty string.
        QCOMPARE(dialogs[0]["source"].toString(), QStringLiteral("ItemDetailsDialogBox.qml"));
        QCOMPARE(dialogs[0]["baslik"].toString(), QStringLiteral("Kullanıcı Bilgileri"));
        QCOMPARE(dialogs[0]["fcmtoken"].toString(), QString());
        // After the lookups, the board's own itemDetails holds a first name.
        QVERIFY(board.itemDetails().fname);
    }
};

QTEST_MAIN(TestAdsBoard)
#include "tst_ads_board.moc"
