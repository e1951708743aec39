#include "app/App.h"
#include "app/MessageBar.h"
#include "network/BlogClient.h"
#include "news/NewsStates.h"
#include "news/PostsListState.h"
#include "news/WpApi.h"
#include "news/post_rows.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/network_faults.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"
#include "wp_fixtures.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WpFixtures;

Q_DECLARE_METATYPE(FakeBackend::Answer)

// The blog client on the wire (real TLS on loopback) and the news states that page through it.
class TestWpApi : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<App> app;
    // Trusted next to the fake back end's own CA, for the certificate faults.
    std::unique_ptr<NetworkFaults::Certificates> certificates;

    template <typename T> static T await(QFuture<T> f)
    {
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }

    WpApi wp() const { return WpApi(app->blogClient()); }

    // A real store file in `dir`, the app's own.
    LocalStore* storeIn(const QTemporaryDir& dir) const
    {
        app->useLocalStore(dir.filePath("store.sqlite"));
        return app->localStore();
    }

    static QList<qint64> ids(RowModelBase* rows)
    {
        QList<qint64> ids;
        for (int i = 0; i < rows->count(); ++i)
            ids.append(rows->get(i)["id"].toLongLong());
        return ids;
    }

    QList<QByteArray> targets() const
    {
        QList<QByteArray> t;
        for (const auto& r : backend->requests)
            t.append(r.target);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        certificates = std::make_unique<NetworkFaults::Certificates>();
        QVERIFY(certificates->ok());
    }
    void init()
    {
        app.reset();
        backend = std::make_unique<FakeBackend>();
        Settings s = backend->settings();
        s.webHost = backend->baseUrl();
        s.extraCaFile = certificates->trustFile();
        app = std::make_unique<App>(s, QString());
    }
    void cleanup()
    {
        Utils::clearCurrentUser();
        app.reset();
        backend.reset();
    }

    void addresses_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("target");
        // clang-format off
        QTest::newRow("all, first page") << 0 << 1 << QByteArray("/blog/wp-json/wp/v2/posts?_embed&page=1");
        QTest::newRow("category 94, page 3") << 94 << 3 << QByteArray("/blog/wp-json/wp/v2/posts?_embed&page=3&categories=94");
        QTest::newRow("all, page 12") << 0 << 12 << QByteArray("/blog/wp-json/wp/v2/posts?_embed&page=12");
        // clang-format on
    }
    void addresses()
    {
        QFETCH(int, category);
        QFETCH(int, page);
        QFETCH(QByteArray, target);
        backend->answer(jsonAnswer("[]"));
        QCOMPARE(await(wp().getPostsList(category, page)).size(), 0);
        QCOMPARE(targets(), QList<QByteArray> { target });
        const auto& r = backend->requests.constFirst();
        QCOMPARE(r.method, QByteArray("GET"));
        QVERIFY(r.body.isEmpty());
        for (const char* ours : { "Content-Type", "Authorization", "Cookie", "token", "user_id" })
            QVERIFY2(!r.hasHeader(ours), ours);
    }

    void categoriesAddress()
    {
        backend->answer(jsonAnswer(
            "[{\"id\":7,\"count\":20,\"name\":\"Akaryakıt\"},{\"id\":94,\"count\":10,\"name\":\"Öne Çıkanlar\"}]"));
        QCOMPARE(await(wp().getCategoriesList()), (QList<PostCategory> { { "Akaryakıt", 7 }, { "Öne Çıkanlar", 94 } }));
        QCOMPARE(targets(),
            QList<QByteArray> { "/blog/wp-json/wp/v2/categories?orderby=count&order=desc&per_page=15&page=1" });
        QVERIFY(!backend->requests[0].hasHeader("Content-Type"));
    }

    // Whatever goes wrong is an empty answer, never a failure.
    void failuresAreEmptyAnswers_data()
    {
        QTest::addColumn<FakeBackend::Answer>("answer");
        // clang-format off
        QTest::newRow("400 past the last page") << jsonAnswer(pastTheLastPage, 400);
        QTest::newRow("500 with an HTML page") << FakeBackend::Answer { 500, "text/html", "<h1>Hata</h1>", {} };
        QTest::newRow("200 with an object") << jsonAnswer("{\"posts\":[]}");
        QTest::newRow("200, not JSON") << jsonAnswer("[{\"id\":1,");
        QTest::newRow("cross-origin redirect") << FakeBackend::Answer { 307, "", "", { { "Location", "https://example.org/blog/wp-json/wp/v2/posts" } } };
        // clang-format on
    }
    void failuresAreEmptyAnswers()
    {
        QFETCH(FakeBackend::Answer, answer);
        backend->answer(answer);
        QCOMPARE(await(wp().getPostsList(0)).size(), 0);
        QCOMPARE(await(wp().getCategoriesList()).size(), 0);
        QCOMPARE(backend->requests.size(), 2); // the redirect was not followed
    }

    void noServerIsAnEmptyAnswer()
    {
        const QUrl gone = backend->baseUrl();
        backend.reset();
        BlogClient client(app->network(), gone, app->tls());
        QCOMPARE(await(WpApi(&client).getPostsList(0)).size(), 0);
        QVERIFY(!await(WpApi(&client).fetchPosts(0, 1)).answered);
    }

    // A screen must tell a blog it could not reach from one that had nothing (past the last page):
    // every network fault, and the server's own failure, is "not answered"; an answer that holds
    // nothing usable is answered.
    void answeredOrNot_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("answered");
        // clang-format off
        const QList<std::pair<QString, bool>> table {
            { "truncated body", false },
            { "reset mid-body", false },
            { "slow drip, then close", false },
            { "closed unanswered", false },
            { "reset unanswered", false },
            { "502 HTML page", false },
            { "200 empty body", true },
            { "200 wrong Content-Type", true },
            { "certificate for another host", false },
            { "expired certificate", false },
        };
        // clang-format on
        QCOMPARE(table.size(), NetworkFaults::all().size());
        for (const auto& [fault, answered] : table)
            QTest::newRow(qPrintable(fault)) << fault << answered;
    }
    void answeredOrNot()
    {
        QFETCH(QString, fault);
        QFETCH(bool, answered);
        NetworkFaults::apply(*backend, NetworkFaults::byName(fault), page({ PostFixture {} }), *certificates);

        const WpPage<PostEntity> posts = await(wp().fetchPosts(0, 1));
        QCOMPARE(posts.answered, answered);
        QVERIFY(posts.records.isEmpty());
        QCOMPARE(await(wp().getPostsList(0)).size(), 0); // the list operation still never fails
    }

    void pastTheLastPageIsAnswered()
    {
        backend->answer(jsonAnswer(pastTheLastPage, 400));
        const WpPage<PostEntity> posts = await(wp().fetchPosts(0, 9));
        QVERIFY(posts.answered);
        QVERIFY(posts.records.isEmpty());
        QVERIFY(await(wp().fetchCategories()).answered);
    }

    // A blog that takes the request and never says a word: the request ends after the transfer
    // time-out, 30 s unless set shorter, for bound clients as for the app's own.
    void silentServerTimesOut()
    {
        backend->answer(FakeBackend::Answer { 200, "application/json", "[]", {}, FakeBackend::Delivery::Never });
        QObject owner;
        WpApi bound = wp().boundTo(&owner);
        const QFuture<QList<PostCategory>> waiting = bound.getCategoriesList();
        QTRY_COMPARE(backend->requests.size(), 1);
        const auto replies = app->network()->findChildren<QNetworkReply*>();
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0]->request().transferTimeout(), 30000);

        app->blogClient()->setTransferTimeout(std::chrono::milliseconds(300));
        const WpPage<PostEntity> posts = await(wp().boundTo(&owner).fetchPosts(0, 1)); // or await gives up
        QVERIFY(!posts.answered);
        QVERIFY(!waiting.isFinished()); // the first one still waits its 30 s
    }

    void untrustedCertificateIsAnEmptyAnswer()
    {
        backend->answer(jsonAnswer(page({ PostFixture {} })));
        BlogClient client(app->network(), backend->baseUrl(), std::make_shared<const TlsConfig>(QString()));
        QCOMPARE(await(WpApi(&client).getPostsList(0)).size(), 0);
    }

    void aBadPostEndsThePage()
    {
        QByteArray body = page({ PostFixture { 1 }, PostFixture { 2 }, PostFixture { 3 } });
        body.replace("\"id\":2", "\"id\":\"2\"");
        backend->answer(jsonAnswer(body));
        const QList<PostEntity> posts = await(wp().getPostsList(0));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].id, std::optional<qint64>(1));
    }

    // getData: one request at a time, the page grows with every request (empty answers too),
    // there is no end, and answers after the list is gone are dropped.
    void postsListPaging()
    {
        backend->answer(jsonAnswer(page({ PostFixture { 1 }, PostFixture { 2 } })));
        backend->hold();
        auto* list = new PostsListState(app->services(), 7, this);
        QCOMPARE(list->page(), 1);
        QVERIFY(list->isLoading());
        QTRY_COMPARE(backend->requests.size(), 1);
        list->getData(); // arrives at the bottom while the page loads
        list->getData();
        QCOMPARE(list->page(), 1);

        backend->release();
        QTRY_VERIFY(!list->isLoading());
        QCOMPARE(list->posts()->rowCount(), 2);

        backend->answer(jsonAnswer(pastTheLastPage, 400));
        list->getData();
        QTRY_VERIFY(!list->isLoading());
        list->getData();
        QTRY_VERIFY(!list->isLoading());
        QCOMPARE(list->page(), 3);
        QCOMPARE(list->posts()->rowCount(), 2);

        backend->answer(jsonAnswer(page({ PostFixture { 3 } })));
        list->getData();
        QTRY_VERIFY(!list->isLoading());
        QCOMPARE(list->posts()->rowCount(), 3);
        QCOMPARE(list->posts()->get(2)["id"].toLongLong(), 3);
        QCOMPARE(targets(),
            (QList<QByteArray> { "/blog/wp-json/wp/v2/posts?_embed&page=1&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=2&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=3&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=4&categories=7" }));

        // Gone before its answer: the answer is dropped without touching the list.
        backend->hold();
        list->getData();
        QTRY_COMPARE(backend->requests.size(), 5);
        delete list;
        backend->release();
        // A later answer comes after the dropped one.
        QCOMPARE(await(wp().getPostsList(7, 5)).size(), 1);
    }

    void featuredStripAndCategoriesAskOnce()
    {
        backend->handle([](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer("[{\"id\":12,\"count\":8,\"name\":\"Çevre ve Trafik\"}]");
            return jsonAnswer(page({ PostFixture { 5, "Öne çıkan" } }));
        });
        FeaturedCategoryListState strip(app->services(), nullptr);
        CategoriesTabState categories(app->services(), nullptr);
        QVERIFY(strip.isLoading() && categories.isLoading());
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading());
        QCOMPARE(strip.posts()->count(), 1);
        QCOMPARE(strip.posts()->get(0)["title"].toString(), QStringLiteral("Öne çıkan"));
        // A row's roles are what a view reads of the post, nothing less.
        QCOMPARE(strip.posts()->get(0), PostEntity::fromJson(post(PostFixture { 5, "Öne çıkan" })).toVariant());
        QCOMPARE(categories.categories()->count(), 1);
        QCOMPARE(categories.categories()->get(0),
            (QVariantMap { { "name", "Çevre ve Trafik" }, { "categoryId", 12 }, { "initial", "Ç" } }));
        QCOMPARE(NewsRows::initial(QString()), QString());
        QCOMPARE(NewsRows::initial(QStringLiteral("\U0001F68C Servis")), QStringLiteral("\U0001F68C"));
        QCOMPARE(backend->requests.size(), 2);
        QVERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=1&categories=94"));
    }

    // An answer with nothing in it is not a failure: no message, no red card.
    void emptyAnswersAreNoFailure()
    {
        backend->answer(jsonAnswer(pastTheLastPage, 400));
        QSignalSpy messages(app->messageBar(), &MessageBar::shown);
        FeaturedCategoryListState strip(app->services(), nullptr);
        CategoriesTabState categories(app->services(), nullptr);
        PostsListState list(app->services(), 55, nullptr);
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading() && !list.isLoading());
        QVERIFY(strip.posts()->count() == 0 && categories.categories()->count() == 0);
        QVERIFY(strip.empty() && list.empty());
        QVERIFY(!strip.failed() && !categories.failed() && !list.failed());
        QCOMPARE(messages.size(), 0);
    }

    // A blog that cannot be reached: the waiting ends everywhere, one message for the three
    // requests of the news page, and retrying once it is back fills the lists.
    void unreachableBlogThenRetry()
    {
        backend->answer(FakeBackend::Answer { 200, {}, {}, {}, FakeBackend::Delivery::ResetUnanswered });
        QSignalSpy messages(app->messageBar(), &MessageBar::shown);
        FeaturedCategoryListState strip(app->services(), nullptr);
        CategoriesTabState categories(app->services(), nullptr);
        PostsListState list(app->services(), 0, nullptr);
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading() && !list.isLoading());
        QVERIFY(strip.failed() && categories.failed() && list.failed());
        QVERIFY(!strip.empty() && !list.empty());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), QStringLiteral("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
        QCOMPARE(list.page(), 0); // the page never had is asked for again

        backend->handle([](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer("[{\"id\":12,\"count\":8,\"name\":\"Çevre ve Trafik\"}]");
            return jsonAnswer(page({ PostFixture { 5 }, PostFixture { 6 } }));
        });
        const qsizetype askedBefore = targets().size();
        strip.retry();
        categories.retry();
        list.getData();
        QVERIFY(strip.isLoading() && !strip.failed());
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading() && !list.isLoading());
        QVERIFY(!strip.failed() && !categories.failed() && !list.failed());
        QCOMPARE(strip.posts()->count(), 2);
        QCOMPARE(categories.categories()->count(), 1);
        QCOMPARE(list.posts()->rowCount(), 2);
        QCOMPARE(list.page(), 1);
        // The three requests of the retry reach the blog in any order.
        QVERIFY(targets().mid(askedBefore).contains("/blog/wp-json/wp/v2/posts?_embed&page=1"));
        strip.retry(); // nothing failed: nothing to ask again
        QCOMPARE(strip.posts()->count(), 2);
        QVERIFY(!strip.isLoading());
    }

    // A later page that cannot be had keeps the rows shown and is asked for again.
    void laterPageFailureKeepsRows()
    {
        backend->answer(jsonAnswer(page({ PostFixture { 1 }, PostFixture { 2 } })));
        QSignalSpy messages(app->messageBar(), &MessageBar::shown);
        PostsListState list(app->services(), 7, nullptr);
        QTRY_VERIFY(!list.isLoading());
        backend->answer(FakeBackend::Answer { 502, "text/html", "<h1>502 Bad Gateway</h1>", {} });
        list.getData();
        QTRY_VERIFY(!list.isLoading());
        QCOMPARE(list.posts()->rowCount(), 2);
        QVERIFY(!list.failed() && !list.empty());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(list.page(), 1);

        backend->answer(jsonAnswer(page({ PostFixture { 3 } })));
        list.getData();
        QTRY_VERIFY(!list.isLoading());
        QCOMPARE(list.posts()->rowCount(), 3);
        QCOMPARE(targets().mid(1),
            (QList<QByteArray> { "/blog/wp-json/wp/v2/posts?_embed&page=2&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=2&categories=7" }));
    }

    // The raw first pages and categories that decode whole are kept under the signed-in user, the
    // route's path and its query; later pages, answers that do not decode whole and requests made
    // while nobody is signed in are not. The user is never sent to the blog.
    void firstPagesKeptPerUser()
    {
        QTemporaryDir dir;
        LocalStore* store = storeIn(dir);
        const QByteArray posts = page({ PostFixture { 1 }, PostFixture { 2 } });
        const QByteArray categories = "[{\"id\":12,\"count\":8,\"name\":\"Çevre ve Trafik\"}]";
        QByteArray badSecond = page({ PostFixture { 5 }, PostFixture { 6 } });
        badSecond.replace("\"id\":6", "\"id\":\"6\"");
        backend->handle([&](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer(categories);
            if (r.target.contains("categories=5"))
                return jsonAnswer(badSecond);
            if (r.target.contains("categories=6"))
                return FakeBackend::Answer { 500, "application/json", "[]", {} };
            return jsonAnswer(posts);
        });
        Utils::_parent = Parent { "41", "Mehmet", "Yılmaz", "secret-token-4711" };
        QObject owner;
        WpApi kept
            = wp().boundTo(&owner).keepingFirstPagesIn(store, [] { return Utils::_parent.userId.value_or(QString()); });
        const WpPage<PostEntity> fresh = await(kept.fetchPosts(7, 1));
        QCOMPARE(fresh.records.size(), 2);
        QCOMPARE(await(kept.fetchPosts(7, 2)).records.size(), 2);
        QCOMPARE(await(kept.fetchPosts(5, 1)).records.size(), 1); // shown up to the bad post, not kept
        QVERIFY(!await(kept.fetchPosts(6, 1)).answered);
        QCOMPARE(await(kept.fetchCategories()).records.size(), 1);
        Utils::clearCurrentUser();
        QCOMPARE(await(kept.fetchPosts(9, 1)).records.size(), 2);
        QCoreApplication::sendPostedEvents(); // the answers go to the store from the interface thread
        store->settled().waitForFinished();

        const auto stored = [&](const char* endpoint, const char* request) {
            return await(store->lastAnswer(AnswerKey { "41", endpoint, request }));
        };
        const std::optional<StoredAnswer> first = stored("posts", "_embed&page=1&categories=7");
        QVERIFY(first);
        QCOMPARE(first->body, posts);
        QCOMPARE(first->contentType, QByteArray("application/json; charset=UTF-8"));
        QVERIFY(stored("categories", "orderby=count&order=desc&per_page=15&page=1"));
        QVERIFY(!stored("posts", "_embed&page=2&categories=7"));
        QVERIFY(!stored("posts", "_embed&page=1&categories=5"));
        QVERIFY(!stored("posts", "_embed&page=1&categories=6"));

        // Read back through the decoder of fresh answers, for this user only.
        Utils::_parent = Parent { "41", "Mehmet", "Yılmaz", "secret-token-4711" };
        const auto keptPosts = await(kept.keptPosts(7));
        QVERIFY(keptPosts);
        QCOMPARE(keptPosts->records, fresh.records);
        QVERIFY(qAbs(keptPosts->receivedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QCOMPARE(await(kept.keptCategories())->records, (QList<PostCategory> { { "Çevre ve Trafik", 12 } }));
        QVERIFY(!await(kept.keptPosts(9))); // asked while nobody was signed in
        QVERIFY(!await(kept.keptPosts(0)));
        Utils::_parent = Parent { "42", "Ayşe", "Çelik", "other-token" };
        QVERIFY(!await(kept.keptPosts(7)));
        QVERIFY(!await(kept.keptCategories()));
        // The plain interface keeps and reads nothing.
        Utils::_parent = Parent { "41", "Mehmet", "Yılmaz", "secret-token-4711" };
        QVERIFY(!await(wp().keptPosts(7)));

        for (const FakeBackend::Request& r : backend->requests) {
            QVERIFY2(!r.target.contains("41") && !r.target.contains("token"), r.target.constData());
            for (const auto& [name, value] : r.headers)
                QVERIFY2(!value.contains("secret-token") && !value.contains("Mehmet"), name.constData());
        }
        store->settled().waitForFinished();
        const QByteArray bytes = ScannedStore::bytesIn(dir.path());
        QVERIFY(bytes.contains("Çevre ve Trafik"));
        QVERIFY(!bytes.contains("secret-token-4711"));

        // Signing out forgets them with the user's other rows.
        store->forgetUser("41").waitForFinished();
        QVERIFY(!await(kept.keptPosts(7)));
        QVERIFY(!await(kept.keptCategories()));
    }

    // What the blog last answered stands in while the lists load; the blog's answer replaces it,
    // an empty one too.
    void keptFirstPagesStandIn()
    {
        QTemporaryDir dir;
        LocalStore* store = storeIn(dir);
        Utils::_parent = Parent { "41", "Ali", "Kaya", "tok" };
        backend->handle([](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer("[{\"id\":12,\"count\":8,\"name\":\"Çevre ve Trafik\"}]");
            return jsonAnswer(page({ PostFixture { 1 }, PostFixture { 2 } }));
        });
        {
            FeaturedCategoryListState strip(app->services(), nullptr);
            CategoriesTabState categories(app->services(), nullptr);
            PostsListState list(app->services(), 7, nullptr);
            QTRY_VERIFY(!strip.isLoading() && !categories.isLoading() && !list.isLoading());
            QVERIFY(!strip.kept()->shown() && !categories.kept()->shown() && !list.kept()->shown());
        }
        store->settled().waitForFinished();

        backend->handle([](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer(
                    "[{\"id\":3,\"count\":1,\"name\":\"İhaleler\"},{\"id\":4,\"count\":1,\"name\":\"Mevzuat\"}]");
            return jsonAnswer(pastTheLastPage, 400);
        });
        backend->hold();
        QSignalSpy messages(app->messageBar(), &MessageBar::shown);
        FeaturedCategoryListState strip(app->services(), nullptr);
        CategoriesTabState categories(app->services(), nullptr);
        PostsListState list(app->services(), 7, nullptr);
        QTRY_VERIFY(strip.kept()->shown() && categories.kept()->shown() && list.kept()->shown());
        QVERIFY(strip.isLoading() && categories.isLoading() && list.isLoading());
        QCOMPARE(ids(strip.posts()), (QList<qint64> { 1, 2 }));
        QCOMPARE(ids(list.posts()), (QList<qint64> { 1, 2 }));
        QCOMPARE(categories.categories()->count(), 1);
        QVERIFY(list.kept()->text().startsWith(QStringLiteral("Son güncelleme: ")));
        QVERIFY(!strip.empty() && !list.empty() && !list.failed());

        backend->release();
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading() && !list.isLoading());
        QVERIFY(!strip.kept()->shown() && !categories.kept()->shown() && !list.kept()->shown());
        QCOMPARE(list.posts()->count(), 0);
        QVERIFY(list.empty() && strip.empty());
        QCOMPARE(list.page(), 1);
        QCOMPARE(categories.categories()->get(1)["name"].toString(), QStringLiteral("Mevzuat"));
        QCOMPARE(categories.categories()->count(), 2);
        QCOMPARE(messages.size(), 0);
        store->settled().waitForFinished();

        // Blog down: the kept rows stay offline; retry() asks again, and once it is back the
        // blog's rows replace them.
        backend->answer(FakeBackend::Answer { 200, {}, {}, {}, FakeBackend::Delivery::ResetUnanswered });
        FeaturedCategoryListState offlineStrip(app->services(), nullptr);
        CategoriesTabState offlineCategories(app->services(), nullptr);
        QTRY_VERIFY(offlineStrip.kept()->offline() && offlineCategories.kept()->offline());
        QVERIFY(!offlineStrip.failed() && !offlineCategories.failed() && !offlineStrip.empty());
        QCOMPARE(ids(offlineStrip.posts()), (QList<qint64> { 1, 2 }));
        QCOMPARE(offlineCategories.categories()->count(), 2); // the last answer kept
        QCOMPARE(messages.size(), 1);
        backend->handle([](const FakeBackend::Request& r) {
            if (r.target.contains("categories?"))
                return jsonAnswer("[{\"id\":5,\"count\":1,\"name\":\"Duyurular\"}]");
            return jsonAnswer(page({ PostFixture { 8 } }));
        });
        offlineStrip.retry();
        offlineCategories.retry();
        QVERIFY(offlineStrip.isLoading() && offlineStrip.kept()->shown() && !offlineStrip.kept()->offline());
        QTRY_VERIFY(!offlineStrip.isLoading() && !offlineCategories.isLoading());
        QVERIFY(!offlineStrip.kept()->shown() && !offlineCategories.kept()->shown());
        QCOMPARE(ids(offlineStrip.posts()), (QList<qint64> { 8 }));
        QCOMPARE(offlineCategories.categories()->get(0)["categoryId"].toInt(), 5);
        QCOMPARE(offlineCategories.categories()->count(), 1);
    }

    // A first page that cannot be had leaves the kept rows offline, not the red card. They stand
    // for the first page: the bottom of the list asks for it again rather than for page 2, and the
    // blog's page replaces them; only then do later pages follow.
    void keptRowsOfflineThenPaging()
    {
        QTemporaryDir dir;
        LocalStore* store = storeIn(dir);
        Utils::_parent = Parent { "41", "Ali", "Kaya", "tok" };
        backend->answer(jsonAnswer(page({ PostFixture { 1 }, PostFixture { 2 } })));
        {
            PostsListState first(app->services(), 7, nullptr);
            QTRY_VERIFY(!first.isLoading());
        }
        store->settled().waitForFinished();

        backend->answer(FakeBackend::Answer { 502, "text/html", "<h1>502 Bad Gateway</h1>", {} });
        QSignalSpy messages(app->messageBar(), &MessageBar::shown);
        PostsListState list(app->services(), 7, nullptr);
        QTRY_VERIFY(!list.isLoading() && list.kept()->offline());
        QCOMPARE(ids(list.posts()), (QList<qint64> { 1, 2 }));
        QVERIFY(!list.failed() && !list.empty());
        QCOMPARE(list.page(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY(list.kept()->text().startsWith(QStringLiteral("Çevrimdışı: ")));

        list.getData(); // the bottom of the list, still offline
        QVERIFY(list.isLoading() && list.kept()->shown() && !list.kept()->offline());
        QTRY_VERIFY(!list.isLoading());
        QVERIFY(list.kept()->offline() && !list.failed());
        QCOMPARE(ids(list.posts()), (QList<qint64> { 1, 2 }));

        backend->answer(jsonAnswer(page({ PostFixture { 2 }, PostFixture { 3 }, PostFixture { 4 } })));
        list.getData();
        QTRY_VERIFY(!list.isLoading());
        QVERIFY(!list.kept()->shown());
        QCOMPARE(ids(list.posts()), (QList<qint64> { 2, 3, 4 }));
        QCOMPARE(list.page(), 1);
        backend->answer(jsonAnswer(page({ PostFixture { 5 } })));
        list.getData();
        QTRY_VERIFY(!list.isLoading());
        QCOMPARE(ids(list.posts()), (QList<qint64> { 2, 3, 4, 5 }));
        QCOMPARE(targets().mid(1),
            (QList<QByteArray> { "/blog/wp-json/wp/v2/posts?_embed&page=1&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=1&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=1&categories=7",
                "/blog/wp-json/wp/v2/posts?_embed&page=2&categories=7" }));
    }
};

QTEST_MAIN(TestWpApi)
#include "tst_wp_api.moc"
