#pragma once

#include "network/kept.h"
#include "news/post_entity.h"
#include "store/stored_answer.h"

#include <QFuture>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class BlogClient;
class LocalStore;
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

    // The same interface keeping the first pages of the posts and the categories in `store`, for
    // the user `userId` names when the request starts (nothing is kept while it names nobody):
    // the raw answer of status 200 whose array decodes whole, under the route's path and query.
    // The user decides only whose rows they are; nothing of the user is sent to the blog.
    WpApi keepingFirstPagesIn(LocalStore* store, std::function<QString()> userId) const;

    // Category 0 stands for all categories.
    QUrl postsUrl(qint64 category, int page) const;
    QUrl categoriesUrl() const;

    QFuture<QList<PostEntity>> getPostsList(qint64 category, int page = 1);
    QFuture<QList<PostCategory>> getCategoriesList();

    // The same requests for a screen that must tell the end of the posts from a blog it could not
    // reach. These do not fail either.
    QFuture<WpPage<PostEntity>> fetchPosts(qint64 category, int page);
    QFuture<WpPage<PostCategory>> fetchCategories();

    // The first page as it was last kept for the signed-in user, decoded as a fresh one is;
    // nothing when none is kept, without a store or a user, or when it no longer decodes whole.
    // Never fails.
    QFuture<std::optional<Kept<QList<PostEntity>>>> keptPosts(qint64 category);
    QFuture<std::optional<Kept<QList<PostCategory>>>> keptCategories();

    // The answer body, whatever the status: a JSON array, decoded element by element until one
    // fails; anything else gives an empty list. `whole`, when given, tells whether the body was
    // an array and every element decoded.
    template <typename Record> static QList<Record> decodeArray(const QByteArray& body, bool* whole = nullptr);

private:
    template <typename Record> QFuture<WpPage<Record>> fetch(const QString& route, bool keepIt);
    template <typename Record> QFuture<std::optional<Kept<QList<Record>>>> kept(const QString& route);
    std::optional<AnswerKey> keyOf(const QString& route) const;

    BlogClient* m_client;
    QPointer<LocalStore> m_store;
    std::function<QString()> m_userId;
};

template <typename Record> QList<Record> WpApi::decodeArray(const QByteArray& body, bool* whole)
{
    if (whole)
        *whole = false;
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
            return records; // a record that does not decode ends the page
        }
    }
    if (whole)
        *whole = true;
    return records;
}
