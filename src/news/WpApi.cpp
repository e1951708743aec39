#include "news/WpApi.h"

#include "network/BlogClient.h"
#include "network/decode_pool.h"
#include "store/LocalStore.h"

namespace {

// From the decoding thread: the store keeps the raw answer on its own object's thread, unless it
// has gone by then. The records never pass through the interface thread.
void keepOnItsThread(const QPointer<LocalStore>& store, const AnswerKey& key, const BlogAnswer& answer)
{
    if (LocalStore* target = store.data())
        QMetaObject::invokeMethod(
            target,
            [store, key, answer] {
                if (store)
                    store->keepAnswer(
                        key, StoredAnswer { answer.body, answer.contentType, QDateTime::currentDateTimeUtc() });
            },
            Qt::QueuedConnection);
}

QString postsRoute(qint64 category, int page)
{
    QString route = QStringLiteral("posts?_embed&page=") + QString::number(page);
    if (category != 0)
        route += QStringLiteral("&categories=") + QString::number(category);
    return route;
}

const QString categoriesRoute = QStringLiteral("categories?orderby=count&order=desc&per_page=15&page=1");

} // namespace

WpApi WpApi::boundTo(QObject* owner) const
{
    WpApi bound = *this;
    bound.m_client = m_client->boundTo(owner);
    return bound;
}

WpApi WpApi::keepingFirstPagesIn(LocalStore* store, std::function<QString()> userId) const
{
    WpApi keeping = *this;
    keeping.m_store = store;
    keeping.m_userId = std::move(userId);
    return keeping;
}

std::optional<AnswerKey> WpApi::keyOf(const QString& route) const
{
    if (!m_store || !m_userId)
        return std::nullopt;
    const QString user = m_userId();
    if (user.isEmpty())
        return std::nullopt;
    const qsizetype query = route.indexOf(QLatin1Char('?'));
    return AnswerKey { user, route.left(query), query < 0 ? QByteArray() : route.mid(query + 1).toUtf8() };
}

QUrl WpApi::postsUrl(qint64 category, int page) const { return m_client->url(postsRoute(category, page)); }

QUrl WpApi::categoriesUrl() const { return m_client->url(categoriesRoute); }

// Decoded on a worker thread, as the mobile API's lists are: a page of posts with their content
// is large enough to stall the interface.
// The continuation takes the future itself: a failed request is then an answer of its own, and
// a cancelled one (the client went) stays cancelled. (An onFailed handler after a cancelled
// future reads a result that is not there in Qt 6.4.)
// An answer worth keeping is status 200 with an array that decoded to its end.
template <typename Record> QFuture<WpPage<Record>> WpApi::fetch(const QString& route, bool keepIt)
{
    return m_client->get(route).then(DecodePool::instance(),
        [key = keepIt ? keyOf(route) : std::nullopt, store = m_store](QFuture<BlogAnswer> request) {
            DecodePool::enter();
            try {
                const BlogAnswer answer = request.result();
                bool whole = false;
                WpPage<Record> page { decodeArray<Record>(answer.body, &whole), answer.status < 500 };
                if (key && whole && answer.status == 200)
                    keepOnItsThread(store, *key, answer);
                return page;
            } catch (const std::exception&) {
                return WpPage<Record> { {}, false };
            }
        });
}

// Decoded on a worker thread through the same decoder as a fresh answer.
template <typename Record> QFuture<std::optional<Kept<QList<Record>>>> WpApi::kept(const QString& route)
{
    using Result = std::optional<Kept<QList<Record>>>;
    const std::optional<AnswerKey> key = keyOf(route);
    if (!key)
        return QtFuture::makeReadyFuture(Result());
    return m_store->lastAnswer(*key).then(DecodePool::instance(), [](const std::optional<StoredAnswer>& stored) {
        DecodePool::enter();
        if (!stored)
            return Result();
        bool whole = false;
        QList<Record> records = decodeArray<Record>(stored->body, &whole);
        if (!whole)
            return Result();
        return Result(Kept<QList<Record>> { std::move(records), stored->receivedAt });
    });
}

QFuture<WpPage<PostEntity>> WpApi::fetchPosts(qint64 category, int page)
{
    return fetch<PostEntity>(postsRoute(category, page), page == 1);
}

QFuture<WpPage<PostCategory>> WpApi::fetchCategories() { return fetch<PostCategory>(categoriesRoute, true); }

QFuture<std::optional<Kept<QList<PostEntity>>>> WpApi::keptPosts(qint64 category)
{
    return kept<PostEntity>(postsRoute(category, 1));
}

QFuture<std::optional<Kept<QList<PostCategory>>>> WpApi::keptCategories()
{
    return kept<PostCategory>(categoriesRoute);
}

QFuture<QList<PostEntity>> WpApi::getPostsList(qint64 category, int page)
{
    return fetchPosts(category, page).then([](const WpPage<PostEntity>& p) { return p.records; });
}

QFuture<QList<PostCategory>> WpApi::getCategoriesList()
{
    return fetchCategories().then([](const WpPage<PostCategory>& p) { return p.records; });
}
