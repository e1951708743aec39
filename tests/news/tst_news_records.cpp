/*
 * Checks the news decoding and text helpers without a window. The helpers are WpApi::decodeArray,
 * which turns JSON answers into PostEntity and PostCategory lists; PostEntity::toVariant, which
 * prepares a post for the screens; HtmlText::decodeReferences for the titles shown;
 * PostDate::format for the date text; and SafeHtml::restrictSources for post bodies. Data-driven
 * tests pair an input column with its expected output. The other tests build one answer by hand
 * and check each field the decoder reaches.
 */
#include "news/WpApi.h"
#include "news/html_text.h"
#include "news/post_entity.h"
#include "news/safe_html.h"

#include <QTest>

// Decoding WordPress answers into the news records, the date text, and the restriction of post
// bodies to remote sources.
class TestNewsRecords : public QObject {
    Q_OBJECT

    static QList<PostEntity> posts(const QByteArray& body) { return WpApi::decodeArray<PostEntity>(body); }

private Q_SLOTS:
    // The rows show how decodeArray treats a page. Anything other than a JSON array yields an
    // empty list. The first element that fails to decode ends the page, and only the elements
    // before it are kept.
    void pageDecoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("ids");
        // clang-format off
        QTest::newRow("error object past the last page") << QByteArray("{\"code\":\"rest_post_invalid_page_number\",\"message\":\"The page number requested is larger than the number of pages available.\",\"data\":{\"status\":400}}") << QList<qint64> {};
        // A body that is not JSON at all gives an empty list, the same as the error object.
        QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << QList<qint64> {};
        QTest::newRow("empty body") << QByteArray() << QList<qint64> {};
        QTest::newRow("empty array") << QByteArray("[]") << QList<qint64> {};
        // The string id at index 1 stops decoding, so the valid post 3 after it is lost and only
        // post 1 remains.
        QTest::newRow("string id ends the page") << QByteArray("[{\"id\":1},{\"id\":\"2\"},{\"id\":3}]") << QList<qint64> { 1 };
        // Even an id written as 2.0 fails; ids must be integral in the JSON text.
        QTest::newRow("float id ends the page") << QByteArray("[{\"id\":1},{\"id\":2.0}]") << QList<qint64> { 1 };
        // A wrongly typed nested field fails its post just as a wrong id does.
        QTest::newRow("number title ends the page") << QByteArray("[{\"id\":1},{\"id\":2,\"title\":{\"rendered\":7}}]") << QList<qint64> { 1 };
        // A null element fails like a malformed one, so only post 1 survives.
        QTest::newRow("a post that is not an object") << QByteArray("[{\"id\":1},null,{\"id\":3}]") << QList<qint64> { 1 };
        // A bad field deep inside _embedded fails the whole post, here the only one, so the page
        // is empty.
        QTest::newRow("bad author id ends the page") << QByteArray("[{\"id\":1,\"_embedded\":{\"author\":[{\"id\":\"x\"}]}}]") << QList<qint64> {};
        // A missing, empty or null _embedded still decodes the post.
        QTest::newRow("bare posts decode") << QByteArray("[{\"id\":5},{\"id\":6,\"_embedded\":{}},{\"id\":7,\"_embedded\":null}]") << QList<qint64> { 5, 6, 7 };
        // clang-format on
    }
    void pageDecoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, ids);
        QList<qint64> decoded;
        for (const PostEntity& p : posts(body))
            decoded.append(p.id.value_or(-1));
        QCOMPARE(decoded, ids);
    }

    // Decodes one post holding every field the decoder reads, to check which path each value is
    // taken from. In wp:term, the second category has no taxonomy field and is still kept, while
    // the post_tag entry in the second inner array is dropped.
    void fullPostAlongItsPaths()
    {
        const QList<PostEntity> page = posts(
            "[{"
            "\"id\": 42, \"modified_gmt\": \"2021-12-25T09:05:00\", \"link\": \"https://blog.example/a/\","
            "\"title\": {\"rendered\": \"Servis &#8220;yönetmeliği&#8221; &amp; sonrası\"},"
            "\"content\": {\"rendered\": \"<p>Metin</p>\", \"protected\": false},"
            "\"_embedded\": {"
            "\"author\": [{\"id\": 3, \"name\": \"Ayşe &amp; Ali\", \"link\": \"https://blog.example/author/a/\","
            "\"avatar_urls\": {\"24\": \"https://img/24\", \"96\": \"https://img/96\"}}],"
            "\"wp:featuredmedia\": [{\"id\": 9, \"source_url\": \"https://img/other.jpg\", \"media_details\": "
            "{\"width\": 1,"
            "\"sizes\": {\"medium\": {\"source_url\": \"https://img/m.jpg\"},"
            "\"full\": {\"file\": \"a.jpg\", \"width\": 800, \"height\": 450, \"mime_type\": \"image/jpeg\","
            "\"source_url\": \"https://img/full.jpg\"}}}}],"
            "\"wp:term\": [[{\"id\": 12, \"name\": \"çevre ve trafik\", \"taxonomy\": \"category\"}, {\"id\": 94, "
            "\"name\": \"Öne Çıkanlar\"}],"
            "[{\"id\": 201, \"name\": \"servis\", \"taxonomy\": \"post_tag\"}]]"
            "}}]");
        QCOMPARE(page.size(), 1);
        const PostEntity& p = page[0];
        // The record keeps optionals, so presence and value are compared together.
        QCOMPARE(p.id, std::optional<qint64>(42));
        QCOMPARE(p.title, std::optional<QString>("Servis &#8220;yönetmeliği&#8221; &amp; sonrası"));
        QCOMPARE(p.content, std::optional<QString>("<p>Metin</p>"));
        QCOMPARE(p.link, std::optional<QString>("https://blog.example/a/"));
        QVERIFY(p.embedded);
        const PostEmbedded& e = *p.embedded;
        QCOMPARE(e.author->size(), 1);
        // Of the avatar sizes the 96 one is taken, not the 24. The fields compare in the order
        // avatar, name, link, id.
        QCOMPARE(e.author->at(0),
            (PostEmbeddedAuthor { "https://img/96", "Ayşe &amp; Ali", "https://blog.example/author/a/", 3 }));
        // The featured picture comes from media_details.sizes.full. The top-level source_url and
        // the medium size are ignored, and width, height, file and type all come from full.
        QCOMPARE(e.wpFeaturedmedia->at(0), (FeaturedImage { "a.jpg", "image/jpeg", 800, "https://img/full.jpg", 450 }));
        // Categories only: the tags of the second inner array are not categories.
        QCOMPARE(*e.wpTerm, (QList<PostCategory> { { "çevre ve trafik", 12 }, { "Öne Çıkanlar", 94 } }));

        const QVariantMap v = p.toVariant();
        // The record keeps the title as received; what is shown has its references decoded.
        QCOMPARE(v["title"].toString(), QStringLiteral("Servis \u201cyönetmeliği\u201d & sonrası"));
        // imageUrl in the map is the full-size address chosen above.
        QCOMPARE(v["imageUrl"].toString(), QStringLiteral("https://img/full.jpg"));
        // categoryName is the first category's name, as received.
        QCOMPARE(v["categoryName"].toString(), QStringLiteral("çevre ve trafik"));
        QCOMPARE(v["categoryPill"].toString(), QStringLiteral("ÇEVRE VE TRAFIK")); // i -> I whatever the locale
        // The author's name is not decoded: its reference stays as sent, unlike the title's.
        QCOMPARE(v["authorName"].toString(), QStringLiteral("Ayşe &amp; Ali"));
        QCOMPARE(v["authorAvatar"].toString(), QStringLiteral("https://img/96"));
        // The date is taken from modified_gmt. Hour 09 is shown as 9, without a leading zero, with
        // AM and no seconds.
        QCOMPARE(v["date"].toString(), QStringLiteral("Dec. 25 - 9:05 AM"));
    }

    // The rows fix the reference rules. A reference needs its closing semicolon. Names must match
    // exactly, with case. Decoding makes a single pass. Numbers that name no character become
    // U+FFFD.
    void titleReferencesForDisplay_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("decimal") << "LPG&#8217;li araçlar" << "LPG\u2019li araçlar";
        // The x may be upper or lower case, and so may the hex digits.
        QTest::newRow("hexadecimal, either case") << "&#x201C;Servis&#X201d;" << "\u201cServis\u201d";
        QTest::newRow("named") << "Okul &amp; Servis &ndash; 2024&hellip;" << "Okul & Servis \u2013 2024\u2026";
        // The named set includes these letters beyond the common HTML names.
        QTest::newRow("Turkish letters") << "&Ccedil;evre &scedil;art&inodot;" << "Çevre şartı";
        // A code point above U+FFFF comes out as one character, stored as a surrogate pair in
        // QString.
        QTest::newRow("beyond the basic plane") << "&#128652; servis" << "\U0001F68C servis";
        // Decoded angle brackets stay text here; the screens show titles as plain text.
        QTest::newRow("markup stays text") << "&lt;b&gt;Kalın&lt;/b&gt;" << "<b>Kalın</b>";
        // Single pass: &amp; becomes & and the resulting &#8217; is left as it is.
        QTest::newRow("decoded once only") << "&amp;#8217;" << "&#8217;";
        // Without a semicolon, neither named nor numeric references are decoded.
        QTest::newRow("no semicolon") << "R&D &amp ve &#8217" << "R&D &amp ve &#8217";
        // &AMP; is not decoded, so names are case-sensitive.
        QTest::newRow("unknown name") << "&foo; &AMP;" << "&foo; &AMP;";
        // Empty numbers, and numbers with a non-digit before the semicolon, leave the text
        // untouched.
        QTest::newRow("not a number") << "&#; &#x; &#12a;" << "&#; &#x; &#12a;";
        // Zero, a lone surrogate and a value past U+10FFFF each become one U+FFFD.
        QTest::newRow("no character") << "&#0;&#xD800;&#1114112;" << "\ufffd\ufffd\ufffd";
        // A semicolon after a space does not close a reference.
        QTest::newRow("far semicolon") << "A & B; C" << "A & B; C";
        QTest::newRow("ampersand at the end") << "Tom &" << "Tom &";
        // clang-format on
    }
    void titleReferencesForDisplay()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(HtmlText::decodeReferences(title), shown);
    }

    // Decodes posts with parts of _embedded missing or empty, and checks that the accessors fall
    // back to empty text rather than failing.
    void missingPartsStillDecode()
    {
        const QList<PostEntity> page = posts(
            "["
            "{\"id\": 1, \"_embedded\": {\"wp:featuredmedia\": [{\"id\": 9, \"source_url\": \"https://img/x.jpg\"}]}},"
            "{\"id\": 2, \"_embedded\": {\"wp:featuredmedia\": [{\"media_details\": {\"sizes\": {\"thumbnail\": "
            "{}}}}], \"wp:term\": []}},"
            "{\"id\": 3, \"_embedded\": {\"author\": [{\"id\": 1, \"name\": \"Adsız\"}], \"wp:featuredmedia\": []}},"
            "{\"id\": 4}"
            "]");
        QCOMPARE(page.size(), 4);
        // No media_details (or no full size): an empty address and nothing else.
        QCOMPARE(page[0].embedded->wpFeaturedmedia->at(0), FeaturedImage {});
        // Here the full size is missing, not media_details itself; the result is the same empty
        // picture.
        QCOMPARE(page[1].embedded->wpFeaturedmedia->at(0), FeaturedImage {});
        // Keys left out of _embedded stay nullopt rather than empty lists.
        QVERIFY(!page[0].embedded->author && !page[0].embedded->wpTerm);
        // An empty wp:term array is present but empty, unlike an absent one.
        QCOMPARE(page[1].embedded->wpTerm, std::optional<QList<PostCategory>>(QList<PostCategory> {}));
        // An author without avatar_urls has no avatar, but the name still decodes.
        QVERIFY(!page[2].embedded->author->at(0).avatar);
        QVERIFY(!page[3].embedded && !page[3].title && !page[3].content);
        // Each of the four posts gives empty strings for these keys, whichever part was missing.
        for (const PostEntity& p : page) {
            const QVariantMap v = p.toVariant();
            QCOMPARE(v["imageUrl"].toString(), QString());
            QCOMPARE(v["categoryName"].toString(), QString());
            QCOMPARE(v["authorAvatar"].toString(), QString());
        }
        QCOMPARE(page[2].authorName(), QStringLiteral("Adsız"));
        // With no _embedded there is no author to report.
        QVERIFY(!page[3].toVariant()["hasAuthor"].toBool());
    }

    // A non-remote address in the answer is kept in the record but never reaches the screens.
    void localPictureAddressesAreNotShown()
    {
        const QList<PostEntity> page
            = posts("[{\"id\": 1, \"_embedded\": {"
                    "\"author\": [{\"name\": \"x\", \"avatar_urls\": {\"96\": \"qrc:/assets/splashlogo.png\"}}],"
                    "\"wp:featuredmedia\": [{\"media_details\": {\"sizes\": {\"full\": {\"source_url\": "
                    "\"file:///etc/passwd\"}}}}]}}]");
        // imageUrl() returns the address as received; only toVariant filters it out.
        QCOMPARE(page[0].imageUrl(), QStringLiteral("file:///etc/passwd"));
        QCOMPARE(page[0].toVariant()["imageUrl"].toString(), QString());
        // The qrc avatar is dropped in the same way.
        QCOMPARE(page[0].toVariant()["authorAvatar"].toString(), QString());
    }

    // Category names stay as sent, with no reference decoding, and count is not kept. The third
    // element, with a boolean name, fails and is left out.
    void categories()
    {
        const auto list
            = WpApi::decodeArray<PostCategory>("[{\"id\":7,\"count\":12,\"name\":\"Akaryakıt\"},{\"id\":94,\"name\":\"&"
                                               "#8220;Öne&#8221;\"},{\"id\":3,\"name\":false}]");
        QCOMPARE(list, (QList<PostCategory> { { "Akaryakıt", 7 }, { "&#8220;Öne&#8221;", 94 } }));
    }

    // The rows fix the format "Mon. dd - h:mm AP": the day has two digits, the hour runs 1 to 12
    // without a leading zero, and seconds are dropped. Text that is not a full date and time gives
    // an empty string.
    void date_data()
    {
        QTest::addColumn<QString>("modified");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("morning") << "2021-12-25T09:05:00" << "Dec. 25 - 9:05 AM";
        // Hour 14 becomes 2 PM, and the minute keeps its leading zero.
        QTest::newRow("afternoon") << "2021-03-05T14:07:00" << "Mar. 05 - 2:07 PM";
        // Hour 0 is shown as 12 AM.
        QTest::newRow("midnight") << "2021-01-01T00:00:00" << "Jan. 01 - 12:00 AM";
        // Hour 12 is shown as 12 PM, and 59 seconds do not round the minute up.
        QTest::newRow("noon") << "2021-07-31T12:00:59" << "Jul. 31 - 12:00 PM";
        QTest::newRow("last minute") << "2020-02-29T23:59:00" << "Feb. 29 - 11:59 PM";
        // The time is shown as written, with no zone conversion, even for a local time that a
        // clock change skips.
        QTest::newRow("Turkish DST gap taken as is") << "2016-03-27T03:30:00" << "Mar. 27 - 3:30 AM";
        QTest::newRow("not a date") << "dün" << "";
        // A date without a time is rejected, not shown with midnight.
        QTest::newRow("no time") << "2021-12-25" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void date()
    {
        QFETCH(QString, modified);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(QLocale::Turkish)); // the app's own locale must not leak in
        QCOMPARE(PostDate::format(modified), shown);
        // PostEntity's first member is the modified text, and date() must agree with
        // PostDate::format on it.
        QCOMPARE(PostEntity { modified }.date(), shown);
        // A default entity has no date text.
        QCOMPARE(PostEntity {}.date(), QString());
    }

    // The rows fix restrictSources with a widest picture of 300. Only absolute http and https
    // sources survive. Script, style, link and comments vanish together with their contents.
    // Background and style attributes are removed, and kept images are rewritten.
    void hostileContent_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("safe");
        // clang-format off
        QTest::newRow("file image") << "<p>a<img src=\"file:///etc/passwd\">b</p>" << "<p>ab</p>";
        // When the only element is removed, nothing is left, not even an empty tag.
        QTest::newRow("qrc image") << "<img src='qrc:/assets/splashlogo.png' />" << "";
        // Relative and protocol-relative addresses are refused like local ones, since they have no
        // http(s) scheme of their own.
        QTest::newRow("relative image") << "<img src=../../etc/passwd>" << "";
        QTest::newRow("protocol-relative image") << "<img src=\"//evil.example/x.png\">" << "";
        QTest::newRow("data image") << "<img src=\"data:image/png;base64,AAAA\">" << "";
        // The reference is decoded before the scheme is checked, so an encoded file scheme is
        // still caught.
        QTest::newRow("entity-encoded scheme") << "<img src=\"&#102;ile:///etc/passwd\">" << "";
        // A link with a refused href keeps its tag and text but loses the attribute.
        QTest::newRow("javascript link") << "<a href=\"javascript:alert(1)\">x</a>" << "<a>x</a>";
        QTest::newRow("file link") << "<a href=\"file:///etc/passwd\">x</a>" << "<a>x</a>";
        QTest::newRow("script") << "<p>a</p><script>document.write('<img src=file:///x>')</script><p>b</p>" << "<p>a</p><p>b</p>";
        QTest::newRow("style sheet") << "<style>@import url(file:///etc/passwd); p{background-image:url(qrc:/x.png)}</style><p>b</p>" << "<p>b</p>";
        QTest::newRow("linked style sheet") << "<link rel=\"stylesheet\" href=\"file:///etc/passwd\"><p>b</p>" << "<p>b</p>";
        QTest::newRow("background attribute") << "<table background=\"file:///x.png\"><tr><td background=\"qrc:/y.png\">c</td></tr></table>" << "<table><tr><td>c</td></tr></table>";
        // The whole style attribute goes, the harmless colour with it.
        QTest::newRow("background style") << "<div style=\"color:red;background-image:u&#114;l('file:///x.png')\">d</div>" << "<div>d</div>";
        QTest::newRow("comment") << "<!-- <img src=file:///x> -->e" << "e";
        // Width 800 is over 300 and becomes 300. Height and srcset are dropped, and attributes
        // come out in the order src, alt, width.
        QTest::newRow("remote image kept, narrowed") << "<img src=\"https://blog.example/a.jpg\" width=\"800\" height=\"450\" srcset=\"x 1x\" alt=\"A\">" << "<img src=\"https://blog.example/a.jpg\" alt=\"A\" width=\"300\">";
        // A width of 120 is under the limit and is kept.
        QTest::newRow("small remote image keeps its width") << "<img src=\"http://blog.example/a.png\" width=\"120\">" << "<img src=\"http://blog.example/a.png\" width=\"120\">";
        // Text already escaped stays escaped rather than being decoded.
        QTest::newRow("link and text kept") << "<p>Bkz. <a href=\"https://www.resmigazete.gov.tr/\">Resmî &amp; Gazete</a> 3 &lt; 4</p>" << "<p>Bkz. <a href=\"https://www.resmigazete.gov.tr/\">Resmî &amp; Gazete</a> 3 &lt; 4</p>";
        // A bare angle bracket is escaped on output.
        QTest::newRow("lone angle bracket") << "3 < 4" << "3 &lt; 4";
        // Blanks around an address are trimmed before it is checked and written. An image with no
        // width gets the maximum, 300.
        QTest::newRow("blank after the host") << "<img src=\"https://blog.example \">" << "<img src=\"https://blog.example\" width=\"300\">";
        QTest::newRow("blanks around addresses") << "<a href=\" https://x.example/ \"><img src=\"\thttp://x.example/a.png\n\"></a>" << "<a href=\"https://x.example/\"><img src=\"http://x.example/a.png\" width=\"300\"></a>";
        // clang-format on
    }
    void hostileContent()
    {
        QFETCH(QString, html);
        QFETCH(QString, safe);
        // 300 is the widest width a kept picture may carry.
        QCOMPARE(SafeHtml::restrictSources(html, 300), safe);
    }
};

QTEST_GUILESS_MAIN(TestNewsRecords)
#include "tst_news_records.moc"
