/*
 * Drives ChildrenService's list, add, change and delete calls against a FakeBackend, checking both
 * the exact request each call writes and how each reply becomes a result. The App is built once
 * over the fake backend's settings. init clears the recorded requests and sets a fixed current
 * user in Utils::_parent, which the write calls read for user_id and token; cleanup signs that
 * user out. Each test queues a reply with backend.answer and starts a call on a fresh service().
 * It folds the returned future into one comparable string with outcome(), then inspects
 * backend.requests for the target path and the body bytes, which pins key order and nulls.
 */
#include "app/App.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "vehicles/ChildrenService.h"

#include <QTest>

// The four vehicle endpoints on the wire: URL, key order, nulls, identity, statuses.
class TestChildrenService : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Built once for the whole case. Each test makes its own ChildrenService through service(), so
    // the tests share only this App's MobileApi and the session user.
    std::unique_ptr<App> app;

    // A new service on every call. Anything the tests share must therefore live in the App's
    // MobileApi or in Utils::_parent, not in the service.
    ChildrenService service() { return ChildrenService(app->mobileApi()); }

    // The outcome of an operation as one text: the value, or the error's message.
    template <typename T> static QString outcome(QFuture<T> f)
    {
        // Spins the event loop for up to ten seconds so the fake backend can answer. A call that
        // never finishes shows up as the text "timed out" instead of hanging the whole run.
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            return "timed out";
        try {
            // The future has already finished by now. This call rethrows an exception stored in
            // the future, so failures land in the catch blocks below instead of in result().
            f.waitForFinished();
            // Lists are reduced to their ids, with a missing id written as null. Two records with
            // ids 1 and 2 read list:1,2, and an empty array reads list: with nothing after the
            // colon.
            if constexpr (std::is_same_v<T, QList<Araclarim>>) {
                QStringList ids;
                for (const Araclarim& a : f.result())
                    ids << a.id.value_or("null");
                return "list:" + ids.join(',');
            } else {
                // Any other result is turned back into JSON text, so a raw reply of 1 reads
                // value:1 and an object reply keeps its braces.
                return "value:" + json::serialize(f.result());
            }
        } catch (const DecodeError&) {
            return "decode error";
        } catch (const std::exception& e) {
            // The service error's text follows the prefix. The tables below expect, for example, a
            // 404 to read error:Not found.
            return "error:" + errorMessage(e);
        }
    }

    // A record as the edit dialog would hold it: every field set, the make never touched.
    static Araclarim vehicle()
    {
        Araclarim a;
        a.id = "12";
        // Deliberately not the signed-in user: the add and change bodies must carry the session's
        // user id instead, and add overwrites this field in the record.
        a.userId = "someone-else";
        a.aMarka = "isuzu";
        a.aModel = "Novo";
        a.aYakit = "Mazot";
        a.aYili = "2015";
        a.aPlaka = "55c222";
        a.aMuayene = "2026-03-09";
        a.aSigorta = "2026-04-01";
        // Present but empty, unlike an unset field. It must go out as an empty string, not as
        // null.
        a.aEgsoz = "";
        a.aKasko = "2000-10-10";
        a.aBakimt = "2026-01-02";
        a.aBakimk = "15200";
        a.aOdeneny = "150";
        a.aGidenk = "185";
        // Escaped quotes and non-ASCII letters check JSON escaping and UTF-8 on the wire.
        a.aNot = "Yağ \"değişti\"";
        a.aktifmi = "1";
        a.tarih = "2024-01-01";
        // aktifmi, tarih and parent are set but absent from fields below, so the write bodies are
        // expected to leave them out.
        a.parent = Parent { "7" };
        return a;
    }

    // The record's fields exactly as the write calls must send them, in this order, after the
    // identity keys. Tests splice it into expected bodies, and the add test swaps single entries
    // for null in place.
    const QByteArray fields = R"("a_marka":"isuzu","a_model":"Novo","a_yakit":"Mazot","a_yili":"2015",)"
                              R"("a_plaka":"55c222","a_muayene":"2026-03-09","a_sigorta":"2026-04-01","a_egsoz":"",)"
                              R"("a_kasko":"2000-10-10","a_bakimt":"2026-01-02","a_bakimk":"15200","a_odeneny":"150",)"
                              "\"a_gidenk\":\"185\",\"a_not\":\"Yağ \\\"değişti\\\"\"";

private Q_SLOTS:
    void initTestCase() { app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService()); }
    void init()
    {
        // Every expected body below depends on this user: id 7 with a token.
        backend.requests.clear();
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    // Signing out after each test keeps one test's user from reaching the next.
    void cleanup() { Utils::clearCurrentUser(); }

    // The list call takes the user id and token as arguments, not from the session. Here it is
    // given 9 and no token while user 7 is signed in, and the body carries exactly those values,
    // with the token as null.
    void listSendsTheGivenIdentity()
    {
        // The second element's parent is null, which must decode as "no parent" instead of failing
        // the list.
        backend.answer(200, R"([{"id":"1","a_marka":"Ford"},{"id":"2","parent":null}])");
        QCOMPARE(outcome(service().fetchAraclarimList(QStringLiteral("9"), std::nullopt)), QStringLiteral("list:1,2"));
        const auto& r = backend.requests.at(0);
        QCOMPARE(r.target, QByteArray("/api/mobil/aracget"));
        // The content type is pinned byte for byte, charset included.
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json-patch+json; charset=utf-8"));
        QCOMPARE(r.body, QByteArray(R"({"user_id":"9","token":null})"));
    }

    // List decoding is all or nothing: one bad element, or a body that is not an array, fails the
    // whole list. Each non-200 status becomes a service error whose message depends on the status.
    void listOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        // clang-format off
        QTest::newRow("empty")              << 200 << QByteArray("[]") << "list:";
        // A year sent as a JSON number is rejected, not converted to text.
        QTest::newRow("year as a number")   << 200 << QByteArray(R"([{"id":"1"},{"id":"2","a_yili":2015}])") << "decode error";
        QTest::newRow("element not object") << 200 << QByteArray(R"([{"id":"1"},"2"])") << "decode error";
        QTest::newRow("object, not array")  << 200 << QByteArray(R"({"id":"1"})") << "decode error";
        QTest::newRow("404")                << 404 << QByteArray("[]") << "error:Not found";
        // 401 has its own message, distinct from 404's.
        QTest::newRow("401")                << 401 << QByteArray("[]") << "error:Cannot get Servis";
        // clang-format on
    }
    void listOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        backend.answer(status, body);
        // Written as this->outcome because the QFETCH local named outcome hides the member
        // function.
        QCOMPARE(this->outcome(service().fetchAraclarimList(QStringLiteral("7"), QStringLiteral("tok"))), outcome);
    }

    // Add writes the signed-in user's id into the record it is given. It sends user_id and token
    // first and no id key at all, and fields reset to nullopt go out as null in their usual place,
    // keeping the key order.
    void addSendsNoIdAndNullsForWhatWasNeverChosen()
    {
        backend.answer(200, "1");
        Araclarim a = vehicle();
        a.aMarka.reset();
        a.aYakit.reset();
        a.aYili.reset();
        QCOMPARE(outcome(service().aracGonder(a)), QStringLiteral("value:1"));
        QCOMPARE(a.userId, std::optional<QString>("7")); // the current user's id went into the record
        QByteArray expected = fields;
        // replace edits the array in place and returns it, so the three swaps chain.
        expected.replace(R"("a_marka":"isuzu")", R"("a_marka":null)")
            .replace(R"("a_yakit":"Mazot")", R"("a_yakit":null)")
            .replace(R"("a_yili":"2015")", R"("a_yili":null)");
        QCOMPARE(backend.requests.at(0).target, QByteArray("/api/mobil/aracgonder"));
        QCOMPARE(backend.requests.at(0).body, R"({"user_id":"7","token":"tok",)" + expected + "}");
    }

    // Change sends the record's id between user_id and token. Both user_id and token come from the
    // session, not from the record's userId.
    void changeSendsEveryFieldWithTheIdSecond()
    {
        backend.answer(200, "0");
        Araclarim a = vehicle();
        QCOMPARE(outcome(service().aracDuzenle(a)), QStringLiteral("value:0")); // handed back unchanged
        QCOMPARE(backend.requests.at(0).target, QByteArray("/api/mobil/aracduzenle"));
        QCOMPARE(backend.requests.at(0).body, R"({"user_id":"7","id":"12","token":"tok",)" + fields + "}");
    }

    // Identity is read when each call is made. The first call starts under user 7, the session
    // then switches to 8 without a token, and the two bodies differ accordingly.
    void deleteAndIdentityAtTheMomentOfTheCall()
    {
        backend.answer(200, R"({"sonuc":1})");
        auto first = service().aracSil(QStringLiteral("12"));
        Utils::_parent = Parent { "8", {}, {}, {} }; // signed in as someone else, without a token
        // A missing id goes out as null, as the missing token does. Delete puts id last, unlike
        // change.
        auto second = service().aracSil(std::nullopt);
        QCOMPARE(outcome(first), QStringLiteral(R"(value:{"sonuc":1})"));
        QCOMPARE(outcome(second), QStringLiteral(R"(value:{"sonuc":1})"));
        QCOMPARE(backend.requests.size(), 2);
        QList<QByteArray> bodies { backend.requests[0].body, backend.requests[1].body };
        // The order in which the two requests reach the backend is not fixed, so the bodies are
        // sorted first. The body with user 7 sorts before the one with user 8.
        std::sort(bodies.begin(), bodies.end());
        QCOMPARE(bodies.at(0), QByteArray(R"({"user_id":"7","token":"tok","id":"12"})"));
        QCOMPARE(bodies.at(1), QByteArray(R"({"user_id":"8","token":null,"id":null})"));
    }

    // All three write calls share one rule: only 200 succeeds, even 201 fails with the generic
    // write message, and a 200 body that is not JSON is a decode error.
    void writeOutcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        // clang-format off
        QTest::newRow("200 one")      << 200 << QByteArray("1") << "value:1";
        QTest::newRow("200 not JSON") << 200 << QByteArray("tamam") << "decode error";
        QTest::newRow("201")          << 201 << QByteArray("1") << "error:Kayıt yapılamadı???";
        QTest::newRow("500")          << 500 << QByteArray("1") << "error:Kayıt yapılamadı???";
        // clang-format on
    }
    void writeOutcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        backend.answer(status, body);
        Araclarim a = vehicle();
        // One queued answer serves all three calls in turn. Each call must map it to the same
        // outcome.
        QCOMPARE(this->outcome(service().aracGonder(a)), outcome);
        QCOMPARE(this->outcome(service().aracDuzenle(a)), outcome);
        QCOMPARE(this->outcome(service().aracSil(a.id)), outcome);
    }
};

QTEST_MAIN(TestChildrenService)
#include "tst_children_service.moc"
