/*
 * Drives the fuel price screen state against a fake back end: response decoding, price texts, the
 * date range picker, the request body, failures and kept offline answers. One App and its message
 * bar are shared by all tests. Each shown message is collected, and init clears the messages and
 * the recorded requests before every test. Screens are made fresh per test with "today" fixed, and
 * a ModalScript answers their dialogs from a queue. A missing answer counts as a dismissal.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "fuel/Akaryakit.h"
#include "fuel/AkaryakitPageState.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// The fuel price screen against the fake back end: the query on the wire, the rows shown and
// the failures.
class TestFuel : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Created once in initTestCase and kept for every test, so anything a test changes on it, such
    // as keeping answers, must be undone by that test.
    std::unique_ptr<App> app;
    QStringList messages;

    // A complete row with float prices and zero-padded ISO dates. It is reused as a valid answer,
    // alone or wrapped in a JSON array.
    static constexpr char row[]
        = R"({"sira":1,"adi":"Motorin","ilce":"Çankaya","kdvsiz":40.95,"kdvli":49.14,"bas":"2021-03-01","bit":"2021-03-05"})";

    std::unique_ptr<AkaryakitPageState> screen()
    {
        auto s = std::make_unique<AkaryakitPageState>(app->services(), nullptr);
        // Fixing today at 15 December 2026 makes the picker's bounds and initial range known
        // values.
        s->bugun = [] { return QDate(2026, 12, 15); };
        return s;
    }
    // Picks 1-9 March 2021 in the range picker.
    static void pickRange(AkaryakitPageState& s, ModalScript& modals)
    {
        // The answer is queued before the picker opens, so the dialog takes it at once.
        modals.answers.append(QVariant::fromValue(DateRange { QDate(2021, 3, 1), QDate(2021, 3, 9) }));
        s.tarihAraligiSec();
        // Picking resolves asynchronously, so the test waits until the query holds an end date.
        QTRY_VERIFY(s.query().bit.has_value());
    }
    bool fetched(AkaryakitPageState& s, qsizetype requestsBefore)
    {
        // A fetch counts as done only when a new request has reached the back end and the caption
        // is back to "Getir". Checking the caption alone could pass before the request is sent.
        return QTest::qWaitFor(
            [&] { return backend.requests.size() > requestsBefore && s.butonYazisi() == "Getir"; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), QString());
        // Collects every message shown by the shared bar. The tests then compare exact lists and
        // counts.
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
    }
    void init()
    {
        // The backend and the message list outlive each test, so they are cleared here to let each
        // test count from zero.
        backend.requests.clear();
        messages.clear();
    }

    // Prices must come in floating-point form; anything else fails the whole answer.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // clang-format off
        QTest::newRow("full row")          << QByteArray(row) << true;
        QTest::newRow("all absent")        << QByteArray("{}") << true;
        QTest::newRow("nulls")             << QByteArray(R"({"kdvsiz":null,"adi":null,"sira":null})") << true;
        QTest::newRow("7.0")               << QByteArray(R"({"kdvsiz":7.0})") << true;
        // 7e0 is written in exponent form, so it still counts as a float. A bare 7 does not, and
        // one such price fails the whole answer.
        QTest::newRow("exponent")          << QByteArray(R"({"kdvli":7e0})") << true;
        QTest::newRow("integer price")     << QByteArray(R"({"kdvsiz":7})") << false;
        QTest::newRow("integer kdvli")     << QByteArray(R"({"kdvli":49})") << false;
        QTest::newRow("price as text")     << QByteArray(R"({"kdvsiz":"7.0"})") << false;
        // The reverse rule holds for the whole-number field: 1.0 is rejected.
        QTest::newRow("sira as float")     << QByteArray(R"({"sira":1.0})") << false;
        QTest::newRow("name as number")    << QByteArray(R"({"adi":5})") << false;
        // clang-format on
    }
    void decoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        try {
            const auto r = AkaryakitResponse::fromJson(json::parse(QString::fromUtf8(json)));
            QVERIFY(ok);
            // A row that decodes must survive a round trip through toJson unchanged.
            QCOMPARE(AkaryakitResponse::fromJson(r.toJson()), r);
        } catch (const DecodeError&) {
            // Only a DecodeError counts as the expected failure; any other exception escapes and
            // fails the test.
            QVERIFY(!ok);
        }
    }

    void shownTexts()
    {
        // A whole price keeps one decimal, while 7.25 and 40.1 print as given.
        QCOMPARE(Gosterim::fiyat(7.0), QStringLiteral("7.0"));
        QCOMPARE(Gosterim::fiyat(7.25), QStringLiteral("7.25"));
        QCOMPARE(Gosterim::fiyat(40.1), QStringLiteral("40.1"));
        QCOMPARE(Gosterim::fiyat(std::nullopt), QStringLiteral("Veri Yok"));
        // A price sent with 17 digits is that very double (Boost.JSON 1.81 alone reads 26.1 here).
        const auto r = AkaryakitResponse::fromJson(json::parse(QStringLiteral(R"({"kdvsiz":26.099999999999998})")));
        // The shortest text that reads back to the same double is used, so the 17 digits stay.
        QCOMPARE(Gosterim::fiyat(r.kdvsiz), QStringLiteral("26.099999999999998"));
        // The text "null" is shown as the no-data caption; an empty text stays empty.
        QCOMPARE(Gosterim::veriYok(QStringLiteral("null")), QStringLiteral("Veri Yok"));
        QCOMPARE(Gosterim::veriYok(QString()), QString());
    }

    // The range picker opens on the last week, up to 31 December of next year.
    void rangePickerBounds()
    {
        auto s = screen();
        ModalScript modals(app->navigator());
        s->tarihAraligiSec();
        QTRY_COMPARE(modals.asked.size(), 1);
        QCOMPARE(modals.asked[0].dialog, QStringLiteral("DateRangePickerDialog"));
        const auto setup = modals.asked[0].properties.value("setup").value<CalendarSetup>();
        QVERIFY(setup.range);
        QCOMPARE(setup.first, QDate(2015, 1, 1));
        // The last allowed day is 31 December of the year after the fixed today, 2026.
        QCOMPARE(setup.last, QDate(2027, 12, 31));
        // The initial range is the week back from today: 15 − 7 = 8 December.
        QCOMPARE(setup.initial, (DateRange { QDate(2026, 12, 8), QDate(2026, 12, 15) }));
        // No answer was queued, so once events run the dialog is dismissed and no range is set.
        QCoreApplication::processEvents();
        QVERIFY(!s->query().bas); // dismissed: nothing set
    }

    // Without a range nothing is sent; with one, the dates travel without leading zeros and an
    // unpicked place as null.
    void queryOnTheWire()
    {
        backend.answer(200, QByteArray("[") + row + "]");
        auto s = screen();
        ModalScript modals(app->navigator());
        s->getir();
        // Without a range the message appears at once and the caption never changes, as nothing is
        // sent.
        QCOMPARE(messages, QStringList { "Tarih aralılığınız Boş Lütfen Tarih Aralığı Seciniz" });
        QCOMPARE(s->butonYazisi(), QStringLiteral("Getir"));

        pickRange(*s, modals);
        s->getir();
        // The caption switches to the waiting text as soon as getir is called, before any answer
        // comes.
        QCOMPARE(s->butonYazisi(), QStringLiteral("Veri Bekleniyor..."));
        QVERIFY(fetched(*s, 0));
        QCOMPARE(backend.requests.size(), 1);
        const auto& r = backend.requests[0];
        QCOMPARE(r.target, QByteArray("/api/mobil/petrols"));
        // The dates 2021-03-01 and 2021-03-09 are sent unpadded, and the unpicked province and
        // district go as null.
        QCOMPARE(r.body, QByteArray(R"({"bas":"2021-3-1","bit":"2021-3-9","il":null,"ilce":null})"));
        QVERIFY(s->getirildi());
        // A single row must still be shown as a list of one.
        QCOMPARE(s->satirlar()->count(), 1); // one row is a list, not "empty"
        const QVariantMap shown = s->satirlar()->get(0);
        QCOMPARE(shown["adi"].toString(), QStringLiteral("Motorin"));
        QCOMPARE(shown["altBaslik"].toString(), QStringLiteral("Baslangic Tarihi: 2021-03-01"));
        QCOMPARE(shown["kdvli"].toString(), QStringLiteral("49.14"));
    }

    void placeOnTheWire()
    {
        backend.answer(200, "[]");
        auto s = screen();
        ModalScript modals(app->navigator());
        QTRY_VERIFY(s->secim()->illerHazir());
        // The province names load asynchronously, so the index is looked up only once they are
        // ready.
        const int ankara = int(s->secim()->ilIsimleri().indexOf("Ankara"));
        modals.answers.append(ankara);
        s->secim()->_ilSecmeSayfasinaGit();
        QTRY_VERIFY(s->secim()->ilSecildi());
        // The queue is empty at this point, so this first district dialog is dismissed. It still
        // records its names, which give the index for the next attempt.
        s->secim()->_ilceSecmeSayfasinaGit(); // dismissed: shows the district names
        QTRY_COMPARE(modals.asked.size(), 2);
        const QStringList districts = modals.asked[1].properties["names"].toStringList();
        modals.answers.append(int(districts.indexOf("Çankaya")));
        s->secim()->_ilceSecmeSayfasinaGit();
        QTRY_VERIFY(s->secim()->ilceSecildi());
        pickRange(*s, modals);
        s->getir();
        QVERIFY(fetched(*s, 0));
        QCOMPARE(backend.requests[0].body,
            QByteArray(R"({"bas":"2021-3-1","bit":"2021-3-9","il":"ANKARA","ilce":"CANKAYA"})"));
        QVERIFY(s->getirildi());
        // An empty array is a finished fetch with zero rows, not a failure.
        QCOMPARE(s->satirlar()->count(), 0); // the red no-records card
    }

    // A failed fetch keeps the rows, ends the waiting caption and says so once.
    void failedFetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // clang-format off
        QTest::newRow("integer price") << 200 << QByteArray(R"([{"adi":"Motorin","kdvsiz":7,"kdvli":8.4}])");
        QTest::newRow("404")           << 404 << QByteArray("{}");
        QTest::newRow("500")           << 500 << QByteArray("{}");
        QTest::newRow("not JSON")      << 200 << QByteArray("<html>");
        // clang-format on
    }
    void failedFetch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        auto s = screen();
        ModalScript modals(app->navigator());
        pickRange(*s, modals);
        // Every failure case starts with one good row on screen, so the test can show that the row
        // survives.
        backend.answer(200, R"([{"adi":"Motorin","kdvsiz":7.0,"kdvli":null}])");
        s->getir();
        QVERIFY(fetched(*s, 0));
        QCOMPARE(s->satirlar()->get(0)["kdvsiz"].toString(), QStringLiteral("7.0"));
        // A null price with VAT is shown as the no-data caption.
        QCOMPARE(s->satirlar()->get(0)["kdvli"].toString(), QStringLiteral("Veri Yok"));

        backend.answer(status, body);
        s->getir();
        QVERIFY(fetched(*s, 1));
        // The message is waited for, then must be the only one.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0], QStringLiteral("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
        // The row from the earlier good answer stays in place after the failure.
        QCOMPARE(s->satirlar()->count(), 1);
        QVERIFY(s->getirildi());
    }

    // A query answered before (by this user) shows its kept answer, marked offline, when it
    // cannot be fetched now; another query shows nothing kept; the next answer clears the mark.
    void keptAnswerOfAQuery()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath("store.sqlite"));
        // The kept answers are filed under this user id, which the supplier on the next line
        // reads.
        Utils::_parent = Parent { "7", {}, {}, "tok" };
        app->mobileApi()->keepListAnswersIn(&store, [] { return Utils::_parent.userId.value_or(QString()); });
        // The guard stops the keeping and clears the user on every exit path. Without it, the
        // shared App would keep storing answers in later tests.
        auto stopKeeping = qScopeGuard([&] {
            app->mobileApi()->keepListAnswersIn(nullptr, {});
            Utils::clearCurrentUser();
        });
        ModalScript modals(app->navigator());
        {
            // This screen is destroyed at the end of the block, so the later lookup has to come
            // from the store, not from this screen's memory.
            auto answered = screen();
            pickRange(*answered, modals);
            backend.answer(200, QByteArray("[") + row + "]");
            answered->getir();
            QVERIFY(fetched(*answered, 0));
        }
        // Waits for the store's writes to finish, so the kept answer is there before the next
        // query reads it.
        store.settled().waitForFinished();

        auto s = screen();
        pickRange(*s, modals);
        backend.answer(500, "{}");
        s->getir();
        // A 500 for the same range brings back the kept row and marks it offline.
        QTRY_VERIFY_WITH_TIMEOUT(s->kept()->offline(), 10000);
        QCOMPARE(s->satirlar()->count(), 1);
        QVERIFY(s->getirildi());
        QVERIFY(s->kept()->text().startsWith(QStringLiteral("Çevrimdışı: ")));

        backend.answer(200, "[]");
        s->getir();
        // A fresh answer, even an empty one, hides the kept mark and replaces the rows.
        QTRY_VERIFY_WITH_TIMEOUT(!s->kept()->shown(), 10000);
        QCOMPARE(s->satirlar()->count(), 0);

        auto other = screen(); // no range: another query
        modals.answers.append(QVariant::fromValue(DateRange { QDate(2021, 4, 1), QDate(2021, 4, 9) }));
        other->tarihAraligiSec();
        QTRY_VERIFY(other->query().bit.has_value());
        backend.answer(500, "{}");
        // init does not run again within this test, so the request count is taken here as the
        // baseline.
        const qsizetype before = backend.requests.size();
        other->getir();
        QVERIFY(fetched(*other, before));
        store.settled().waitForFinished();
        // Gives a late lookup of the store time to show something before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!other->kept()->shown() && other->satirlar()->count() == 0);
    }
};

QTEST_MAIN(TestFuel)
#include "tst_fuel.moc"
