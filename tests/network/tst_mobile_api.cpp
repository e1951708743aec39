/*
 * Drives MobileApi against a FakeBackend and checks what goes on the wire and what comes back: the
 * request format, how each status and Content-Type charset ends up, byte and text decoding
 * agreeing, exact number reading, where decoding runs, keeping lists in a local store, large and
 * broken-off answers, callers hearing answers in order, cookies, redirects and TLS. One App is
 * built in initTestCase and shared by every test, while the recorded requests are cleared before
 * each one. The outcome helper turns a future into a short label such as "list:a,b" or "decode
 * error", so each test compares a single string.
 */
#include "app/App.h"
#include "network/MobileApi.h"
#include "session/Parent.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"

#include <QNetworkAccessManager>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <cstdlib>

namespace {

// A list record that notes where it was decoded.
struct Probe {
    QString name;
    // Set from the thread fromJson runs on, so a test can read afterwards whether decoding
    // happened away from the application's main thread.
    bool decodedOffMainThread = false;
    // A missing "name" becomes an empty string; a value that is not an object is refused by
    // json::requireObject, which the "list element not an object" row expects to see as a decode
    // error.
    static Probe fromJson(const boost::json::value& v)
    {
        const auto& o = json::requireObject(v, "probe");
        return Probe { json::optionalText(o, "name").value_or(QString()),
            QThread::currentThread() != QCoreApplication::instance()->thread() };
    }
};

// Polls for up to 10 s while letting events run, then names the result or the exception that
// finished the future.
template <typename T> QString outcome(QFuture<T> f)
{
    if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
        return "timed out";
    try {
        // Rethrows any exception stored in the future, so the catch clauses below pick the label;
        // DecodeError and TransportError are matched before the general std::exception handler so
        // each keeps its own label.
        f.waitForFinished();
        // The label depends on T: a list gives "list:" plus names joined by commas ("list:" alone
        // when empty), a Probe gives "object:" plus its name, and any other value is serialized,
        // e.g. "value:1".
        if constexpr (std::is_same_v<T, QList<Probe>>) {
            QStringList names;
            for (const auto& p : f.result())
                names << p.name;
            return "list:" + names.join(',');
        } else if constexpr (std::is_same_v<T, Probe>) {
            return "object:" + f.result().name;
        } else {
            return "value:" + json::serialize(f.result());
        }
    } catch (const DecodeError&) {
        return "decode error";
    } catch (const TransportError&) {
        return "transport error";
    } catch (const std::exception& e) {
        return "error:" + errorMessage(e);
    }
}

} // namespace

class TestMobileApi : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Built once for the whole run, so anything set on it, such as the local store, stays for the
    // tests that follow.
    std::unique_ptr<App> app;

    // Holds the SQLite file used once a local store is attached in keptListsStayOffTheMainThread.
    QTemporaryDir storeDir;
    MobileApi* api() { return app->mobileApi(); }

private Q_SLOTS:
    void initTestCase() { app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService()); }
    // Keeps the request counts checked in each test limited to that test's own requests.
    void init() { backend.requests.clear(); }

    void requestOnTheWire()
    {
        backend.answer(200, "1");
        // The token here is empty, so textOrNull writes JSON null for it, as the expected body
        // shows.
        const Parent tokenless { "5", "Ayşe", {}, {} };
        boost::json::object body;
        body["user_id"] = json::textOrNull(tokenless.userId);
        body["token"] = json::textOrNull(tokenless.token);
        body["il"] = json::fromQString("İSTANBUL şğ");
        QCOMPARE(outcome(api()->write("ajandasil", body)), QStringLiteral("value:1"));

        QCOMPARE(backend.requests.size(), 1);
        const auto& r = backend.requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.target, QByteArray("/api/mobil/ajandasil"));
        // Writes go out as application/json-patch+json with an explicit UTF-8 charset.
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json-patch+json; charset=utf-8"));
        QCOMPARE(r.body, QByteArray(R"({"user_id":"5","token":null,"il":"İSTANBUL şğ"})"));
        for (const char* absent : { "Accept", "Authorization", "Cookie" })
            QVERIFY2(!r.hasHeader(absent), absent);
    }

    void statusesAndCharsets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray utf8 = "application/json; charset=utf-8";
        const QByteArray one = R"([{"name":"a"}])";

        QTest::newRow("list 200 empty") << "list" << 200 << utf8 << QByteArray("[]") << "list:";
        QTest::newRow("list 200 two") << "list" << 200 << utf8 << QByteArray(R"([{"name":"a"},{"name":"b"}])")
                                      << "list:a,b";
        // A list request answered with an object, rather than an array, is a decode error rather
        // than an empty list.
        QTest::newRow("list 200 object") << "list" << 200 << utf8 << QByteArray("{}") << "decode error";
        QTest::newRow("list element not an object") << "list" << 200 << utf8 << QByteArray("[1]") << "decode error";
        // 404 gives "Not found", while any other status apart from 200, including 201, gives the
        // message for that kind of request.
        QTest::newRow("list 404") << "list" << 404 << utf8 << one << "error:Not found";
        QTest::newRow("list 401") << "list" << 401 << utf8 << one << "error:Cannot get Servis";
        QTest::newRow("list 500") << "list" << 500 << utf8 << one << "error:Cannot get Servis";
        QTest::newRow("list 201") << "list" << 201 << utf8 << one << "error:Cannot get Servis";
        QTest::newRow("object 200") << "object" << 200 << utf8 << QByteArray(R"({"name":"o"})") << "object:o";
        QTest::newRow("object 200 array") << "object" << 200 << utf8 << QByteArray("[]") << "decode error";
        QTest::newRow("object 404") << "object" << 404 << utf8 << QByteArray("{}") << "error:Not found";
        QTest::newRow("write 200") << "write" << 200 << utf8 << QByteArray("5001") << "value:5001";
        QTest::newRow("write 201") << "write" << 201 << utf8 << QByteArray("1") << "error:Kayıt yapılamadı???";
        QTest::newRow("write 200 not JSON") << "write" << 200 << utf8 << QByteArray("ok") << "decode error";

        // "ş" in UTF-8 is C5 9F.
        const QByteArray s = R"([{"name":"ş"}])";
        // Without a recognised charset the bytes are read as Latin-1: C5 9F turns into the two
        // characters Å and U+009F instead of ş.
        QTest::newRow("no charset is Latin-1")
            << "list" << 200 << QByteArray("application/json") << s << "list:Å\u009F";
        QTest::newRow("no content type is Latin-1") << "list" << 200 << QByteArray() << s << "list:Å\u009F";
        QTest::newRow("unknown charset is Latin-1")
            << "list" << 200 << QByteArray("application/json; charset=klingon") << s << "list:Å\u009F";
        // Charset names are matched loosely: "UTF8" without a hyphen, a capitalised "Charset" and
        // a quoted value are all read as UTF-8.
        QTest::newRow("charset=UTF8") << "list" << 200 << QByteArray("application/json;charset=UTF8") << s << "list:ş";
        QTest::newRow("quoted utf-8") << "list" << 200 << QByteArray("application/json; Charset=\"utf-8\"") << s
                                      << "list:ş";
        QTest::newRow("ISO-8859-1") << "list" << 200 << QByteArray("application/json; charset=ISO-8859-1")
                                    << QByteArray("[{\"name\":\"\xFE\"}]") << "list:þ";
        QTest::newRow("latin1") << "list" << 200 << QByteArray("application/json; charset=latin1")
                                << QByteArray("[{\"name\":\"\xFE\"}]") << "list:þ";
        QTest::newRow("us-ascii") << "list" << 200 << QByteArray("application/json; charset=us-ascii") << one
                                  << "list:a";
        // Under US-ASCII a byte above 7F is refused as a decode error instead of being mapped to
        // some character.
        QTest::newRow("us-ascii high byte")
            << "list" << 200 << QByteArray("application/json; charset=US-ASCII") << s << "decode error";
        // C5 is a lead byte with nothing after it, so the text is malformed UTF-8.
        QTest::newRow("malformed UTF-8") << "list" << 200 << utf8 << QByteArray("[{\"name\":\"\xC5\"}]")
                                         << "decode error";
        // The UTF-8 byte order mark is dropped; under Latin-1 the same three bytes become ordinary
        // characters in front of '[', so the JSON fails to parse.
        QTest::newRow("UTF-8 byte order mark") << "list" << 200 << utf8 << "\xEF\xBB\xBF" + s << "list:ş";
        QTest::newRow("byte order mark under Latin-1")
            << "list" << 200 << QByteArray("application/json") << "\xEF\xBB\xBF" + one << "decode error";
        QTest::newRow("object under Latin-1")
            << "object" << 200 << QByteArray("application/json") << QByteArray("{\"name\":\"\xFE\"}") << "object:þ";
        // Write answers follow the same charset rule, so the FE byte under text/plain comes back
        // as "þ".
        QTest::newRow("write under Latin-1")
            << "write" << 200 << QByteArray("text/plain") << QByteArray("\"\xFE\"") << "value:\"þ\"";
    }
    // The endpoint names do not matter, because the back end gives the same queued answer to any
    // request.
    void statusesAndCharsets()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        backend.answer(status, body, contentType);
        QString got;
        if (kind == "list")
            got = outcome(api()->fetchList<Probe>("ilanget", {}));
        else if (kind == "object")
            got = outcome(api()->fetchObject<Probe>("ilandetay", {}));
        else
            got = outcome(api()->write("aracsil", {}));
        QCOMPARE(got, expected);
    }

    // Lists go from bytes to UTF-8 without QString; the answer must be the text path's, error for error.
    void bytesAgreeWithText_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // With no charset parameter this type is read as Latin-1, which gives the "latin-1" rows
        // their meaning.
        const QByteArray utf8 = "text/plain; charset=utf-8";
        const QByteArray latin1 = "text/plain";
        const QByteArray ascii = "text/plain; charset=ascii";
        const struct {
            const char* name;
            QByteArray body;
        } bodies[] = {
            { "empty", "" },
            { "plain", "abc" },
            { "two-byte", "\xC5\x9F" },
            { "four-byte", "\xF0\x9F\x9A\x8C" },
            { "truncated", "a\xC5" },
            { "overlong", "\xC0\xAF" },
            { "surrogate", "\xED\xA0\x80" },
            { "above U+10FFFF", "\xF4\x90\x80\x80" },
            { "noncharacter", "\xEF\xBF\xBF" },
            { "byte order mark", "\xEF\xBB\xBFx" },
            { "two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" },
            { "NUL and high bytes", QByteArray("a\0\xFF\x80", 4) },
        };
        // Every body is paired with every charset: 12 bodies by 3 types make 36 rows.
        for (const auto& b : bodies)
            for (const auto& [charset, ct] : { std::pair { "utf-8", utf8 }, { "latin-1", latin1 }, { "ascii", ascii } })
                QTest::addRow("%s, %s", b.name, charset) << ct << b.body;
    }
    void bytesAgreeWithText()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // Turns a DecodeError into text carrying its message, so both paths must agree on failures
        // and on their wording, not only on successes.
        auto attempt = [&](auto f) -> QByteArray {
            try {
                return f();
            } catch (const DecodeError& e) {
                return "error: " + QByteArray(e.what());
            }
        };
        // Compares the direct bytes-to-UTF-8 path with decoding to a QString and encoding that
        // back to UTF-8.
        QCOMPARE(attempt([&] { return BodyText::toUtf8(body, contentType); }),
            attempt([&] { return BodyText::decode(body, contentType).toUtf8(); }));
    }

    // Every double is the one nearest to its text, as strtod reads it: Boost.JSON 1.81 alone
    // rounds some of these to a neighbour.
    void doublesAreReadExactly_data()
    {
        QTest::addColumn<QByteArray>("number");
        // The list includes the smallest normal double and the largest finite double, besides
        // values whose last digit decides which neighbour is nearest.
        for (const char* n : { "26.099999999999998", "4.4444444444444445E33", "123456789012345678901234.5",
                 "47.819999999999993", "0.1", "-0.0", "2.2250738585072014e-308", "1.7976931348623157e308" })
            QTest::newRow(n) << QByteArray(n);
    }
    void doublesAreReadExactly()
    {
        QFETCH(QByteArray, number);
        // strtod gives the reference double that the JSON reader must reproduce exactly.
        const double expected = std::strtod(number.constData(), nullptr);
        const boost::json::value v = json::parseUtf8(number);
        QVERIFY(v.is_double());
        QCOMPARE(v.get_double(), expected);
        // -0.0 and 0.0 compare equal, so the sign bit is checked on its own.
        QCOMPARE(std::signbit(v.get_double()), std::signbit(expected));

        // Written out and read back, it stays the same double.
        const std::string written = boost::json::serialize(v);
        QCOMPARE(json::parseUtf8(QByteArrayView(written.data(), qsizetype(written.size()))).get_double(), expected);
    }

    void listsAreDecodedOffTheMainThread()
    {
        backend.answer(200, R"([{"name":"a"}])");
        auto f = api()->fetchList<Probe>("petrols", {});
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 10000);
        // The flag was set inside fromJson, so it records where each record was decoded.
        QVERIFY(f.result().constFirst().decodedOffMainThread);
    }

    // With a store, a list that decodes is kept and found again under its key, yet its records
    // still reach a continuation on the decoding thread: they do not pass through the interface
    // thread to be kept.
    void keptListsStayOffTheMainThread()
    {
        app->useLocalStore(storeDir.filePath("store.sqlite"));
        // A current user is set for the store to work under and cleared at the end, so tests that
        // come later run with no user.
        Utils::_parent = Parent { "7", "Ali", "Demir", "tok-7", {}, "ali", {}, {} };
        backend.answer(200, R"([{"name":"a"},{"name":"b"}])");
        QThread* seenOn = nullptr;
        // With no context object, the continuation runs on the thread that reported the list,
        // which is how the test sees where the records were delivered.
        auto f = api()->fetchList<Probe>("petrols", {}).then([&](const QList<Probe>& records) {
            seenOn = QThread::currentThread();
            return records.size();
        });
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 10000);
        QCOMPARE(f.result(), 2);
        QVERIFY(seenOn && seenOn != QThread::currentThread());

        QCoreApplication::processEvents(); // the answer is handed to the store from here
        // Waits for the store to finish its pending work before reading back, so the lookup cannot
        // race with the save.
        app->localStore()->settled().waitForFinished();
        // Looks the list up again under the same endpoint and arguments; two records here means
        // the decoded list was kept whole.
        auto stored = api()->storedList<Probe>("petrols", {});
        QTRY_VERIFY_WITH_TIMEOUT(stored.isFinished(), 10000);
        QVERIFY(stored.result().has_value());
        QCOMPARE(stored.result()->records.size(), 2);
        Utils::clearCurrentUser();
    }

    // A large answer is taken in a slice at a time as it arrives: every byte, in order; one that
    // breaks off is still no answer.
    void largeAnswersArriveWhole()
    {
        QByteArray body = "[";
        // Each row is {"name":"row N"}, so 120,000 of them fill several megabytes and the answer
        // has to arrive in many slices.
        const int rows = 120'000; // about 2.5 MB
        for (int i = 0; i < rows; ++i)
            body += (i ? "," : "") + QByteArray(R"({"name":"row )") + QByteArray::number(i) + "\"}";
        body += "]";
        backend.answer(200, body);
        auto whole = api()->fetchList<Probe>("petrols", {});
        QTRY_VERIFY_WITH_TIMEOUT(whole.isFinished(), 20000);
        const QList<Probe> got = whole.result();
        QCOMPARE(got.size(), rows);
        QCOMPARE(got.constLast().name, QStringLiteral("row %1").arg(rows - 1));
        // Checking every 997th row samples all through the list, so a slice lost, doubled or out
        // of order would show in a name.
        for (int i = 0; i < rows; i += 997)
            QCOMPARE(got.at(i).name, QStringLiteral("row %1").arg(i));

        // The same body cut off before its end must fail as a transport error, not decode a
        // shorter list.
        backend.answer(FakeBackend::Answer { 200, "application/json", body, {}, FakeBackend::Delivery::Truncated });
        QCOMPARE(outcome(api()->fetchList<Probe>("petrols", {})), QStringLiteral("transport error"));
    }

    void objectsAreDecodedOffTheMainThread()
    {
        backend.answer(200, R"({"name":"a"})");
        auto f = api()->fetchObject<Probe>("ilandetay", {});
        QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 10000);
        QVERIFY(f.result().decodedOffMainThread);
    }

    // Object and write answers are decoded off the interface thread, yet their callers hear of
    // them in the order the answers came: a large answer that came first is not overtaken by a
    // small one behind it, and a failure keeps its place too.
    void answersDecodedInOrderKeepTheirOrder()
    {
        // The three promises are registered in this order before any of them has an answer, so
        // decodedInOrder has to hold back later results until the earlier ones are done.
        QPromise<RawAnswer> large, failing, small;
        QStringList heard;
        QObject context;
        auto decode = [](const RawAnswer& a) {
            // If decoding ever ran on the main thread, this message would be heard instead of a
            // count and the final comparison would fail.
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                throw std::runtime_error("decoded on the interface thread");
            if (a.status != 200)
                throw ServiceError(QStringLiteral("Kayıt yapılamadı???"));
            return json::parseUtf8(a.utf8()).as_array().size();
        };
        for (QPromise<RawAnswer>* p : { &large, &failing, &small }) {
            p->start();
            // The continuations are tied to a context object on the test thread, so the list heard
            // is appended to from one thread only.
            MobileApi::decodedInOrder(p->future(), decode)
                .then(&context, [&heard](std::size_t n) { heard << QString::number(n); })
                .onFailed(&context, [&heard](const std::exception& e) { heard << errorMessage(e); });
        }
        QByteArray big = "[";
        for (int i = 0; i < 300000; ++i)
            big += "{\"a\":\"bbbbbbbbbb\"},";
        // 300,000 objects plus the closing 1 make 300001 elements, far slower to parse than the
        // one-element small answer.
        big += "1]";
        const QByteArray json = "application/json; charset=utf-8";
        large.addResult(RawAnswer { 200, json, big });
        large.finish();
        failing.addResult(RawAnswer { 500, json, "[]" });
        failing.finish();
        small.addResult(RawAnswer { 200, json, "[1]" });
        small.finish();
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 3, 30000);
        // The large answer comes first despite its longer decode, and the failure keeps its middle
        // place.
        QCOMPARE(heard, (QStringList { "300001", "Kayıt yapılamadı???", "1" }));
    }

    void cookiesAreNeitherKeptNorSent()
    {
        // The first answer sets a cookie, and the second request must still go out without any
        // Cookie header.
        backend.answer(FakeBackend::Answer { 200, "application/json", "1", { { "Set-Cookie", "sid=abc; Path=/" } } });
        QCOMPARE(outcome(api()->write("aracsil", {})), QStringLiteral("value:1"));
        QCOMPARE(outcome(api()->write("aracsil", {})), QStringLiteral("value:1"));
        QCOMPARE(backend.requests.size(), 2);
        QVERIFY(!backend.requests[1].hasHeader("Cookie"));
    }

    void crossOriginRedirectIsNotFollowed()
    {
        FakeBackend elsewhere;
        elsewhere.answer(200, "1");
        const QByteArray target = "https://localhost:" + QByteArray::number(elsewhere.port()) + "/api/mobil/aracsil";
        // The 307 points at a second back end on another port, which is a different origin; the
        // write fails with its usual service message and nothing reaches that server.
        backend.answer(FakeBackend::Answer { 307, "application/json", "", { { "Location", target } } });
        QCOMPARE(outcome(api()->write("aracsil", {})), QStringLiteral("error:Kayıt yapılamadı???"));
        QCOMPARE(elsewhere.requests.size(), 0);
    }

    void untrustedCertificateIsATransportError()
    {
        QNetworkAccessManager network;
        // A MobileApi built outside the App, on its own network manager and with its own TLS
        // configuration, so the back end's certificate is not accepted.
        MobileApi strict(&network, backend.baseUrl(), std::make_shared<const TlsConfig>(QString()), 30000);
        backend.answer(200, "1");
        QCOMPARE(outcome(strict.write("aracsil", {})), QStringLiteral("transport error"));
        // The TLS handshake fails before any request is sent, so the back end records none.
        QCOMPARE(backend.requests.size(), 0);
    }
};

QTEST_MAIN(TestMobileApi)
#include "tst_mobile_api.moc"
