#include "app/App.h"
#include "news/NewsStates.h"
#include "news/PostsListState.h"
#include "news/WpApi.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "wp_fixtures.h"

#include <QTest>

using namespace WpFixtures;

Q_DECLARE_METATYPE(FakeBackend::Answer)

// The blog client on the wire (real TLS on loopback) and the news states that page through it.
class TestWpApi : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<App> app;

    template <typename T> static T await(QFuture<T> f)
    {
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }

    QList<QByteArray> targets() const
    {
        QList<QByteArray> t;
        for (const auto& r : backend->requests)
            t.append(r.target);
        return t;
    }

private Q_SLOTS:
    void init()
    {
        app.reset();
        backend = std::make_unique<FakeBackend>();
        Settings s = backend->settings();
        s.webHost = backend->baseUrl();
        app = std::make_unique<App>(s, QString());
    }
    void cleanup()
    {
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
        QCOMPARE(await(app->wpApi()->getPostsList(category, page)).size(), 0);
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
        QCOMPARE(await(app->wpApi()->getCategoriesList()),
            (QList<PostCategory> { { "Akaryakıt", 7 }, { "Öne Çıkanlar", 94 } }));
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
        QCOMPARE(await(app->wpApi()->getPostsList(0)).size(), 0);
        QCOMPARE(await(app->wpApi()->getCategoriesList()).size(), 0);
        QCOMPARE(backend->requests.size(), 2); // the redirect was not followed
    }

    void noServerIsAnEmptyAnswer()
    {
        const QUrl gone = backend->baseUrl();
        backend.reset();
        WpApi api(app->network(), gone, app->tls());
        QCOMPARE(await(api.getPostsList(0)).size(), 0);
    }

    void untrustedCertificateIsAnEmptyAnswer()
    {
        backend->answer(jsonAnswer(page({ PostFixture {} })));
        WpApi api(app->network(), backend->baseUrl(), QSslConfiguration::defaultConfiguration());
        QCOMPARE(await(api.getPostsList(0)).size(), 0);
    }

    void aBadPostEndsThePage()
    {
        QByteArray body = page({ PostFixture { 1 }, PostFixture { 2 }, PostFixture { 3 } });
        body.replace("\"id\":2", "\"id\":\"2\"");
        backend->answer(jsonAnswer(body));
        const QList<PostEntity> posts = await(app->wpApi()->getPostsList(0));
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
        QCOMPARE(list->posts()->data(list->posts()->index(2), Qt::UserRole).toMap()["id"].toLongLong(), 3);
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
        QCOMPARE(await(app->wpApi()->getPostsList(7, 5)).size(), 1);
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
        QCOMPARE(strip.posts().size(), 1);
        QCOMPARE(strip.posts()[0].toMap()["title"].toString(), QStringLiteral("Öne çıkan"));
        QCOMPARE(categories.categories().size(), 1);
        QCOMPARE(
            CategoriesTabState::initial(categories.categories()[0].toMap()["name"].toString()), QStringLiteral("Ç"));
        QCOMPARE(CategoriesTabState::initial(QString()), QString());
        QCOMPARE(backend->requests.size(), 2);
        QVERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=1&categories=94"));
    }

    void failedLoadsEndTheirProgress()
    {
        backend->answer(jsonAnswer(pastTheLastPage, 400));
        FeaturedCategoryListState strip(app->services(), nullptr);
        CategoriesTabState categories(app->services(), nullptr);
        QTRY_VERIFY(!strip.isLoading() && !categories.isLoading());
        QVERIFY(strip.posts().isEmpty() && categories.categories().isEmpty());
    }
};

QTEST_MAIN(TestWpApi)
#include "tst_wp_api.moc"
