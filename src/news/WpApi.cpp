#include "news/WpApi.h"

#include "network/BlogClient.h"
#include "network/decode_pool.h"

namespace {

QString postsRoute(qint64 category, int page)
{
    QString route = QStringLiteral("posts?_embed&page=") + QString::number(page);
    if (category != 0)
        route += QStringLiteral("&categories=") + QString::number(category);
    return route;
}

const QString categoriesRoute = QStringLiteral("categories?orderby=count&order=desc&per_page=15&page=1");

} // namespace

WpApi WpApi::boundTo(QObject* owner) const { return WpApi(m_client->boundTo(owner)); }

QUrl WpApi::postsUrl(qint64 category, int page) const { return m_client->url(postsRoute(category, page)); }

QUrl WpApi::categoriesUrl() const { return m_client->url(categoriesRoute); }

// Decoded on a worker thread, as the mobile API's lists are: a page of posts with their content
// is large enough to stall the interface.
// The continuation takes the future itself: a failed request is then an answer of its own, and
// a cancelled one (the client went) stays cancelled. (An onFailed handler after a cancelled
// future reads a result that is not there in Qt 6.4.)
template <typename Record> QFuture<WpPage<Record>> WpApi::fetch(const QString& route)
{
    return m_client->get(route).then(DecodePool::instance(), [](QFuture<BlogAnswer> request) {
        DecodePool::enter();
        try {
            const BlogAnswer answer = request.result();
            return WpPage<Record> { decodeArray<Record>(answer.body), answer.status < 500 };
        } catch (const std::exception&) {
            return WpPage<Record> { {}, false };
        }
    });
}

QFuture<WpPage<PostEntity>> WpApi::fetchPosts(qint64 category, int page)
{
    return fetch<PostEntity>(postsRoute(category, page));
}

QFuture<WpPage<PostCategory>> WpApi::fetchCategories() { return fetch<PostCategory>(categoriesRoute); }

QFuture<QList<PostEntity>> WpApi::getPostsList(qint64 category, int page)
{
    return fetchPosts(category, page).then([](const WpPage<PostEntity>& p) { return p.records; });
}

QFuture<QList<PostCategory>> WpApi::getCategoriesList()
{
    return fetchCategories().then([](const WpPage<PostCategory>& p) { return p.records; });
}
