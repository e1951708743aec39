#include "accounts/AuthService.h"
#include "app/App.h"
#include "network/MobileApi.h"
#include "news/WpApi.h"
#include "support/fake_backend.h"
#include "support/network_faults.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

// The request convention (lists, objects, writes, login and sign-up) against a back end that
// answers badly or not at all: every fault ends in the operation's failure, the request reaches
// the server at most once, and a request nobody waits for any more does not stay open.
namespace {

struct Probe {
    QString name;
    static Probe fromJson(const boost::json::value& v)
    {
        return Probe { json::optionalText(json::requireObject(v, "probe"), "name").value_or(QString()) };
    }
};

const QStringList operations { "list", "object", "write", "login", "signup" };

QByteArray goodBody(const QString& operation)
{
    if (operation == "list")
        return R"([{"name":"a"}])";
    if (operation == "object")
        return R"({"name":"a"})";
    if (operation == "write")
        return "1";
    if (operation == "login")
        return R"({"userData":{"user_id":"7","token":"T"}})";
    return R"({"description":"ok","userData":{"token":"T"}})";
}

// Waits for the operation's future and names its outcome.
template <typename T> QString outcome(QFuture<T> f, const std::function<QString(const T&)>& describe)
{
    if (!QTest::qWaitFor([&] { return f.isFinished(); }, 30000))
        return "still waiting";
    try {
        f.waitForFinished();
    } catch (const DecodeError&) {
        return "decode error";
    } catch (const TransportError&) {
        return "transport error";
    } catch (const std::exception& e) {
        return "error:" + errorMessage(e);
    }
    if (f.isCanceled())
        return "cancelled";
    return describe(f.result());
}

// Starts one operation through `api` and names its outcome once it ends.
QString run(MobileApi* api, const QString& operation)
{
    if (operation == "list")
        return outcome<QList<Probe>>(api->fetchList<Probe>("petrols", {}),
            [](const QList<Probe>& l) { return "list:" + (l.isEmpty() ? QString() : l.first().name); });
    if (operation == "object")
        return outcome<Probe>(
            api->fetchObject<Probe>("ilandetay", {}), [](const Probe& p) { return "object:" + p.name; });
    if (operation == "write")
        return outcome<boost::json::value>(
            api->write("aracgonder", {}), [](const boost::json::value& v) { return "value:" + json::serialize(v); });
    if (operation == "login")
        return outcome<LoginResponseModel>(AuthService(api).login({ "ali", "secret" }),
            [](const LoginResponseModel& r) { return "login:" + r.user.token.value_or("none"); });
    return outcome<SignUpResponseModel>(AuthService(api).signUp({}),
        [](const SignUpResponseModel& r) { return "signup:" + r.description.value_or("none"); });
}

// Starts one operation and leaves it running.
void start(MobileApi* api, const QString& operation)
{
    if (operation == "list")
        api->fetchList<Probe>("petrols", {});
    else if (operation == "object")
        api->fetchObject<Probe>("ilandetay", {});
    else if (operation == "write")
        api->write("aracgonder", {});
    else if (operation == "login")
        AuthService(api).login({ "ali", "secret" });
    else
        AuthService(api).signUp({});
}

} // namespace

class TestNetworkFaults : public QObject {
    Q_OBJECT

    FakeBackend backend;
    NetworkFaults::Certificates certificates;
    std::unique_ptr<App> app;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(certificates.ok());
        Settings settings = backend.settings();
        settings.extraCaFile = certificates.trustFile();
        settings.webHost = backend.baseUrl();
        app = std::make_unique<App>(settings, QString());
    }
    void init() { backend.requests.clear(); }

    void faultsEndInFailure_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("expected");
        const QString transport = "transport error";
        const QString decode = "decode error";
        // Expected outcome of list, object, write, login and sign-up.
        // clang-format off
        const QList<std::pair<QString, QStringList>> table {
            { "truncated body",               { transport, transport, transport, transport, transport } },
            { "reset mid-body",               { transport, transport, transport, transport, transport } },
            { "slow drip, then close",        { transport, transport, transport, transport, transport } },
            { "closed unanswered",            { transport, transport, transport, transport, transport } },
            { "reset unanswered",             { transport, transport, transport, transport, transport } },
            { "502 HTML page",                { "error:Cannot get Servis", "error:Cannot get Servis", "error:Kayıt yapılamadı???",
                                                "error:Data Yüklenemedi???", "error:Kayıt İşlemi yapılamadı???" } },
            { "200 empty body",               { decode, decode, decode, decode, decode } },
            { "200 wrong Content-Type",       { decode, decode, decode, decode, decode } },
            { "certificate for another host", { transport, transport, transport, transport, transport } },
            { "expired certificate",          { transport, transport, transport, transport, transport } },
        };
        // clang-format on
        QCOMPARE(table.size(), NetworkFaults::all().size());
        for (const auto& [fault, expected] : table)
            for (qsizetype i = 0; i < operations.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(fault), qPrintable(operations[i]))
                    << fault << operations[i] << expected[i];
    }
    void faultsEndInFailure()
    {
        QFETCH(QString, fault);
        QFETCH(QString, operation);
        QFETCH(QString, expected);
        const NetworkFaults::Fault f = NetworkFaults::byName(fault);
        NetworkFaults::apply(backend, f, goodBody(operation), certificates);

        QCOMPARE(run(app->mobileApi(), operation), expected);
        // No retry: a request that reached the server went there exactly once.
        QCOMPARE(backend.requests.size(), f.reachesServer() ? 1 : 0);
    }

    // Only the charset of the Content-Type counts: JSON sent under another media type is read.
    void mediaTypeIsNotChecked()
    {
        const NetworkFaults::Fault plain { "JSON as text/plain", FakeBackend::Delivery::Whole, 200, "text/plain", "1" };
        NetworkFaults::apply(backend, plain, {}, certificates);
        QCOMPARE(run(app->mobileApi(), "write"), QStringLiteral("value:1"));
    }

    // The classic case for a client that sends again: the server takes a request on a kept-alive
    // connection and closes it without answering.
    void closedKeptAliveConnectionIsNotSentAgain_data()
    {
        QTest::addColumn<FakeBackend::Delivery>("second");
        QTest::newRow("closed") << FakeBackend::Delivery::ClosedUnanswered;
        QTest::newRow("reset") << FakeBackend::Delivery::ResetUnanswered;
    }
    void closedKeptAliveConnectionIsNotSentAgain()
    {
        QFETCH(FakeBackend::Delivery, second);
        NetworkFaults::apply(
            backend, { "kept alive", FakeBackend::Delivery::KeepAlive, 200, {}, "1" }, "1", certificates);
        const int closed = backend.connectionsClosed;
        QCOMPARE(run(app->mobileApi(), "write"), QStringLiteral("value:1"));
        QCOMPARE(backend.connectionsClosed, closed); // still open for the next request
        backend.answer({ 200, "application/json", "1", {}, second });
        QCOMPARE(run(app->mobileApi(), "write"), QStringLiteral("transport error"));
        QCOMPARE(backend.requests.size(), 2);
    }

    // A same-origin 307 asks for the same POST at another URL. The body cannot be sent a second
    // time, so the write fails there rather than reach the back end twice.
    void sameOriginRedirectOfAWriteIsNotFollowed()
    {
        NetworkFaults::apply(backend, { "redirect", FakeBackend::Delivery::Whole, 200, {}, "1" }, "1", certificates);
        const QByteArray target = backend.baseUrl().toString().toUtf8() + "api/mobil/aracgonder2";
        backend.handle([target](const FakeBackend::Request& r) {
            if (r.target.endsWith("/aracgonder"))
                return FakeBackend::Answer { 307, "application/json", "", { { "Location", target } } };
            return FakeBackend::Answer { 200, "application/json", "1" };
        });
        QCOMPARE(run(app->mobileApi(), "write"), QStringLiteral("transport error"));
        QCOMPARE(backend.requests.size(), 1);
    }

    void requestNobodyWaitsForIsClosed_data()
    {
        QTest::addColumn<QString>("operation");
        for (const QString& operation : operations)
            QTest::newRow(qPrintable(operation)) << operation;
    }
    void requestNobodyWaitsForIsClosed()
    {
        QFETCH(QString, operation);
        NetworkFaults::apply(backend, NetworkFaults::byName("never answers"), goodBody(operation), certificates);
        const int closed = backend.connectionsClosed;

        auto* owner = new QObject;
        start(app->mobileApi()->boundTo(owner), operation);
        QTRY_COMPARE(backend.requests.size(), 1);
        QVERIFY(!app->network()->findChildren<QNetworkReply*>().isEmpty());

        delete owner;
        QTRY_COMPARE(backend.connectionsClosed, closed + 1);
        QTRY_VERIFY(app->network()->findChildren<QNetworkReply*>().isEmpty());
    }

    // A server that takes the request and never answers: the operation fails once no byte came for
    // the transfer time-out, instead of waiting for ever.
    void silentServerTimesOut_data()
    {
        QTest::addColumn<QString>("operation");
        for (const QString& operation : operations)
            QTest::newRow(qPrintable(operation)) << operation;
    }
    void silentServerTimesOut()
    {
        QFETCH(QString, operation);
        NetworkFaults::apply(backend, NetworkFaults::byName("never answers"), goodBody(operation), certificates);
        Settings settings = app->settings();
        settings.transferTimeoutMs = 300;
        MobileApi api(app->network(), settings.apiBaseUrl, app->tls(), settings.transferTimeoutMs);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(run(&api, operation), QStringLiteral("transport error"));
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(backend.requests.size(), 1);
        QTRY_VERIFY(app->network()->findChildren<QNetworkReply*>().isEmpty());
    }

    // The blog's requests go with their owner the same way.
    void blogRequestNobodyWaitsForIsClosed()
    {
        NetworkFaults::apply(backend, NetworkFaults::byName("never answers"), "[]", certificates);
        const int closed = backend.connectionsClosed;

        auto* owner = new QObject;
        const QFuture<QList<PostCategory>> categories = WpApi(app->blogClient()).boundTo(owner).getCategoriesList();
        QTRY_COMPARE(backend.requests.size(), 1);
        QVERIFY(backend.requests[0].target.contains("/wp-json/wp/v2/categories"));

        delete owner;
        QTRY_COMPARE(backend.connectionsClosed, closed + 1);
        QTRY_VERIFY(app->network()->findChildren<QNetworkReply*>().isEmpty());
        QTRY_VERIFY(categories.isCanceled());
    }
};

QTEST_MAIN(TestNetworkFaults)
#include "tst_network_faults.moc"
