#pragma once

#include "network/tls_config.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// One answer of the blog, as it came.
struct BlogAnswer {
    int status = 0;
    QByteArray body;
    QByteArray contentType; // the Content-Type header's bytes
};

// The blog's WordPress REST interface on the wire: plain HTTPS GET under
// <web host>blog/wp-json/wp/v2/, no headers or user data of ours, no cookies, same-origin
// redirects only, and a transfer time-out. Answers come back raw: what they hold is for the
// caller to decode.
class BlogClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTransferTimeout { 30000 };

    BlogClient(QNetworkAccessManager* network, QUrl webHost, SharedTls tls, QObject* parent = nullptr);
    // Requests still running are aborted: nobody is left to take their answers.
    ~BlogClient() override;

    // The same client for one owner (a screen's state), destroyed with it, so that a request
    // whose screen has closed does not stay open.
    BlogClient* boundTo(QObject* owner) const;

    // A request that receives no byte for this long ends as a transport error. One value for this
    // client and all bound to it (tests shorten it), read when a request starts.
    void setTransferTimeout(std::chrono::milliseconds timeout) { *m_transferTimeout = timeout; }
    std::chrono::milliseconds transferTimeout() const { return *m_transferTimeout; }

    // <web host>blog/wp-json/wp/v2/ followed by `route` ("posts?_embed&page=1").
    QUrl url(const QString& route) const;

    // Completes with the answer whatever its status; fails with TransportError when no whole
    // answer came (connection, TLS, time-out, a body cut off). Cancelled when this client goes.
    QFuture<BlogAnswer> get(const QString& route);

private:
    QNetworkAccessManager* m_network;
    QUrl m_webHost;
    SharedTls m_tls;
    std::shared_ptr<std::chrono::milliseconds> m_transferTimeout;
    QList<QPointer<QNetworkReply>> m_running;
};
