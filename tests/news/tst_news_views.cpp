/*
 * Runs the news screens in the real window against a FakeBackend whose handler answers as a blog
 * would. Each test gets a fresh backend, and blog() answers its requests by target, with generated
 * PNG pictures or JSON pages built from WpFixtures. Each test shows a screen through ViewHarness,
 * drives it by object names, clicks and key presses, and checks what is drawn as well as which
 * request targets the backend recorded. Several tests hold the backend's answers to catch screens
 * mid-load and then release them. Two give the app a local store in a temporary folder, with a
 * signed-in user set for the test.
 */
#include "app/Navigator.h"
#include "network/BlogClient.h"
#include "network/ImageNetworkFactory.h"
#include "news/post_entity.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "wp_fixtures.h"

#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace WpFixtures;
using ViewHelpers::click;
using ViewHelpers::findItem;
using ViewHelpers::settle;

// The news screens in the real window against a fake blog with pictures.
class TestNewsViews : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend;

    // Picture addresses point at the backend itself, so every picture load shows up in its
    // recorded requests.
    QString img(const QString& name) const { return backend->baseUrl().toString() + "img/" + name + ".png"; }

    // Builds count fixtures starting at index first. Ids are 100 + i, and titles and categories
    // cycle through five entries. From i = 5 a " (i)" suffix keeps later titles distinct. Index 3
    // has no picture, and the others take p0 to p3 by i % 4. The hour is 1 followed by i % 10, so
    // i = 2 gives 12:05, shown as 12:05 PM on row 2 of the home list.
    QList<PostFixture> latest(int first, int count) const
    {
        static const QStringList titles { "Okul servis araçları yönetmeliğinde değişiklik",
            "Motorine zam geldi: güncel pompa fiyatları", "Servis &#8220;güvenli sürüş&#8221; eğitimi başlıyor",
            "İhale dosyası hazırlarken sık yapılan hatalar ve çözüm önerileri", "Kış lastiği zorunluluğu" };
        static const QStringList categories { "Mevzuat", "Akaryakıt", "Okul Servisleri", "İhaleler",
            "Çevre ve Trafik" };
        QList<PostFixture> posts;
        for (int i = first; i < first + count; ++i)
            posts.append(PostFixture { 100 + i, titles[i % 5] + (i >= 5 ? QStringLiteral(" (%1)").arg(i) : QString()),
                categories[i % 5], i == 3 ? QString() : img(QStringLiteral("p%1").arg(i % 4)), "Ayşe Kaya",
                img("avatar"), "<p>İçerik</p>", QStringLiteral("2024-11-%1T1%2:05:00").arg(28 - i % 20).arg(i % 10) });
        return posts;
    }

    // Routes by target, in this order: pictures, then the category list, then category 94, then
    // pages 1 and 2 of the latest posts. Anything else, including page 3 and every other
    // category's posts, gets the past-the-last-page error with status 400, which the lists treat
    // as their end.
    FakeBackend::Answer blog(const FakeBackend::Request& r) const
    {
        static const QList<QColor> colours { "#1e88e5", "#e65100", "#2e7d32", "#6a1b9a", "#8e24aa" };
        const QByteArray t = r.target;
        // Picture routes come first and match on prefixes; an unknown picture name falls through
        // to the JSON error.
        if (t.startsWith("/img/avatar"))
            return png({ 96, 96 }, colours[4]);
        if (t.startsWith("/img/p"))
            return png({ 800, 450 }, colours[t.mid(6, 1).toInt() % 4]);
        if (t.startsWith("/img/hero") || t.startsWith("/img/slow"))
            return png({ 800, 450 }, colours[2]);
        if (t.startsWith("/img/inline"))
            return png({ 640, 360 }, QColor("#ef6c00"));
        // The categories answer is ordered by count, so card 1 is Çevre ve Trafik and card 3
        // carries an undecoded reference.
        if (t.contains("/categories?"))
            return jsonAnswer("[{\"id\":7,\"count\":20,\"name\":\"Akaryakıt\"},{\"id\":12,\"count\":9,\"name\":\"Çevre "
                              "ve Trafik\"},{\"id\":94,\"count\":3,\"name\":\"Öne "
                              "Çıkanlar\"},{\"id\":3,\"count\":2,\"name\":\"İhaleler &amp; Duyurular\"}]");
        // The featured strip's two posts; the first title ends in references, which the post
        // screen must decode.
        if (t.contains("categories=94"))
            return jsonAnswer(page({ PostFixture { 1, "Yeni dönem servis kayıtları başladı &amp;&#8217;",
                                         "öne çıkanlar", img("p0"), "Kalvena Editör", img("avatar") },
                PostFixture { 2, "Okul bölgelerinde hız sınırı 30 km/s oldu", "Çevre ve Trafik", img("p1") } }));
        // A category's target ends in categories=N, not page=1, so any category other than 94
        // falls through to the error and shows as empty.
        if (t.endsWith("page=1"))
            return jsonAnswer(page(latest(0, 10)));
        if (t.endsWith("page=2"))
            return jsonAnswer(page(latest(10, 3)));
        return jsonAnswer(pastTheLastPage, 400);
    }

    // Builds post 9 through the same JSON encoding and decoding a real answer goes through, giving
    // the map a post screen receives. image becomes the header picture address.
    static QVariantMap postWith(const QString& content, const QString& image)
    {
        PostFixture fixture { 9, "Servis araçlarında &#8220;rehber personel&#8221; zorunluluğu", "Mevzuat", image,
            "Mehmet Demir" };
        fixture.content = content;
        return PostEntity::fromJson(post(fixture)).toVariant();
    }

    // The backend's own settings, with webHost also set to the backend's address.
    Settings settings() const
    {
        Settings s = backend->settings();
        s.webHost = backend->baseUrl();
        return s;
    }

    // The targets in the order the backend received them.
    QList<QByteArray> targets() const
    {
        QList<QByteArray> t;
        for (const auto& r : backend->requests)
            t.append(r.target);
        return t;
    }

public:
    // Where a reader's scroll ends: the last row and the progress row below it.
    static void scrollToBottom(QQuickItem* list)
    {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        const auto p = [list](const char* name) { return list->property(name).toReal(); };
        // Setting contentY to the bottom margin's end also brings the progress row into view,
        // which positionViewAtEnd alone leaves below.
        list->setProperty("contentY", p("originY") + p("contentHeight") + p("bottomMargin") - p("height"));
    }

private:
    // No picture in the view is still on its way.
    static bool allPicturesLoaded(QQuickItem* root)
    {
        // Walks every item under root breadth-first, since pictures sit at any depth.
        QList<QQuickItem*> todo { root };
        while (!todo.isEmpty()) {
            QQuickItem* item = todo.takeFirst();
            // Only items named "picture" count; other images are not waited for.
            if (item->objectName() == "picture" && item->property("status").toInt() == 2) // Image.Loading
                return false;
            todo += item->childItems();
        }
        return true;
    }

private Q_SLOTS:
    // Pictures of an earlier run would come from the disk cache without a request.
    void initTestCase() { QDir(ImageNetworkFactory::defaultCacheDir()).removeRecursively(); }

    void init()
    {
        // A new backend for each test, so held answers, handlers and recorded requests never carry
        // over to the next test.
        backend = std::make_unique<FakeBackend>();
        backend->handle([this](const FakeBackend::Request& r) { return blog(r); });
    }
    // Runs after the test function has returned, so its ViewHarness, a local there, is already
    // gone.
    void cleanup() { backend.reset(); }

    void homeTabsCategoriesAndBack()
    {
        ViewHarness ui(settings());
        QVERIFY(ui.show("HaberAnaPage"));
        // Three requests at once: the strip, the latest posts and the categories.
        QTRY_VERIFY(targets().contains("/blog/wp-json/wp/v2/categories?orderby=count&order=desc&per_page=15&page=1"));
        // The strip asks for category 94 and the list for the plain first page, both at the same
        // time as the categories.
        QVERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=1&categories=94"));
        QVERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=1"));

        QTRY_VERIFY(findItem(ui.window, "postCard1"));
        QTRY_VERIFY(findItem(ui.window, "postRow9"));
        QCOMPARE(findItem(ui.window, "postCard0")->width(), 412 * 0.8);
        QCOMPARE(findItem(ui.window, "postCard0")->height(), 200.0);
        // Screenshots are taken only after every picture has arrived and the window has settled,
        // so they come out the same on each run.
        QTRY_VERIFY(allPicturesLoaded(ui.window->contentItem()));
        QVERIFY(settle(ui.window));
        auto* row2 = findItem(ui.window, "postRow2");
        // Character references are shown as the characters they stand for, as plain text.
        QCOMPARE(findItem(row2, "rowTitle")->property("text").toString(),
            QStringLiteral("Servis \u201cgüvenli sürüş\u201d eğitimi başlıyor"));
        // Plain text keeps a decoded angle bracket or ampersand in a title from being read as
        // markup.
        QCOMPARE(findItem(row2, "rowTitle")->property("textFormat").toInt(), int(Qt::PlainText));
        // Row 2 is latest index 2: hour 12, minute 05.
        QCOMPARE(findItem(row2, "rowDate")->property("text").toString(), QStringLiteral("Nov. 26 - 12:05 PM"));
        QCOMPARE(findItem(row2, "rowCategory")->property("text").toString(), QStringLiteral("Okul Servisleri"));
        QVERIFY(ui.screenshot("news-home"));
        // Pictures are kept in the private cache folder.
        QVERIFY(!QDir(ImageNetworkFactory::defaultCacheDir()).isEmpty());
        // The home list shows its first page only.
        QVERIFY(!targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=2"));

        // The categories tab fills from the request made when the page opened.
        click(ui.window, findItem(ui.window, "categoriesTabButton"));
        QTRY_VERIFY(findItem(ui.window, "categoryCard1") && findItem(ui.window, "categoryCard1")->isVisible());
        auto* cevre = findItem(ui.window, "categoryCard1");
        // The initial is the name's first letter, kept with its Turkish form.
        QCOMPARE(findItem(cevre, "categoryInitial")->property("text").toString(), QStringLiteral("Ç"));
        // Category names are shown as sent: the reference in card 3 is not decoded.
        QCOMPARE(findItem(findItem(ui.window, "categoryCard3"), "categoryName")->property("text").toString(),
            QStringLiteral("İhaleler &amp; Duyurular"));
        QVERIFY(ui.screenshot("news-categories"));

        click(ui.window, cevre);
        QTRY_VERIFY(findItem(ui.window, "singleCategory"));
        // This target ends in categories=12, so blog() answers it with the past-the-last-page
        // error.
        QTRY_VERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=1&categories=12"));
        QCOMPARE(findItem(ui.window, "categoryTitle")->property("text").toString(), QStringLiteral("Çevre ve Trafik"));
        QCOMPARE(ui.depth(), 2); // the app's stack holds only the news page
        // The blog has no posts in it: a line says so, no waiting, no failure.
        QTRY_VERIFY(findItem(ui.window, "postsListEmpty") && findItem(ui.window, "postsListEmpty")->isVisible());
        QCOMPARE(findItem(ui.window, "postsListEmpty")->property("text").toString(),
            QStringLiteral("Bu kategoride yazı yok"));
        // The error ends the first page without a spinner left behind.
        QVERIFY(!findItem(ui.window, "postsListBusy")->isVisible());
        // The end-of-list answer is not treated as a failure, so no message bar appears.
        QVERIFY(ui.messages.isEmpty());
        // Waits for the slide-in to finish so the screenshot shows the page at rest.
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-category-empty"));
        // Back closes the inner screen first, then the tabs are still as they were.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(ui.window, "singleCategory"));
        QCOMPARE(findItem(ui.window, "categoriesTab")->isVisible(), true);

        click(ui.window, findItem(ui.window, "homeTabButton"));
        QTRY_VERIFY(findItem(ui.window, "homeTab")->isVisible());
        // postCard0 is the first post of category 94, whose title ends in references.
        click(ui.window, findItem(ui.window, "postCard0"));
        QTRY_VERIFY(findItem(ui.window, "postDetails"));
        QCOMPARE(findItem(ui.window, "headerTitle")->property("text").toString(),
            QStringLiteral("Yeni dönem servis kayıtları başladı &\u2019"));
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(ui.window, "postDetails"));
        // Closing the post leaves the app's stack as it was.
        QCOMPARE(ui.depth(), 2);
    }

    // On the whole list's page the line about kept rows stands above the first row, in view, also
    // when it comes after the rows.
    void keptLineOnTheCategoryPage()
    {
        QTemporaryDir dir;
        // A signed-in user is set for the test and cleared by the scope guard however the test
        // ends.
        Utils::_parent = Parent { "41", "Ali", "Kaya", "tok" };
        auto signOut = qScopeGuard([] { Utils::clearCurrentUser(); });
        ViewHarness ui(settings());
        // The store lives in the temporary folder, so each run starts with nothing kept.
        ui.app.useLocalStore(dir.filePath("store.sqlite"));
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "postRow9"));
        // Waits for the store to finish writing the first visit's lists before leaving, so the
        // second visit finds them.
        ui.app.localStore()->settled().waitForFinished();
        // Leaves the news page so that the next show builds it anew from the store.
        ui.app.navigator()->back();
        QTRY_COMPARE(ui.depth(), 1);

        // While answers are held, the second visit's requests stay pending, so only kept rows can
        // show.
        backend->hold();
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "latestHeadingAll"));
        click(ui.window, findItem(ui.window, "latestHeadingAll"));
        QTRY_VERIFY(findItem(ui.window, "singleCategory"));
        auto* list = findItem(ui.window, "categoryPosts");
        QTRY_VERIFY(findItem(list, "keptBanner") && findItem(list, "keptBanner")->isVisible()
            && findItem(list, "postRow0"));
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        QVERIFY(settle(ui.window));
        auto* banner = findItem(list, "keptBanner");
        // The banner's top lies inside the list, and row 0 starts below the banner's bottom, both
        // in scene coordinates.
        const qreal bannerTop = banner->mapToScene({ 0, 0 }).y();
        QVERIFY(bannerTop >= list->mapToScene({ 0, 0 }).y());
        QVERIFY(findItem(list, "postRow0")->mapToScene({ 0, 0 }).y() >= bannerTop + banner->height());
        QVERIFY(ui.screenshot("news-category-kept"));
        // The held answers are let go before the test ends.
        backend->release();
    }

    // "Hepsi" opens the whole paged list under the heading's text.
    void allPostsPagedToTheEnd()
    {
        ViewHarness ui(settings());
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "postRow9"));
        click(ui.window, findItem(ui.window, "latestHeadingAll"));
        QTRY_VERIFY(findItem(ui.window, "singleCategory"));
        // Under "Hepsi", the whole list opens with the heading's own title.
        QCOMPARE(findItem(ui.window, "categoryTitle")->property("text").toString(), QStringLiteral("Son Eklenenler"));
        auto* list = findItem(ui.window, "categoryPosts");
        // Page 1 of the latest posts brings ten rows.
        QTRY_COMPARE(list->property("count").toInt(), 10);
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        QTRY_VERIFY(allPicturesLoaded(ui.window->contentItem()));
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-category-list"));

        // The number of requests so far, to show below that scrolling asked for more.
        const int before = int(backend->requests.size());
        auto toEnd = [&] { scrollToBottom(list); };
        toEnd();
        // Page 2 adds its three posts.
        QTRY_COMPARE(list->property("count").toInt(), 13);
        toEnd();
        // Page 3 gets the past-the-last-page error: the busy row goes and the count stays 13.
        QTRY_VERIFY(targets().contains("/blog/wp-json/wp/v2/posts?_embed&page=3"));
        QTRY_VERIFY(!findItem(ui.window, "postsListBusy")->isVisible());
        QCOMPARE(list->property("count").toInt(), 13);
        QVERIFY(backend->requests.size() > before);
    }

    // The back arrows of the category and post screens close them on the news page's own stack.
    void backArrowsGoBack()
    {
        ViewHarness ui(settings());
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "postCard0"));
        QVERIFY(click(ui.window, findItem(ui.window, "latestHeadingAll")));
        QTRY_VERIFY(findItem(ui.window, "singleCategory"));
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        // The category page's own back button closes it, not the app's navigation.
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "singleCategory"), "backButton")));
        QTRY_VERIFY(!findItem(ui.window, "singleCategory"));
        // Depth 2 means the app's stack still holds the news page.
        QCOMPARE(ui.depth(), 2);

        QVERIFY(click(ui.window, findItem(ui.window, "postCard0")));
        QTRY_VERIFY(findItem(ui.window, "postDetails"));
        QTRY_VERIFY(!findItem(ui.window, "newsStack")->property("busy").toBool());
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "postDetails"), "backButton")));
        QTRY_VERIFY(!findItem(ui.window, "postDetails"));
        QCOMPARE(ui.depth(), 2);
        QVERIFY(findItem(ui.window, "homeTab")->isVisible());
    }

    // A blog that takes the requests and never answers: each list ends its waiting at the
    // transfer time-out with a red card, one message bar for all three; "Yeniden Dene" fetches
    // again once the blog is back.
    void blogDownThenBack()
    {
        // Every request is taken and never answered, so only the transfer time-out ends the waits.
        backend->answer(FakeBackend::Answer { 200, {}, {}, {}, FakeBackend::Delivery::Never });
        ViewHarness ui(settings());
        // A 300 ms transfer time-out ends the three waits quickly instead of at the default.
        ui.app.blogClient()->setTransferTimeout(std::chrono::milliseconds(300));
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "featuredFailed") && findItem(ui.window, "featuredFailed")->isVisible());
        QTRY_VERIFY(findItem(ui.window, "postsListFailed") && findItem(ui.window, "postsListFailed")->isVisible());
        // On failure the spinners are hidden, not left running beside the red cards.
        QVERIFY(!findItem(ui.window, "featuredBusy")->isVisible());
        QVERIFY(!findItem(ui.window, "postsListBusy")->isVisible());
        QCOMPARE(findItem(findItem(ui.window, "featuredFailed"), "noticeText")->property("text").toString(),
            QStringLiteral("Yazılar getirilemedi."));
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-home-failed"));
        // The categories tab has its own red card, checked after the failures.
        QVERIFY(click(ui.window, findItem(ui.window, "categoriesTabButton")));
        QTRY_VERIFY(findItem(ui.window, "categoriesFailed") && findItem(ui.window, "categoriesFailed")->isVisible());
        QVERIFY(!findItem(ui.window, "categoriesBusy")->isVisible());
        // Three failed lists give a single message.
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-categories-failed"));

        // The blog comes back, with the normal time-out, before each card's retry is pressed.
        backend->handle([this](const FakeBackend::Request& r) { return blog(r); });
        ui.app.blogClient()->setTransferTimeout(BlogClient::defaultTransferTimeout);
        // noticeAction is the card's retry button; each list fetches again only when its own
        // button is pressed.
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "categoriesFailed"), "noticeAction")));
        QTRY_VERIFY(findItem(ui.window, "categoryCard1"));
        QVERIFY(!findItem(ui.window, "categoriesFailed")->isVisible());
        QVERIFY(click(ui.window, findItem(ui.window, "homeTabButton")));
        QTRY_VERIFY(findItem(ui.window, "homeTab")->isVisible());
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "featuredFailed"), "noticeAction")));
        // The strip's retry brings back the featured posts alone; the latest list still shows its
        // card until its own retry.
        QTRY_VERIFY(findItem(ui.window, "postCard1"));
        QVERIFY(click(ui.window, findItem(findItem(ui.window, "postsListFailed"), "noticeAction")));
        QTRY_VERIFY(findItem(ui.window, "postRow9"));
        QVERIFY(!findItem(ui.window, "postsListFailed")->isVisible());
    }

    // What the blog last answered shows at once on the next visit, with its time; with the blog
    // down it stays under the offline banner in place of the red card, and "Yeniden Dene" puts
    // the blog's rows in its place.
    void keptListsUnderTheOfflineBanner()
    {
        // As in keptLineOnTheCategoryPage, a signed-in user and a temporary store are set up; the
        // first visit fills the store from the working blog.
        QTemporaryDir dir;
        Utils::_parent = Parent { "41", "Ali", "Kaya", "tok" };
        auto signOut = qScopeGuard([] { Utils::clearCurrentUser(); });
        ViewHarness ui(settings());
        ui.app.useLocalStore(dir.filePath("store.sqlite"));
        QVERIFY(ui.show("HaberAnaPage"));
        QTRY_VERIFY(findItem(ui.window, "postRow9") && findItem(ui.window, "postCard1"));
        QTRY_VERIFY(findItem(ui.window, "categoryCard3"));
        auto* latestList = findItem(ui.window, "latestList");
        // After a fresh answer, no kept line shows.
        QVERIFY(!findItem(latestList, "keptBanner")->isVisible());
        ui.app.localStore()->settled().waitForFinished();
        ui.app.navigator()->back();
        QTRY_COMPARE(ui.depth(), 1);

        // The blog is slow, then down: the kept rows show with their time, then offline.
        backend->handle([this](const FakeBackend::Request& r) {
            if (r.target.startsWith("/img/")) // pictures come from the disk cache when offline
                return blog(r);
            // Every other request fails with 503.
            return FakeBackend::Answer { 503, "text/html", "<h1>Service Unavailable</h1>", {} };
        });
        // Answers are held first: while the requests wait, the kept rows show with the time of
        // their last update and no retry.
        backend->hold();
        QVERIFY(ui.show("HaberAnaPage"));
        latestList = findItem(ui.window, "latestList");
        auto* strip = findItem(ui.window, "featuredStrip");
        QTRY_VERIFY(findItem(latestList, "postRow9") && findItem(strip, "postCard1"));
        QTRY_VERIFY(findItem(latestList, "keptBanner")->isVisible() && findItem(strip, "keptBanner")->isVisible());
        QVERIFY(findItem(latestList, "keptText")
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("Son güncelleme: ")));
        QVERIFY(!findItem(latestList, "keptRetry")->isVisible());
        QVERIFY(
            !findItem(ui.window, "postsListBusy")->isVisible() && !findItem(ui.window, "featuredBusy")->isVisible());
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-home-kept"));

        // Once released, the 503 answers arrive. The kept rows stay, the line turns to offline, a
        // retry appears and no red card shows.
        backend->release();
        QTRY_VERIFY(findItem(latestList, "keptRetry")->isVisible() && findItem(strip, "keptRetry")->isVisible());
        QVERIFY(
            findItem(latestList, "keptText")->property("text").toString().startsWith(QStringLiteral("Çevrimdışı: ")));
        QVERIFY(findItem(latestList, "postRow9")->isVisible() && findItem(strip, "postCard0")->isVisible());
        QVERIFY(!findItem(ui.window, "postsListFailed")->isVisible());
        QVERIFY(!findItem(ui.window, "featuredFailed")->isVisible());
        QVERIFY(!findItem(ui.window, "postsListBusy")->isVisible());
        // All the failed lists together raise a single message.
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-home-offline"));
        QVERIFY(click(ui.window, findItem(ui.window, "categoriesTabButton")));
        auto* categories = findItem(ui.window, "categoriesTab");
        QTRY_VERIFY(findItem(categories, "categoryCard3") && findItem(categories, "categoryCard3")->isVisible());
        // The categories tab shows its kept cards with the same retry, in place of its red card.
        QVERIFY(findItem(categories, "keptRetry")->isVisible());
        QVERIFY(!findItem(ui.window, "categoriesFailed")->isVisible());
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-categories-offline"));

        // Back: the blog's first page takes the kept rows' place, not the rows after them.
        backend->handle([this](const FakeBackend::Request& r) {
            // Page 1 now holds only three posts, from index 20, so it is plain whether any kept
            // rows remain.
            if (r.target.endsWith("/posts?_embed&page=1"))
                return jsonAnswer(page(latest(20, 3)));
            return blog(r);
        });
        QVERIFY(click(ui.window, findItem(ui.window, "homeTabButton")));
        QTRY_VERIFY(findItem(ui.window, "homeTab")->isVisible());
        // Retry is pressed on the latest list only.
        QVERIFY(click(ui.window, findItem(latestList, "keptRetry")));
        QTRY_VERIFY(!findItem(latestList, "keptBanner")->isVisible());
        // Rows 0 and 1 are the new page's first two posts, in order.
        QCOMPARE(findItem(latestList, "postRow0")->property("title").toString(), latest(20, 1)[0].title);
        // Only three rows exist now, so all ten kept rows are gone.
        QTRY_VERIFY(!findItem(latestList, "postRow3"));
        QCOMPARE(findItem(latestList, "postRow1")->property("title").toString(), latest(21, 1)[0].title);
        QVERIFY(findItem(strip, "keptRetry")->isVisible()); // each list asks again on its own
    }

    void postWithHeaderAndPictureInItsContent()
    {
        ViewHarness ui(settings());
        // The content holds an inline picture of 640 by 360, a list and a link.
        const QString content = "<p>Yeni düzenleme <b>1 Eylül</b> itibarıyla yürürlüğe giriyor.</p>"
                                "<ul><li>Rehber personel</li><li>Kamera sistemi</li></ul>"
                                "<p><img src=\""
            + img("inline")
            + "\" width=\"640\" height=\"360\"></p>"
              "<p>Ayrıntılar için <a href=\"https://www.resmigazete.gov.tr/\">Resmî Gazete</a>.</p>";
        QVERIFY(ui.show("PostDetails", { { "post", postWith(content, img("hero")) } }));
        auto* body = findItem(ui.window, "postContent");
        // Both the inline picture and the header picture must be requested from the backend.
        QTRY_VERIFY(targets().contains("/img/inline.png"));
        QTRY_VERIFY2(targets().contains("/img/hero.png"), targets().join(" ").constData());
        // The inline picture is scaled to the body's width and keeps its 640 to 360 ratio, so the
        // body is taller than that picture only once the picture is laid out. At a body width of
        // 320, the bound is 180.
        QTRY_VERIFY(body->height() > 360 * (body->width() / 640));
        QTRY_VERIFY(findItem(ui.window, "headerImage")->property("loaded").toBool());
        // Unscrolled, the header is at its full 300.
        QCOMPARE(findItem(ui.window, "postHeader")->height(), 300.0);
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-post"));

        // Scrolled down, the header collapses to its bar; up again, it comes back.
        auto* flick = findItem(ui.window, "postFlick");
        // The header's height follows contentY: it is down to its 56 bar at 400 and partly back at
        // 300.
        flick->setProperty("contentY", 400);
        QTRY_COMPARE(findItem(ui.window, "postHeader")->height(), 56.0);
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-post-scrolled"));
        flick->setProperty("contentY", 300);
        QTRY_COMPARE(findItem(ui.window, "postHeader")->height(), 156.0);
    }

    void placeholderWhileLoading()
    {
        ViewHarness ui(settings());
        // While answers are held, the header picture stays pending.
        backend->hold();
        QVERIFY(ui.show("PostDetails", { { "post", postWith("<p>Metin</p>", img("slow")) } }));
        QTRY_VERIFY(targets().contains("/img/slow.png"));
        auto* header = findItem(ui.window, "headerImage");
        // The placeholder shows until the picture arrives.
        QVERIFY(findItem(header, "placeholder")->isVisible());
        QVERIFY(settle(ui.window));
        QVERIFY(ui.screenshot("news-post-placeholder"));
        backend->release();
        // Once released, the picture loads and the placeholder is hidden.
        QTRY_VERIFY(header->property("loaded").toBool());
        QVERIFY(!findItem(header, "placeholder")->isVisible());
    }

    // Table cells outside any table after narrowed pictures that have not arrived, and then never
    // do: the text keeps a sane height and the screen keeps drawing.
    void cellsOutsideATableWithMissingPictures()
    {
        ViewHarness ui(settings());
        backend->hold();
        // Width 900 is over the narrowing limit, and "gone" matches no picture route in blog(), so
        // it is answered with the JSON error.
        const QString picture = "<img src=\"" + img("gone") + "\" width=\"900\">";
        // A td opened with no table around it, then 40 replacement characters, placed after each
        // picture.
        const QString cell = "M <td>M" + QString(40, QChar(0xfffd)) + "etin ";
        QVERIFY(ui.show(
            "PostDetails", { { "post", postWith("<p>Metin " + picture + cell + picture + cell + picture, "") } }));
        auto* body = findItem(ui.window, "postContent");
        // A sane height lies strictly between 16 and 5000.
        const auto sane = [body] {
            const qreal h = body->property("contentHeight").toReal();
            return h > 16 && h < 5000;
        };
        QTRY_VERIFY(targets().contains("/img/gone.png"));
        QVERIFY(settle(ui.window));
        // Checked while the pictures are still pending, and again after they fail.
        QVERIFY2(sane(), QByteArray::number(body->property("contentHeight").toReal()));
        backend->release(); // answered with an error, not a picture
        QVERIFY(settle(ui.window));
        QVERIFY2(sane(), QByteArray::number(body->property("contentHeight").toReal()));
    }

    // Sources that are not http(s) are never requested or read: the recording server sees only
    // the remote picture, and a local picture changes nothing in the layout.
    void hostileContentLoadsNothingLocal()
    {
        QTemporaryDir dir;
        // A 300 by 900 picture on disk: if any local source were loaded, the body would grow by
        // its height.
        QImage big(300, 900, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(dir.filePath("big.png")));
        const QString local = QUrl::fromLocalFile(dir.filePath("big.png")).toString();

        ViewHarness ui(settings());
        // The protocol-relative address names the backend's own port, so a request for it would
        // show up in the recorded targets.
        const QString hostile = "<p>Metin</p>"
                                "<img src=\""
            + local
            + "\">"
              "<img src=\"file:///etc/passwd\"><img src=\"qrc:/assets/splashlogo.png\">"
              "<img src=\"../../img/relative.png\"><img src=\"//127.0.0.1:"
            + QString::number(backend->port())
            + "/img/protocol-relative.png\">"
              "<table background=\""
            + local
            + "\"><tr><td>x</td></tr></table>"
              "<div style=\"background-image:url("
            + local
            + ")\">y</div>"
              "<script>var i = '<img src="
            + local
            + ">';</script>"
              "<link rel=\"stylesheet\" href=\""
            + local
            + "\">"
              "<a href=\"file:///etc/passwd\">bağlantı</a>";
        // plain is what the hostile text should reduce to; both posts get the same kind of remote
        // picture appended.
        const QString plain = "<p>Metin</p><table><tr><td>x</td></tr></table><div>y</div><a>bağlantı</a>";

        QVERIFY(
            ui.show("PostDetails", { { "post", postWith(plain + "<img src=\"" + img("inline-plain") + "\">", "") } }));
        QTRY_VERIFY(targets().contains("/img/inline-plain.png"));
        // A height over 200 means the remote picture is laid out.
        QTRY_VERIFY(findItem(ui.window, "postContent")->property("contentHeight").toReal() > 200); // picture in
        const qreal plainHeight = findItem(ui.window, "postContent")->property("contentHeight").toReal();
        // Goes back to depth 1 before showing the hostile post.
        ui.app.navigator()->back();
        QTRY_COMPARE(ui.depth(), 1);

        QVERIFY(ui.show("PostDetails", { { "post", postWith(hostile + "<img src=\"" + img("inline2") + "\">", "") } }));
        auto* body = findItem(ui.window, "postContent");
        QTRY_VERIFY(targets().contains("/img/inline2.png"));
        // Once the remote picture is in, the layout is that of the text without the hostile parts.
        QTRY_COMPARE(body->property("contentHeight").toReal(), plainHeight);
        QVERIFY(settle(ui.window));
        QCOMPARE(body->property("contentHeight").toReal(), plainHeight);
        // Only the two inline pictures were ever requested.
        for (const QByteArray& t : targets())
            QVERIFY2(t.startsWith("/img/inline"), t.constData());
        // The text handed to the body keeps no local address.
        QVERIFY(!body->property("text").toString().contains("file:"));
        QVERIFY(!body->property("text").toString().contains("qrc:"));
    }
};

QTEST_MAIN(TestNewsViews)
#include "tst_news_views.moc"
