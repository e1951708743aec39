/*
 * Builds the JSON bodies a fake back end returns for WordPress REST requests, plus a PNG picture
 * answer. A PostFixture holds the few fields a test varies. post() turns one fixture into a post
 * object whose _embedded block has the shape a request with _embed returns, and page() serialises
 * a list of them into the array that one posts request returns. jsonAnswer wraps any body as a
 * JSON answer, and pastTheLastPage is the error body for a page number beyond the end.
 */
#pragma once

#include "support/fake_backend.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <boost/json.hpp>

// WordPress answers for the fake back end: posts with _embed as the blog sends them.
namespace WpFixtures {

// Qt strings are UTF-16, so the text is encoded to UTF-8 first and copied with its byte length;
// "Başlık", for example, becomes 8 bytes, because ş and ı take two bytes each.
inline boost::json::string s(const QString& text)
{
    const QByteArray u = text.toUtf8();
    return boost::json::string(boost::json::string_view(u.constData(), std::size_t(u.size())));
}

struct PostFixture {
    qint64 id = 1;
    QString title = QStringLiteral("Başlık");
    QString category = QStringLiteral("Duyurular");
    QString image; // full-size address, empty for no featured media
    QString author = QStringLiteral("Ayşe Kaya");
    // The same address fills both the 24 and 96 avatar sizes; if it is empty, avatar_urls is left
    // out.
    QString avatar;
    QString content = QStringLiteral("<p>İçerik</p>");
    QString modified = QStringLiteral("2024-11-28T09:05:00");
};

inline boost::json::object post(const PostFixture& p)
{
    boost::json::object o;
    o["id"] = p.id;
    o["modified_gmt"] = s(p.modified);
    // The link is built from the id, so each post gets a distinct link that ends in its id and a
    // slash.
    o["link"] = s(QStringLiteral("https://blog.example/%1/").arg(p.id));
    o["title"] = { { "rendered", s(p.title) } };
    o["content"] = { { "rendered", s(p.content) }, { "protected", false } };
    boost::json::object embedded;
    // An empty author leaves the author array out of _embedded altogether.
    if (!p.author.isEmpty()) {
        boost::json::object a { { "id", 1 }, { "name", s(p.author) }, { "link", "https://blog.example/author/a/" } };
        if (!p.avatar.isEmpty())
            a["avatar_urls"] = { { "24", s(p.avatar) }, { "96", s(p.avatar) } };
        embedded["author"] = boost::json::array { a };
    }
    // Only the full size is described, with fixed 800 by 450 dimensions, and source_url is the
    // fixture's image address.
    if (!p.image.isEmpty())
        embedded["wp:featuredmedia"] = boost::json::array { boost::json::object { { "id", 9 },
            { "media_details",
                { { "sizes",
                    { { "full",
                        { { "file", "a.jpg" }, { "width", 800 }, { "height", 450 }, { "mime_type", "image/jpeg" },
                            { "source_url", s(p.image) } } } } } } } } };
    // wp:term always has two groups: the first holds one category term built from the fixture, and
    // the second is empty.
    embedded["wp:term"] = boost::json::array { boost::json::array { boost::json::object { { "id", 3 },
                                                   { "name", s(p.category) }, { "taxonomy", "category" } } },
        boost::json::array {} };
    o["_embedded"] = embedded;
    return o;
}

inline QByteArray page(const QList<PostFixture>& posts)
{
    boost::json::array a;
    for (const PostFixture& p : posts)
        a.push_back(post(p));
    // serialize returns UTF-8 bytes in a std::string, which are copied into the QByteArray the
    // fake back end sends.
    const std::string out = boost::json::serialize(a);
    return QByteArray(out.data(), qsizetype(out.size()));
}

// The body itself carries status 400, so it pairs with jsonAnswer(pastTheLastPage, 400).
inline const QByteArray pastTheLastPage
    = "{\"code\":\"rest_post_invalid_page_number\",\"message\":\"The page number requested is larger than the number "
      "of pages available.\",\"data\":{\"status\":400}}";

// The status defaults to 200, and the trailing member is left empty.
inline FakeBackend::Answer jsonAnswer(const QByteArray& body, int status = 200)
{
    return { status, "application/json; charset=UTF-8", body, {} };
}

// A small picture, as an image host would send it.
inline FakeBackend::Answer png(const QSize& size, const QColor& colour)
{
    // RGB32 has no alpha channel, so the PNG is fully opaque in the given colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes into bytes, and it has to be opened for writing before QImage::save can
    // use it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return { 200, "image/png", bytes, {} };
}

} // namespace WpFixtures
