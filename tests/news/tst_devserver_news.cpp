/*
 * Runs the blog client and the news screens against a real development server started as a child
 * process. initTestCase starts the server on a port the system picks, reads the address from its
 * first output line and builds the Settings both tests use; cleanupTestCase stops the server. The
 * first test calls the blog API directly, blocking on each returned future through await. The
 * second drives the real window through ViewHarness, finding items by object name and clicking
 * them.
 */
#include "app/App.h"
#include "news/WpApi.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

using ViewHelpers::click;
using ViewHelpers::findItem;

// The blog client and the news screens against the local back end's blog.
class TestDevserverNews : public QObject {
    Q_OBJECT

    QProcess server;
    // Filled once in initTestCase and copied into each App or ViewHarness a test creates.
    Settings settings;
    std::unique_ptr<App> app;

    // Spins the event loop until the future finishes, for at most 10000 ms, and throws instead of
    // reaching result(), which would otherwise wait on an unfinished future.
    template <typename T> static T await(QFuture<T> f)
    {
        if (!QTest::qWaitFor([&] { return f.isFinished(); }, 10000))
            throw std::runtime_error("timed out");
        return f.result();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString certs = FakeBackend::certDir();
        // Port 0 lets the system choose a free port, so the real port is known only from the line
        // the server prints.
        server.start(QStringLiteral(KALVENA_DEVSERVER),
            { "--cert", certs + "/server.pem", "--key", certs + "/server.key", "--port", "0" });
        QVERIFY(server.waitForStarted());
        // The first line must be complete before it is read; readLine on a process that has
        // printed nothing yet would return an empty line.
        QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 10000));
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        QVERIFY2(line.startsWith("listening on https://127.0.0.1:"), qPrintable(line));
        settings = Settings::compiledIn();
        settings.apiBaseUrl = QUrl(line.section(' ', 2));
        // Post bodies and pictures are checked against webHost below, so it must name this same
        // server.
        settings.webHost = settings.apiBaseUrl;
        settings.extraCaFile = FakeBackend::caFile();
    }
    void cleanupTestCase()
    {
        // Terminates and then waits, so the child process has ended before the test binary exits.
        server.terminate();
        server.waitForFinished();
    }

    void categoriesAndPagesToTheEnd()
    {
        App app(settings, QString());
        const QList<PostCategory> categories = await(WpApi(app.blogClient()).getCategoriesList());
        QVERIFY(categories.size() >= 6 && categories.size() <= 15);
        // Category 94 is the one the featured queries further down depend on.
        QVERIFY(std::any_of(categories.cbegin(), categories.cend(), [](const PostCategory& c) { return c.id == 94; }));

        // WordPress's ten a page, then its error object: the client's end of the posts.
        QList<PostEntity> all;
        // When the loop ends, page is one past the last page that brought posts, which the count
        // check below relies on.
        int page = 1;
        for (;; ++page) {
            const QList<PostEntity> posts = await(WpApi(app.blogClient()).getPostsList(0, page));
            if (posts.isEmpty())
                break;
            QVERIFY(posts.size() <= 10);
            all += posts;
        }
        QVERIFY2(all.size() >= 50, qPrintable(QString::number(all.size())));
        // With 53 posts, pages 1 to 6 bring posts and page 7 comes back empty and stops the loop;
        // (53 + 9) / 10 + 1 = 7.
        QCOMPARE(page, int((all.size() + 9) / 10) + 1);
        int withoutPicture = 0, withoutAuthor = 0, withReferences = 0;
        for (const PostEntity& p : all) {
            // These fields are optionals, and each one must be present; the date text must also be
            // present.
            QVERIFY(p.id && p.title && p.content && !p.date().isEmpty());
            QVERIFY(!p.categoryName().isEmpty());
            withoutPicture += p.imageUrl().isEmpty();
            // hasAuthor is read through toVariant, the map the screens receive.
            withoutAuthor += !p.toVariant()["hasAuthor"].toBool();
            withReferences += p.title->contains("&#") || p.title->contains("&amp;");
            // Every post body must point at uploads on the same host that initTestCase set as
            // webHost.
            QVERIFY(p.content->contains(settings.webHost.toString() + "blog/wp-content/uploads/"));
        }
        QVERIFY(withoutPicture > 0 && withoutAuthor > 0 && withReferences > 0);

        const QList<PostEntity> featured = await(WpApi(app.blogClient()).getPostsList(94, 1));
        QVERIFY(!featured.isEmpty());
        // The featured category fits on one page, so its second page is already past the end.
        QVERIFY(await(WpApi(app.blogClient()).getPostsList(94, 2)).isEmpty());

        // The pictures come from the back end itself, checked against its certificate.
        QNetworkRequest request(QUrl(featured[0].imageUrl()));
        // Uses the app's TLS configuration and network access manager, not default ones, so the
        // server's certificate is checked the same way.
        request.setSslConfiguration(app.tls()->get());
        QNetworkReply* reply = app.network()->get(request);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("image/"));
        QVERIFY(!QImage::fromData(reply->readAll()).isNull());
        // The reply belongs to the caller once get returns.
        reply->deleteLater();
    }

    // Open the news page from the drawer, a category, page to its end, read a post, go back.
    void readingTheNews()
    {
        ViewHarness ui(settings);
        QVERIFY(ui.show("Home"));
        QObject* drawer = ui.find<QObject>("drawer");
        QMetaObject::invokeMethod(drawer, "open");
        // Waits until the drawer is fully open before clicking an entry inside it.
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        // drawerItem6 is the entry this test uses to reach the news page.
        click(ui.window, findItem(ui.window, "drawerItem6"));
        QTRY_VERIFY(!drawer->property("visible").toBool()); // its overlay would take the next click
        QTRY_VERIFY(findItem(ui.window, "postCard0"));
        QTRY_VERIFY(findItem(ui.window, "postRow9"));
        QVERIFY(ui.screenshot("news-demo-home"));

        click(ui.window, findItem(ui.window, "categoriesTabButton"));
        QTRY_VERIFY(findItem(ui.window, "categoriesTab")->isVisible());
        QTRY_VERIFY(findItem(ui.window, "categoryCard0") && findItem(ui.window, "categoryCard0")->isVisible());
        click(ui.window, findItem(ui.window, "categoryCard0")); // the category with most posts
        QTRY_VERIFY(findItem(ui.window, "singleCategory"));
        auto* list = findItem(ui.window, "categoryPosts");
        // The first page of the category holds ten rows.
        QTRY_COMPARE(list->property("count").toInt(), 10);
        int count = 0;
        // Page until a trip to the bottom brings nothing new.
        for (int tries = 0; tries < 10; ++tries) {
            count = list->property("count").toInt();
            const int page = list->property("listState").value<QObject*>()->property("page").toInt();
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            const auto p = [list](const char* name) { return list->property(name).toReal(); };
            // Scrolls to the very bottom, bottom margin included, where a reader's scroll ends.
            // For example, originY 0, contentHeight 2000, bottomMargin 60 and height 800 give
            // contentY 1260.
            list->setProperty("contentY", p("originY") + p("contentHeight") + p("bottomMargin") - p("height"));
            // Every trip down must advance the page, the last one included, even though its answer
            // is empty; otherwise this wait fails.
            QTRY_VERIFY(list->property("listState").value<QObject*>()->property("page").toInt() == page + 1);
            QTRY_VERIFY(!list->property("listState").value<QObject*>()->property("isLoading").toBool());
            // An unchanged count means the last request brought no new posts.
            if (list->property("count").toInt() == count)
                break;
        }
        QVERIFY(count > 10);
        QVERIFY(ui.screenshot("news-demo-category-end"));

        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QVERIFY(ViewHelpers::settle(ui.window));
        // The view must be at rest at the top so that row 0 is laid out again before its delegate
        // is fetched.
        QTRY_VERIFY(!list->property("moving").toBool());
        // The live delegate of row 0: the one from before the trip down may still await deletion.
        QQuickItem* firstRow = nullptr;
        // itemAtIndex returns the delegate now shown for row 0, or null if there is none.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, firstRow), Q_ARG(int, 0));
        QVERIFY(firstRow && firstRow->isVisible());
        // A stack in transition takes no clicks: let the category page finish sliding in.
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        click(ui.window, firstRow);
        QTRY_VERIFY(findItem(ui.window, "postDetails"));
        QTRY_VERIFY(findItem(ui.window, "headerImage")->property("loaded").toBool());
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("news-demo-post"));

        // The first Escape closes the post and the second closes the category page; the app's own
        // screen stays on home.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(ui.window, "postDetails"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(ui.window, "singleCategory"));
        QVERIFY(findItem(ui.window, "categoriesTab")->isVisible());
        QCOMPARE(ui.currentScreenName(), QStringLiteral("home"));
    }
};

QTEST_MAIN(TestDevserverNews)
#include "tst_devserver_news.moc"
