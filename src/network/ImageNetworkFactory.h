#pragma once

#include "network/tls_config.h"

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The network of QML engines, which load remote images (Image, rich text) through it: TLS
// checked with the app's trusted CAs, same-origin redirects, no cookies, http and https only,
// and a size-limited disk cache in the app's private cache folder.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 cacheSize = 50 * 1024 * 1024;

    explicit ImageNetworkFactory(SharedTls tls, QString cacheDir = defaultCacheDir());

    // May be called on the engine's loader threads; every manager gets its own cache object.
    QNetworkAccessManager* create(QObject* parent) override;

    const QString& cacheDir() const { return m_cacheDir; }
    static QString defaultCacheDir(); // <app cache location>/images

private:
    const SharedTls m_tls;
    const QString m_cacheDir;
};

class ImageNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    ImageNetworkAccessManager(SharedTls tls, QObject* parent);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    SharedTls m_tls;
};
