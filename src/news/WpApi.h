#pragma once

#include "news/post_entity.h"

#include <QFuture>
#include <QUrl>

class BlogClient;
class QObject;

// A page of records, and whether the blog answered at all. An answer that holds nothing (the
// blog's 400 past the last page) is answered; no answer (connection, TLS, time-out) or the
// server's own failure (5xx) is not.
template <typename Record> struct WpPage {
    QList<Record> records;
    bool answered = true;
};

// The blog's posts and categories over a BlogClient. Neither list operation fails: whatever goes
// wrong gives the records decoded until then (usually none). Requests go with the client's owner.
class WpApi {
public:
    explicit WpApi(BlogClient* client)
        : m_client(client)
    {
    }

    // The same interface for one owner (a screen's state): its requests end when the owner goes.
    WpApi boundTo(QObject* owner) const;

    // Category 0 stands for all categories.
    QUrl postsUrl(qint64 category, int page) const;
    QUrl categoriesUrl() const;

    QFuture<QList<PostEntity>> getPostsList(qint64 category, int page = 1);
    QFuture<QList<PostCategory>> getCategoriesList();

    // The same requests for a screen that must tell the end of the posts from a blog it could not
    // reach. These do not fail either.
    QFuture<WpPage<PostEntity>> fetchPosts(qint64 category, int page);
    QFuture<WpPage<PostCategory>> fetchCategories();

    // The answer body, whatever the status: a JSON array, decoded element by element until one
    // fails; anything else gives an empty list.
    template <typename Record> static QList<Record> decodeArray(const QByteArray& body);

private:
    template <typename Record> QFuture<WpPage<Record>> fetch(const QString& route);

    BlogClient* m_client;
};

template <typename Record> QList<Record> WpApi::decodeArray(const QByteArray& body)
{
    boost::system::error_code ec;
    boost::json::monotonic_resource arena; // the tree goes at once with it
    const boost::json::value v = boost::json::parse(
        boost::json::string_view(body.constData(), static_cast<std::size_t>(body.size())), ec, &arena);
    QList<Record> records;
    if (ec || !v.is_array())
        return records;
    for (const auto& element : v.get_array()) {
        try {
            records.append(Record::fromJson(element));
        } catch (const std::exception&) {
            break; // a record that does not decode ends the page
        }
    }
    return records;
}
