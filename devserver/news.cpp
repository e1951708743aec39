// The blog subset of WordPress's REST interface: posts with _embed and categories, paged as
// WordPress pages them, and the pictures they name, from seed/news.json and seed/news-media/.
#include "DevServer.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

#include <algorithm>

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Used when a request has no per_page; WordPress uses the same page size.
constexpr int defaultPerPage = 10;

QHttpServerResponse jsonResponse(const value& body, int status = 200)
{
    const std::string out = boost::json::serialize(body);
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=UTF-8"),
        QByteArray(out.data(), static_cast<qsizetype>(out.size())),
        static_cast<QHttpServerResponse::StatusCode>(status));
}

// The shape of a WordPress REST error: {"code", "message", "data": {"status"}}, with the status
// repeated in the body.
object wpError(const char* code, const QString& message, int status)
{
    object data;
    data["status"] = status;
    object e;
    e["code"] = code;
    e["message"] = dev::str(message);
    e["data"] = data;
    return e;
}

// A positive integer query value; `fallback` when absent, nothing when malformed.
std::optional<int> positive(const QUrlQuery& q, const QString& key, int fallback)
{
    // An absent key gives the fallback, but a present one must parse to more than zero: "page=0"
    // and "page=abc" both give nothing, which the routes turn into a 400.
    if (!q.hasQueryItem(key))
        return fallback;
    bool ok = false;
    const int n = q.queryItemValue(key).toInt(&ok);
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

// A linear search; the pointer points into `list` and stays valid only as long as that array does
// (here m_news). Null when no entry has the id.
const object* byId(const array& list, std::int64_t id)
{
    for (const value& v : list)
        if (v.as_object().at("id").as_int64() == id)
            return &v.as_object();
    return nullptr;
}

// Seed content names the upload folder as "{uploads}", so the links follow whatever origin the
// server runs on.
QString replaced(const boost::json::string& text, const QString& uploads)
{
    return dev::qstr(text).replace(QStringLiteral("{uploads}"), uploads);
}

} // namespace

void DevServer::addNewsEndpoints()
{
    // m_news is read again on every request and by postJson and categoryJson, so it must be set
    // before any of them run.
    m_news = readSeed(m_seedDir, QStringLiteral("news.json")).as_object();
    const QString mediaDir = m_seedDir + QStringLiteral("/news-media");

    m_server.route(QStringLiteral("/blog/wp-json/wp/v2/posts"), QHttpServerRequest::Method::Get,
        [this](const QHttpServerRequest& request) {
            const QUrlQuery q = request.query();
            const std::optional<int> page = positive(q, QStringLiteral("page"), 1);
            const std::optional<int> perPage = positive(q, QStringLiteral("per_page"), defaultPerPage);
            // A per_page over 100 is refused, as WordPress refuses it; the message names "page" in
            // every case.
            if (!page || !perPage || *perPage > 100)
                return jsonResponse(
                    wpError("rest_invalid_param", QStringLiteral("Invalid parameter(s): page"), 400), 400);

            QList<std::int64_t> wanted;
            // An empty or absent "categories" leaves `wanted` empty, which keeps every post; a
            // value that is not a number becomes 0.
            for (const QString& c : q.queryItemValue(QStringLiteral("categories")).split(',', Qt::SkipEmptyParts))
                wanted.append(c.toLongLong());
            QList<const object*> matching;
            for (const value& v : m_news.at("posts").as_array()) {
                const object& p = v.as_object();
                const array& cats = p.at("categories").as_array();
                if (wanted.isEmpty() || std::any_of(cats.begin(), cats.end(), [&](const value& c) {
                        return wanted.contains(c.as_int64());
                    }))
                    matching.append(&p);
            }
            const int total = int(matching.size());
            // A division rounded up: 23 matching posts at 10 a page give (23 + 9) / 10 = 3 pages.
            const int pages = (total + *perPage - 1) / *perPage;
            // Compared with at least 1 so that page 1 of an empty result is an empty list with
            // X-WP-Total 0, not an error.
            if (*page > std::max(pages, 1))
                return jsonResponse(
                    wpError("rest_post_invalid_page_number",
                        QStringLiteral("The page number requested is larger than the number of pages available."), 400),
                    400);
            const bool embed = q.hasQueryItem(QStringLiteral("_embed"));
            array out;
            // The slice of one page: page 3 of 23 posts at 10 a page takes indices 20 to 22.
            for (int i = (*page - 1) * *perPage; i < std::min(total, *page * *perPage); ++i)
                out.push_back(postJson(*matching[i], embed));
            QHttpServerResponse response = jsonResponse(out);
            // The app learns the totals from these headers, as WordPress sends them, not from the
            // body.
            response.setHeader("X-WP-Total", QByteArray::number(total));
            response.setHeader("X-WP-TotalPages", QByteArray::number(pages));
            return response;
        });

    m_server.route(QStringLiteral("/blog/wp-json/wp/v2/categories"), QHttpServerRequest::Method::Get,
        [this](const QHttpServerRequest& request) {
            const QUrlQuery q = request.query();
            const std::optional<int> page = positive(q, QStringLiteral("page"), 1);
            const std::optional<int> perPage = positive(q, QStringLiteral("per_page"), defaultPerPage);
            if (!page || !perPage || *perPage > 100)
                return jsonResponse(
                    wpError("rest_invalid_param", QStringLiteral("Invalid parameter(s): page"), 400), 400);
            QList<object> categories;
            for (const value& v : m_news.at("categories").as_array())
                categories.append(categoryJson(v.as_object()));
            // Without orderby=count the seed's order is kept; any order other than "desc" sorts
            // ascending, and stable_sort keeps seed order among equal counts.
            if (q.queryItemValue(QStringLiteral("orderby")) == QLatin1String("count")) {
                const bool desc = q.queryItemValue(QStringLiteral("order")) == QLatin1String("desc");
                std::stable_sort(categories.begin(), categories.end(), [desc](const object& a, const object& b) {
                    return desc ? a.at("count").as_int64() > b.at("count").as_int64()
                                : a.at("count").as_int64() < b.at("count").as_int64();
                });
            }
            const int total = int(categories.size());
            const int pages = (total + *perPage - 1) / *perPage;
            if (*page > std::max(pages, 1))
                return jsonResponse(
                    wpError("rest_term_invalid_page_number",
                        QStringLiteral("The page number requested is larger than the number of pages available."), 400),
                    400);
            array out;
            for (int i = (*page - 1) * *perPage; i < std::min(total, *page * *perPage); ++i)
                out.push_back(categories[i]);
            QHttpServerResponse response = jsonResponse(out);
            response.setHeader("X-WP-Total", QByteArray::number(total));
            response.setHeader("X-WP-TotalPages", QByteArray::number(pages));
            return response;
        });

    // Pictures by their file name in the seed's media folder; nothing outside it.
    m_server.route(QStringLiteral("/blog/wp-content/uploads/<arg>"), QHttpServerRequest::Method::Get,
        [mediaDir](const QString& file) {
            // <arg> matches one path segment; a slash, a leading dot (which also covers "..") or a
            // name that is not a regular file all give 404.
            const QFileInfo info(QDir(mediaDir), file);
            if (file.contains(QLatin1Char('/')) || file.startsWith(QLatin1Char('.')) || !info.isFile())
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse::fromFile(info.filePath());
        });
}

// m_origin is followed directly by "blog/", so it must end with a slash.
QString DevServer::uploads() const { return m_origin + QStringLiteral("blog/wp-content/uploads/"); }

// Counts are computed from the posts on every call, not taken from the seed; a post listing the
// same id twice counts twice.
boost::json::object DevServer::categoryJson(const boost::json::object& c) const
{
    const std::int64_t id = c.at("id").as_int64();
    std::int64_t count = 0;
    for (const value& v : m_news.at("posts").as_array()) {
        const array& cats = v.as_object().at("categories").as_array();
        count += std::count_if(cats.begin(), cats.end(), [id](const value& x) { return x.as_int64() == id; });
    }
    object o;
    o["id"] = id;
    o["count"] = count;
    o["description"] = "";
    o["link"] = dev::str(m_origin + QStringLiteral("blog/category/") + dev::qstr(c.at("slug").as_string()) + '/');
    o["name"] = c.at("name");
    o["slug"] = c.at("slug");
    o["taxonomy"] = "category";
    o["parent"] = 0;
    return o;
}

boost::json::object DevServer::postJson(const boost::json::object& p, bool embed) const
{
    const QString link = m_origin + QStringLiteral("blog/") + dev::qstr(p.at("slug").as_string()) + '/';
    object o;
    o["id"] = p.at("id");
    // Both "date" and "date_gmt" take the GMT value, as do the two "modified" fields.
    o["date"] = p.at("date_gmt");
    o["date_gmt"] = p.at("date_gmt");
    o["modified"] = p.at("modified_gmt");
    o["modified_gmt"] = p.at("modified_gmt");
    o["slug"] = p.at("slug");
    o["status"] = "publish";
    o["type"] = "post";
    o["link"] = dev::str(link);
    object title;
    title["rendered"] = p.at("title");
    o["title"] = title;
    object content;
    content["rendered"] = dev::str(replaced(p.at("content").as_string(), uploads()));
    content["protected"] = false;
    o["content"] = content;
    o["author"] = p.at("author");
    o["featured_media"] = p.at("featured_media");
    o["categories"] = p.at("categories");
    o["tags"] = p.at("tags");
    // Without _embed the post carries only ids for author, media, categories and tags.
    if (!embed)
        return o;

    object embedded;
    // An author id not found in the seed leaves "author" out of _embedded instead of failing.
    if (const object* a = byId(m_news.at("authors").as_array(), p.at("author").as_int64())) {
        object author;
        author["id"] = a->at("id");
        author["name"] = a->at("name");
        author["url"] = "";
        author["description"] = "";
        author["link"]
            = dev::str(m_origin + QStringLiteral("blog/author/") + dev::qstr(a->at("slug").as_string()) + '/');
        author["slug"] = a->at("slug");
        object avatars;
        // The same avatar file serves all three sizes.
        for (const char* size : { "24", "48", "96" })
            avatars[size] = dev::str(uploads() + dev::qstr(a->at("avatar").as_string()));
        author["avatar_urls"] = avatars;
        embedded["author"] = array { author };
    }
    // Only a featured_media id that matches a seed media entry adds "wp:featuredmedia"; any other
    // id adds nothing.
    if (const object* m = byId(m_news.at("media").as_array(), p.at("featured_media").as_int64())) {
        // The full size is the only size given, so "sizes" holds just "full" and both source_url
        // fields point to the same file.
        const QString source = uploads() + dev::qstr(m->at("file").as_string());
        object full;
        full["file"] = m->at("file");
        full["width"] = m->at("width");
        full["height"] = m->at("height");
        full["mime_type"] = m->at("mime_type");
        full["source_url"] = dev::str(source);
        object sizes;
        sizes["full"] = full;
        object details;
        details["width"] = m->at("width");
        details["height"] = m->at("height");
        details["file"] = m->at("file");
        details["sizes"] = sizes;
        object media;
        media["id"] = m->at("id");
        media["type"] = "attachment";
        object mediaTitle;
        mediaTitle["rendered"] = m->at("title");
        media["title"] = mediaTitle;
        media["media_type"] = "image";
        media["mime_type"] = m->at("mime_type");
        media["media_details"] = details;
        media["source_url"] = dev::str(source);
        embedded["wp:featuredmedia"] = array { media };
    }
    array categories;
    // Category and tag ids with no seed entry are skipped, so the embedded lists can be shorter
    // than the id lists.
    for (const value& id : p.at("categories").as_array())
        if (const object* c = byId(m_news.at("categories").as_array(), id.as_int64())) {
            object term;
            term["id"] = c->at("id");
            term["link"]
                = dev::str(m_origin + QStringLiteral("blog/category/") + dev::qstr(c->at("slug").as_string()) + '/');
            term["name"] = c->at("name");
            term["slug"] = c->at("slug");
            term["taxonomy"] = "category";
            categories.push_back(term);
        }
    array tags;
    for (const value& id : p.at("tags").as_array())
        if (const object* t = byId(m_news.at("tags").as_array(), id.as_int64())) {
            object term;
            term["id"] = t->at("id");
            term["name"] = t->at("name");
            term["slug"] = t->at("slug");
            term["taxonomy"] = "post_tag";
            tags.push_back(term);
        }
    // WordPress clients read wp:term by position: the categories come first, then the tags.
    embedded["wp:term"] = array { categories, tags };
    o["_embedded"] = embedded;
    return o;
}
