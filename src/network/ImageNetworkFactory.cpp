/*
 * Builds the network managers that QML engines load remote images through: the factory gives each
 * engine a new ImageNetworkAccessManager with its own disk cache object over the shared folder,
 * and that manager rewrites each request before Qt sends it. The TLS configuration is read from
 * the shared holder on each request, not when the manager is made.
 */
#include "network/ImageNetworkFactory.h"

#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>

ImageNetworkFactory::ImageNetworkFactory(SharedTls tls, QString cacheDir)
    : m_tls(std::move(tls))
    , m_cacheDir(std::move(cacheDir))
{
}

QString ImageNetworkFactory::defaultCacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent)
{
    auto* manager = new ImageNetworkAccessManager(m_tls, parent);
    // The cache is parented to the manager and destroyed with it; managers share only the
    // directory, never a cache object.
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDir);
    cache->setMaximumCacheSize(cacheSize);
    manager->setCache(cache);
    return manager;
}

ImageNetworkAccessManager::ImageNetworkAccessManager(SharedTls tls, QObject* parent)
    : QNetworkAccessManager(parent)
    , m_tls(std::move(tls))
{
}

QNetworkReply* ImageNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkRequest r(request);
    const QString scheme = r.url().scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Nothing but remote images comes through here; local files and resources never do.
        r.setUrl(QUrl()); // answered with an error reply
    }
    r.setSslConfiguration(m_tls->get());
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // PreferCache: a cached copy is used even when stale, and the network is asked only when
    // nothing is cached.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // As for the API: HTTP/1.1 only; a request queued while HTTP/2 is being negotiated can stall.
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(op, r, outgoingData);
}
