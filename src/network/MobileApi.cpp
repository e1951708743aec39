#include "network/MobileApi.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <memory>

MobileApi::MobileApi(QNetworkAccessManager* network, QUrl baseUrl, QSslConfiguration tls, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_baseUrl(std::move(baseUrl))
    , m_tls(std::move(tls))
{
}

QUrl MobileApi::endpointUrl(const QString& endpoint) const
{
    return QUrl(m_baseUrl.toString() + QStringLiteral("api/mobil/") + endpoint);
}

QFuture<RawAnswer> MobileApi::post(const QString& endpoint, const boost::json::object& body)
{
    QNetworkRequest request(endpointUrl(endpoint));
    request.setRawHeader("Content-Type", "application/json-patch+json; charset=utf-8");
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    const std::string payload = boost::json::serialize(body);
    QNetworkReply* reply = m_network->post(request, QByteArray(payload.data(), static_cast<qsizetype>(payload.size())));

    auto promise = std::make_shared<QPromise<RawAnswer>>();
    promise->start();
    connect(reply, &QNetworkReply::finished, this, [reply, promise] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            promise->setException(std::make_exception_ptr(TransportError(reply->errorString())));
        } else {
            promise->addResult(RawAnswer { status.toInt(), reply->rawHeader("Content-Type"), reply->readAll() });
        }
        promise->finish();
    });
    return promise->future();
}

QByteArray MobileApi::fetchedUtf8(const RawAnswer& a)
{
    if (a.status == 200)
        return a.utf8();
    if (a.status == 404)
        throw ServiceError(QStringLiteral("Not found"));
    throw ServiceError(QStringLiteral("Cannot get Servis"));
}

QFuture<boost::json::value> MobileApi::write(const QString& endpoint, const boost::json::object& body)
{
    return post(endpoint, body).then(this, [](const RawAnswer& a) {
        if (a.status != 200)
            throw ServiceError(QStringLiteral("Kayıt yapılamadı???"));
        return json::parseUtf8(a.utf8());
    });
}
