#include "news/WpApi.h"

#include "network/decode_pool.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <memory>
#include <utility>

WpApi::WpApi(QNetworkAccessManager* network, QUrl webHost, QSslConfiguration tls, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_webHost(std::move(webHost))
    , m_tls(std::move(tls))
{
}

WpApi::~WpApi()
{
    for (const QPointer<QNetworkReply>& reply : std::exchange(m_running, {})) {
        if (!reply)
            continue;
        reply->disconnect(this); // the caller's future ends cancelled
        reply->abort();
        reply->deleteLater();
    }
}

WpApi* WpApi::boundTo(QObject* owner) const { return new WpApi(m_network, m_webHost, m_tls, owner); }

QUrl WpApi::postsUrl(qint64 category, int page) const
{
    QString path = QStringLiteral("posts?_embed&page=") + QString::number(page);
    if (category != 0)
        path += QStringLiteral("&categories=") + QString::number(category);
    return QUrl(m_webHost.toString() + QStringLiteral("blog/wp-json/wp/v2/") + path);
}

QUrl WpApi::categoriesUrl() const
{
    return QUrl(m_webHost.toString()
        + QStringLiteral("blog/wp-json/wp/v2/categories?orderby=count&order=desc&per_page=15&page=1"));
}

QFuture<QList<PostEntity>> WpApi::getPostsList(qint64 category, int page)
{
    // Decoded on a worker thread, as the mobile API's lists are: a page of posts with their
    // content is large enough to stall the interface.
    return get(postsUrl(category, page)).then(DecodePool::instance(), [](const QByteArray& body) {
        DecodePool::enter();
        return decodeArray<PostEntity>(body);
    });
}

QFuture<QList<PostCategory>> WpApi::getCategoriesList()
{
    return get(categoriesUrl()).then(DecodePool::instance(), [](const QByteArray& body) {
        DecodePool::enter();
        return decodeArray<PostCategory>(body);
    });
}

// Completes with the body of whatever answer came, or an empty body when none did.
QFuture<QByteArray> WpApi::get(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = m_network->get(request);
    m_running.append(reply);

    auto promise = std::make_shared<QPromise<QByteArray>>();
    promise->start();
    connect(reply, &QNetworkReply::finished, this, [this, reply, promise] {
        m_running.removeAll(reply);
        reply->deleteLater();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        promise->addResult(answered ? reply->readAll() : QByteArray());
        promise->finish();
    });
    return promise->future();
}
