/*
 * Starts the local back end with a control port, reads that port's URL from the server's first
 * output line, signs the demo user in once and then drives the app's own services against the API
 * port. The cases switch the server offline and online with POSTs to the control port, checking
 * raw TLS sockets, service futures and the new-vehicle form; one moves a tender's date and checks
 * the tenders list and the agenda; a data-driven case checks the status codes the control port
 * refuses with. The server process, both URLs, the app and the store are set up once in
 * initTestCase and shared by all cases. After each case, cleanup puts the server back online and
 * checks the store.
 */
#include "accounts/AuthService.h"
#include "agenda/AjandamService.h"
#include "app/App.h"
#include "session/Utils.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"
#include "tenders/IhalelerService.h"
#include "vehicles/ChildrenService.h"
#include "vehicles/NewCarDialogBoxState.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslSocket>
#include <QtTest>

#include <memory>

// The local back end's control port against the app's own services: taken offline the API port
// refuses connections (and drops the open ones), back online it answers on the same port, and a
// tender moved to another date shows that date in the next tenders list and agenda.
class TestDevserverControl : public QObject {
    Q_OBJECT

    QProcess server;
    QUrl base;
    QUrl control;
    std::unique_ptr<App> app;
    std::unique_ptr<ScannedStore> store; // every list answer is kept, as in the app
    QNetworkAccessManager controlClient;

    // Status 0 with an empty body means the reply did not finish within the wait.
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    // Resolves `path` against the control URL; an empty `type` sends no Content-Type header at
    // all.
    Answer post(const QString& path, const QByteArray& body = {}, const QByteArray& type = "application/json")
    {
        QNetworkRequest request(control.resolved(QUrl(path)));
        if (!type.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        // The unique_ptr deletes the reply when post returns, whether or not it finished.
        std::unique_ptr<QNetworkReply> reply(controlClient.post(request, body));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
            return {};
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
    }

    // True only if the future finished within 10 seconds; callers wait before calling failed so
    // that result() does not block.
    template <typename T> static bool wait(const QFuture<T>& f)
    {
        return QTest::qWaitFor([&] { return f.isFinished(); }, 10000);
    }
    // result() rethrows the exception the future holds, so any exception counts as a failure.
    template <typename T> static bool failed(const QFuture<T>& f)
    {
        try {
            f.result();
        } catch (...) {
            return true;
        }
        return false;
    }

    // A TLS session with the API port; the handshake's outcome, or the socket's error.
    std::unique_ptr<QSslSocket> connectTls() const
    {
        auto socket = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The CA list is replaced by the certificates in the test CA file, so the handshake checks
        // the server's certificate against that CA.
        tls.setCaCertificates(QSslCertificate::fromPath(FakeBackend::caFile()));
        socket->setSslConfiguration(tls);
        socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(base.port()));
        // The handshake's outcome is not returned; callers read isEncrypted() or error() on the
        // returned socket.
        socket->waitForEncrypted(5000);
        return socket;
    }

    QList<Ajandam> agenda()
    {
        const auto f = AjandamService(app->mobileApi()).fetchAjandamList(Utils::_parent.userId, Utils::_parent.token);
        // A timeout or a failure also gives an empty list, so callers assert that the list is not
        // empty.
        return wait(f) && !failed(f) ? f.result() : QList<Ajandam> {};
    }

    QList<Araclarim> vehicles()
    {
        const auto f
            = ChildrenService(app->mobileApi()).fetchAraclarimList(Utils::_parent.userId, Utils::_parent.token);
        return wait(f) && !failed(f) ? f.result() : QList<Araclarim> {};
    }

    // Returns the first entry whose title matches, or nullopt if there is none.
    static std::optional<Ajandam> entry(const QList<Ajandam>& entries, const QString& title)
    {
        for (const Ajandam& a : entries)
            if (a.title == title)
                return a;
        return std::nullopt;
    }

    static QString queryDate(const QDate& d)
    {
        // Unpadded numbers: the fifth of January comes out as year-1-5, the form the tender query
        // is built with here.
        return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Port 0 leaves the server to choose the control port, which it then announces on the line
        // read below.
        base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER), { "--control-port", "0" });
        QVERIFY(base.isValid());
        // The announcement may arrive after the API port is up, so the test waits for a whole
        // line.
        QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 10000));
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        QVERIFY2(line.startsWith("control on http://127.0.0.1:"), qPrintable(line));
        control = QUrl(line.section(QLatin1Char(' '), 2));

        Settings s = Settings::compiledIn();
        s.apiBaseUrl = base;
        s.extraCaFile = FakeBackend::caFile();
        app = std::make_unique<App>(s, QString());
        store = std::make_unique<ScannedStore>(*app);
        // The demo password is handed to the store, so that secretsFound can flag it if it ever
        // appears in kept answers.
        store->remember(QStringLiteral("demo1234"));
        auto login = AuthService(app->mobileApi()).login(LoginRequestModel { "demo", "demo1234" });
        QVERIFY(wait(login));
        // The services read the signed-in user from this global, so every later fetch uses this id
        // and token.
        Utils::_parent = login.result().user;
        QVERIFY(Utils::_parent.token);
    }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    void cleanup()
    {
        // The status is ignored; going online while already online still answers 200, as the first
        // case checks.
        post("/control/online"); // a failed case leaves no other offline
        // Nothing secret reached the store after any flow.
        QVERIFY2(store->secretsFound().isEmpty(), qPrintable(store->secretsFound().join(", ")));
    }

    void offlineRefusesThenOnlineAnswersOnTheSamePort()
    {
        // Opened before going offline, so the case can check that open connections are dropped and
        // not only new ones.
        const auto open = connectTls();
        QVERIFY(open->isEncrypted());
        QVERIFY(!agenda().isEmpty()); // the app's connection to the server is up and kept alive

        QCOMPARE(post("/control/offline").status, 200);
        // The server drops the socket asynchronously, so the state is polled until it is
        // unconnected.
        QTRY_COMPARE(open->state(), QAbstractSocket::UnconnectedState);
        const auto refused = connectTls();
        QCOMPARE(refused->error(), QAbstractSocket::ConnectionRefusedError);
        const auto offline
            = AjandamService(app->mobileApi()).fetchAjandamList(Utils::_parent.userId, Utils::_parent.token);
        QVERIFY(wait(offline));
        QVERIFY(failed(offline));

        QCOMPARE(post("/control/online").status, 200);
        QVERIFY(connectTls()->isEncrypted());
        QVERIFY(!agenda().isEmpty());
        QCOMPARE(post("/control/online").status, 200); // already online: nothing changes
    }

    // A write without a connection fails as ever: the form keeps what was typed, and nothing of it
    // is kept in the store or queued to be sent later.
    void writeOfflineKeepsTheForm()
    {
        // The form is built while offline, so its save request is the one that fails.
        QCOMPARE(post("/control/offline").status, 200);
        NewCarDialogBoxState add(app->services(), nullptr);
        add.setModel(QStringLiteral("Sprinter 516"));
        add.setPlaka(QStringLiteral("06 KLV 902"));
        add.setAciklama(QStringLiteral("Yedek araç"));
        add.datePicked("M", QDate(2027, 4, 1));
        add.save();
        // The form clears `saving` after the failed request; `done` staying false and the caption
        // still reading "Ekle" show that nothing was added.
        QTRY_VERIFY_WITH_TIMEOUT(!add.property("saving").toBool(), 10000);
        QVERIFY(!add.property("done").toBool());
        QCOMPARE(add.property("buttonCaption").toString(), QStringLiteral("Ekle"));
        QCOMPARE(add.model(), QStringLiteral("Sprinter 516"));
        QCOMPARE(add.plaka(), QStringLiteral("06 KLV 902"));
        QCOMPARE(add.aciklama(), QStringLiteral("Yedek araç"));
        // The date picked under "M" is still shown in ISO form after the failed save.
        QCOMPARE(add.property("muayeneCaption").toString(), QStringLiteral("2027-04-01"));

        QCOMPARE(post("/control/online").status, 200);
        const QList<Araclarim> listed = vehicles();
        QVERIFY(!listed.isEmpty());
        QVERIFY(std::none_of(listed.begin(), listed.end(),
            [](const Araclarim& a) { return a.aPlaka == QStringLiteral("06 KLV 902"); }));
        QVERIFY(!store->holds("06 KLV 902"));
    }

    // A tender tracked from the list, then moved with a new description: both places show it.
    // A seeded agenda entry whose tender is not in the list moves with a day alone, at its own time.
    void tenderDateChangeShowsInListAndAgenda()
    {
        const QDate today = QDate::currentDate();
        // Province "35" is the code the tenders screen sends for İzmir; the range runs from today
        // to a month ahead.
        IhalePost query { queryDate(today), queryDate(today.addMonths(1)), QStringLiteral("35") };
        auto listed = IhalelerService(app->mobileApi()).fetchIhaleList(query);
        QVERIFY(wait(listed));
        QVERIFY(!listed.result().isEmpty());
        const IhaleResponse tender = listed.result().first();
        auto added = AjandamService(app->mobileApi())
                         .ajandaadd(tender.name, tender.no, tender.tar, tender.aciklama, tender.link);
        QVERIFY(wait(added));
        // The add endpoint answers with the JSON number 1 when it succeeds.
        QCOMPARE(added.result(), boost::json::value(1));

        // 45 days ahead at 14:15, outside the first one-month query but inside the 60-day one
        // below.
        const QString moved = today.addDays(45).toString("yyyy-MM-dd") + " 14:15";
        // The tender number is the key the control port looks up; the agenda lists the tracked
        // entry under that same number as its title.
        const QByteArray body = "{\"id\":\"" + tender.no->toUtf8() + "\",\"date\":\"" + moved.toUtf8()
            + "\",\"description\":\"Teklifler 14:15'e kadar alınacaktır.\"}";
        QCOMPARE(post("/control/tender-date", body).status, 200);

        query.bit = queryDate(today.addDays(60));
        listed = IhalelerService(app->mobileApi()).fetchIhaleList(query);
        QVERIFY(wait(listed));
        const auto rows = listed.result();
        const auto row
            = std::find_if(rows.begin(), rows.end(), [&](const IhaleResponse& r) { return r.no == tender.no; });
        QVERIFY(row != rows.end());
        QCOMPARE(row->tar, std::optional(moved));
        QCOMPARE(row->aciklama, std::optional<QString>("Teklifler 14:15'e kadar alınacaktır."));
        // The ISO date strings have a fixed width, so comparing them as text orders them by date.
        QVERIFY(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return *a.tar < *b.tar; }));

        const auto tracked = entry(agenda(), *tender.no);
        QVERIFY(tracked);
        // The agenda's start gains seconds (14:15 becomes 14:15:00), while its end keeps the text
        // that was sent.
        QCOMPARE(tracked->start, std::optional(moved + ":00"));
        QCOMPARE(tracked->end, std::optional(moved));
        QCOMPARE(tracked->aciklama, std::optional<QString>("Teklifler 14:15'e kadar alınacaktır."));

        const auto seeded = entry(agenda(), "2026/418233");
        QVERIFY(seeded && seeded->start);
        // A date without a time: the entry keeps its own time of day, so after the move its start
        // is the new date followed by the old start's characters from index 11 onward.
        QCOMPARE(post("/control/tender-date", R"({"id":"2026/418233","date":"2027-01-19"})").status, 200);
        const auto reseeded = entry(agenda(), "2026/418233");
        QVERIFY(reseeded);
        QCOMPARE(reseeded->start, std::optional("2027-01-19 " + seeded->start->mid(11)));
        QCOMPARE(reseeded->aciklama, seeded->aciklama);
    }

    void controlRefusesWhatItCannotDo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("status");
        // clang-format off
        QTest::newRow("unknown tender") << "/control/tender-date" << QByteArray(R"({"id":"1999/1","date":"2027-01-19"})") << QByteArray("application/json") << 404;
        QTest::newRow("not a date") << "/control/tender-date" << QByteArray(R"({"id":"2026/418233","date":"19.01.2027"})") << QByteArray("application/json") << 400;
        QTest::newRow("no id") << "/control/tender-date" << QByteArray(R"({"date":"2027-01-19"})") << QByteArray("application/json") << 400;
        QTest::newRow("not JSON") << "/control/tender-date" << QByteArray("id=1") << QByteArray("application/json") << 400;
        // A text/plain body is refused with 415 even on a known path, so only JSON requests can
        // change the server's state.
        QTest::newRow("a form a web page can send") << "/control/offline" << QByteArray("{}") << QByteArray("text/plain") << 415;
        // clang-format on
    }
    void controlRefusesWhatItCannotDo()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(int, status);
        QCOMPARE(post(path, body, type).status, status);
        // Each refused request leaves the API port online and answering TLS.
        QVERIFY(connectTls()->isEncrypted()); // still online
    }
};

QTEST_MAIN(TestDevserverControl)
#include "tst_devserver_control.moc"
