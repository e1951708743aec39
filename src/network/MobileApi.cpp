/*
 * Sends the mobile API's POST requests, follows each reply until its whole answer is in, and keeps
 * list answers in a local store when one is set. post() builds the request around a body that
 * cannot be rewound, records the reply in m_running, and resolves a shared promise once
 * takeWholeBody hands over the body; the destructor aborts whatever m_running still holds. Keeping
 * is split across threads: keyOf() builds the key where the request starts, keepOnItsThread()
 * posts the store write back to this object's thread, and keptAnswer() reads the stored answer
 * back.
 */
#include "network/MobileApi.h"

#include "network/whole_answer.h"
#include "store/LocalStore.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <cstring>

#include <memory>

namespace {

// The request body, read once and never rewound. Qt's HTTP client sends a request again on its
// own when the server closes a kept-alive connection before answering; it cannot with this body,
// so the request fails with ContentReSendError and a write never reaches the back end twice. A
// same-origin 307 or 308 cannot be followed with it either (Qt 6.4 does not rewind it for them).
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject* parent)
        : QIODevice(parent)
        , m_data(std::move(data))
    {
        // Unbuffered: each read goes straight to readData, so QIODevice keeps no second copy of
        // the body.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_read; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        // Example: a 10-byte body read with max 4 returns 4, 4, 2, then 0 once m_read reaches 10.
        const qint64 n = qMin(max, m_data.size() - m_read);
        std::memcpy(out, m_data.constData() + m_read, static_cast<size_t>(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

} // namespace

MobileApi::MobileApi(
    QNetworkAccessManager* network, QUrl baseUrl, SharedTls tls, int transferTimeoutMs, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_baseUrl(std::move(baseUrl))
    , m_tls(std::move(tls))
    , m_transferTimeoutMs(transferTimeoutMs)
{
}

MobileApi::~MobileApi()
{
    // The list is taken out whole, so m_running is already empty while the replies are being
    // aborted.
    for (const QPointer<QNetworkReply>& reply : std::exchange(m_running, {})) {
        // A null QPointer is a reply already deleted elsewhere.
        if (!reply)
            continue;
        // Cut the answer off first: the caller's future ends cancelled, not with an error.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

MobileApi* MobileApi::boundTo(QObject* owner) const
{
    // The copy shares the manager, base URL, TLS and time-out but starts with its own empty
    // m_running, so destroying it aborts only its own requests.
    auto* bound = new MobileApi(m_network, m_baseUrl, m_tls, m_transferTimeoutMs, owner);
    // Keeping settings are copied too, so list answers fetched through a bound object land in the
    // same store under the same user.
    bound->keepListAnswersIn(m_keptIn, m_keptFor);
    return bound;
}

void MobileApi::keepListAnswersIn(LocalStore* store, std::function<QString()> userId)
{
    m_keptIn = store;
    m_keptFor = std::move(userId);
}

std::optional<AnswerKey> MobileApi::keyOf(const QString& endpoint, const boost::json::object& body) const
{
    // No store, no user function, or a user function returning an empty id: no key, so such a
    // request is neither kept nor looked up.
    if (!m_keptIn || !m_keptFor)
        return std::nullopt;
    const QString user = m_keptFor();
    if (user.isEmpty())
        return std::nullopt;
    boost::json::object request = body;
    // Example: {"token":"x","page":1} becomes the key text {"page":1}, so requests that differ
    // only in their token share one kept answer; fields in another order give another key.
    request.erase("token"); // never written to the disk
    const std::string text = boost::json::serialize(request);
    return AnswerKey { user, endpoint, QByteArray(text.data(), qsizetype(text.size())) };
}

QFuture<std::optional<StoredAnswer>> MobileApi::keptAnswer(const AnswerKey& key) const
{
    // With no store, an empty ready result, so storedList finds nothing instead of failing.
    if (!m_keptIn)
        return QtFuture::makeReadyFuture(std::optional<StoredAnswer>());
    return m_keptIn->lastAnswer(key);
}

void MobileApi::keep(const AnswerKey& key, const RawAnswer& answer)
{
    // receivedAt is the moment of keeping, in UTC, not the time the server sent the answer.
    if (m_keptIn)
        m_keptIn->keepAnswer(key, StoredAnswer { answer.body, answer.contentType, QDateTime::currentDateTimeUtc() });
}

void MobileApi::keepOnItsThread(const QPointer<MobileApi>& api, const AnswerKey& key, const RawAnswer& answer)
{
    // Checked twice: here to post nothing to an object already gone, and in the lambda because the
    // object may go before the queued call runs; the queued call makes keep() run on target's
    // thread whichever thread calls this.
    if (MobileApi* target = api.data())
        QMetaObject::invokeMethod(
            target,
            [api, key, answer] {
                if (api)
                    api->keep(key, answer);
            },
            Qt::QueuedConnection);
}

QUrl MobileApi::endpointUrl(const QString& endpoint) const
{
    // Plain concatenation: with base <base>/ and endpoint "x" the URL is <base>/api/mobil/x, so
    // the base needs its trailing slash.
    return QUrl(m_baseUrl.toString() + QStringLiteral("api/mobil/") + endpoint);
}

QFuture<RawAnswer> MobileApi::post(const QString& endpoint, const boost::json::object& body)
{
    QNetworkRequest request(endpointUrl(endpoint));
    request.setRawHeader("Content-Type", "application/json-patch+json; charset=utf-8");
    request.setSslConfiguration(m_tls->get());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A frozen server or a dead link would otherwise keep the screen waiting for ever.
    request.setTransferTimeout(m_transferTimeoutMs);

    const std::string payload = boost::json::serialize(body);
    const QByteArray bytes(payload.data(), static_cast<qsizetype>(payload.size()));
    // Streamed, not buffered by Qt: a buffered body could be rewound and sent again.
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Created without a parent and handed to the reply right after post(), so the body lives as
    // long as the reply.
    auto* upload = new OneShotBody(bytes, nullptr);
    QNetworkReply* reply = m_network->post(request, upload);
    upload->setParent(reply);

    // Recorded before any answer can arrive, so the destructor can abort it; the callback removes
    // it again.
    m_running.append(reply);
    // The promise is shared by the callback and the returned future, and is started before the
    // future is handed out.
    auto promise = std::make_shared<QPromise<RawAnswer>>();
    promise->start();
    takeWholeBody(reply, this, [this, reply, promise](QByteArray body) {
        m_running.removeAll(reply);
        reply->deleteLater();
        // Both branches end in finish(), so the future completes with either the answer or a
        // TransportError.
        if (!isWholeAnswer(reply)) {
            promise->setException(std::make_exception_ptr(TransportError(reply->errorString())));
        } else {
            // A missing status attribute reads as 0.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            promise->addResult(RawAnswer { status, reply->rawHeader("Content-Type"), std::move(body) });
        }
        promise->finish();
    });
    return promise->future();
}

QByteArray MobileApi::fetchedUtf8(const RawAnswer& a)
{
    // Only 200 yields a body; 404 and every other status, such as 500 or 302, become ServiceError.
    if (a.status == 200)
        return a.utf8();
    if (a.status == 404)
        throw ServiceError(QStringLiteral("Not found"));
    throw ServiceError(QStringLiteral("Cannot get Servis"));
}

QFuture<boost::json::value> MobileApi::write(const QString& endpoint, const boost::json::object& body)
{
    // Only 200 succeeds, and the body is parsed as JSON with no check of its shape, on the ordered
    // decoding thread.
    return decodedInOrder(post(endpoint, body), [](const RawAnswer& a) {
        if (a.status != 200)
            throw ServiceError(QCoreApplication::translate("ServiceError", "Kayıt yapılamadı???"));
        return json::parseUtf8(a.utf8());
    });
}
