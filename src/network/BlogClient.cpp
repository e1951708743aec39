/*
 * Sends GET requests to the blog's JSON routes under the web host and turns each reply into a
 * future. Each reply is tracked in m_running until its whole body arrives; the future then
 * resolves with status, body and content type, or fails with a TransportError. Destroying the
 * client aborts what is still running. boundTo makes a client owned by another object that shares
 * the network manager, TLS source and timeout.
 */
#include "network/BlogClient.h"

#include "network/api_errors.h"
#include "network/whole_answer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <memory>
#include <utility>

BlogClient::BlogClient(QNetworkAccessManager* network, QUrl webHost, SharedTls tls, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_webHost(std::move(webHost))
    , m_tls(std::move(tls))
    , m_transferTimeout(std::make_shared<std::chrono::milliseconds>(defaultTransferTimeout))
{
}

BlogClient::~BlogClient()
{
    // The list is emptied before the loop, and QPointer skips replies already deleted elsewhere.
    for (const QPointer<QNetworkReply>& reply : std::exchange(m_running, {})) {
        if (!reply)
            continue;
        reply->disconnect(this); // the caller's future ends cancelled
        reply->abort();
        reply->deleteLater();
    }
}

BlogClient* BlogClient::boundTo(QObject* owner) const
{
    auto* bound = new BlogClient(m_network, m_webHost, m_tls, owner);
    // The bound client shares the same timeout object, not a copy of its value.
    bound->m_transferTimeout = m_transferTimeout;
    return bound;
}

QUrl BlogClient::url(const QString& route) const
{
    // The route is appended to the host text as is, so the host must end with a slash.
    return QUrl(m_webHost.toString() + QStringLiteral("blog/wp-json/wp/v2/") + route);
}

QFuture<BlogAnswer> BlogClient::get(const QString& route)
{
    QNetworkRequest request(url(route));
    request.setSslConfiguration(m_tls->get());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Cookies are neither sent nor stored automatically for these requests.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A server that accepts the request and then says nothing would otherwise keep it for ever.
    request.setTransferTimeout(int(m_transferTimeout->count()));
    QNetworkReply* reply = m_network->get(request);
    m_running.append(reply);

    // Shared with the handler, which outlives this call.
    auto promise = std::make_shared<QPromise<BlogAnswer>>();
    promise->start();
    takeWholeBody(reply, this, [this, reply, promise](QByteArray body) {
        m_running.removeAll(reply);
        reply->deleteLater();
        // Only a complete answer resolves the future; otherwise it fails with the reply's error
        // text.
        if (isWholeAnswer(reply)) {
            promise->addResult(BlogAnswer { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                std::move(body), reply->rawHeader("Content-Type") });
        } else {
            promise->setException(std::make_exception_ptr(TransportError(reply->errorString())));
        }
        promise->finish();
    });
    return promise->future();
}
