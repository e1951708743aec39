#pragma once

#include "network/api_errors.h"
#include "network/body_text.h"
#include "network/decode_pool.h"
#include "network/json_support.h"
#include "network/kept.h"
#include "network/tls_config.h"
#include "store/stored_answer.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent>

#include <functional>
#include <optional>

class LocalStore;
class QNetworkAccessManager;
class QNetworkReply;

// One answer of the back end, as it came.
struct RawAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    QString text() const { return BodyText::decode(body, contentType); }
    QByteArray utf8() const { return BodyText::toUtf8(body, contentType); }
};

// The one request convention of the mobile API: an HTTPS POST of a compact JSON object to
// <base>api/mobil/<endpoint>, one Content-Type header, no query, no cookies, same-origin
// redirects only. Operations complete with records or fail with ServiceError, TransportError
// or DecodeError.
class MobileApi : public QObject {
    Q_OBJECT
public:
    // A request that receives no byte for transferTimeoutMs fails with a TransportError.
    MobileApi(
        QNetworkAccessManager* network, QUrl baseUrl, SharedTls tls, int transferTimeoutMs, QObject* parent = nullptr);
    // Requests still running are aborted: nobody is left to take their answers.
    ~MobileApi() override;

    // The same convention for one owner (a screen's state): destroyed with it, so a request whose
    // screen has closed does not stay open for ever on a server that never answers.
    MobileApi* boundTo(QObject* owner) const;

    QUrl endpointUrl(const QString& endpoint) const;

    // Every list answer that decodes is kept in `store` under the user `userId` names (nothing is
    // kept while it names nobody), by endpoint and request without its token; storedList finds it.
    void keepListAnswersIn(LocalStore* store, std::function<QString()> userId);
    // The key of a request: the signed-in user, the endpoint, the body without the token.
    std::optional<AnswerKey> keyOf(const QString& endpoint, const boost::json::object& body) const;

    // Sends the body once and completes with whatever status came back, once the whole answer is
    // in; fails only on transport errors (an answer that broke off is one).
    QFuture<RawAnswer> post(const QString& endpoint, const boost::json::object& body);

    // 200: the array, each element decoded by Record::fromJson; the charset, the JSON and the records
    // are all decoded on a worker thread. 404: "Not found"; other statuses: "Cannot get Servis".
    // A list whose answer decodes is kept (see keepListAnswersIn): the decoding thread hands the raw
    // answer to this object's thread, and the records never pass through it (a continuation without
    // a context still runs on the decoding thread, where thousands of records are also dropped).
    template <typename Record>
    QFuture<QList<Record>> fetchList(const QString& endpoint, const boost::json::object& body)
    {
        return post(endpoint, body)
            .then(DecodePool::instance(),
                [key = keyOf(endpoint, body), api = QPointer<MobileApi>(this)](const RawAnswer& a) {
                    DecodePool::enter();
                    QList<Record> records = decodeListAnswer<Record>(a);
                    if (key)
                        keepOnItsThread(api, *key, a);
                    return records;
                });
    }

    // The answer kept for this request, decoded as fetchList decodes it; nothing when none is kept
    // or it no longer decodes. Never fails.
    template <typename Record>
    QFuture<std::optional<Kept<QList<Record>>>> storedList(const QString& endpoint, const boost::json::object& body)
    {
        using Result = std::optional<Kept<QList<Record>>>;
        const std::optional<AnswerKey> key = keyOf(endpoint, body);
        if (!key)
            return QtFuture::makeReadyFuture(Result());
        return keptAnswer(*key).then(DecodePool::instance(), [](const std::optional<StoredAnswer>& s) {
            DecodePool::enter();
            if (!s)
                return Result();
            try {
                return Result(Kept<QList<Record>> {
                    decodeListAnswer<Record>(RawAnswer { 200, s->contentType, s->body }), s->receivedAt });
            } catch (const std::exception&) {
                return Result();
            }
        });
    }

    // Statuses as fetchList; the object is decoded on a worker too (an answer can be large whatever
    // the call), one answer after another in the order they came.
    template <typename Record> QFuture<Record> fetchObject(const QString& endpoint, const boost::json::object& body)
    {
        return decodedInOrder(post(endpoint, body), [](const RawAnswer& a) { return decodeObjectAnswer<Record>(a); });
    }

    // Runs `decode` on the answer on the ordered decoding thread (see DecodePool::inOrder).
    template <typename Decode> static auto decodedInOrder(QFuture<RawAnswer> answer, Decode decode)
    {
        return answer.then(DecodePool::inOrder(), [decode = std::move(decode)](const RawAnswer& a) {
            DecodePool::enter();
            return decode(a);
        });
    }

    // 200: the decoded JSON value, unchanged; other statuses: "Kayıt yapılamadı???". Decoded as
    // fetchObject decodes.
    QFuture<boost::json::value> write(const QString& endpoint, const boost::json::object& body);

    // A list answer as fetchList decodes it, on the calling thread.
    template <typename Record> static QList<Record> decodeListAnswer(const RawAnswer& a)
    {
        return decodeListUtf8<Record>(fetchedUtf8(a));
    }

    // An object answer as fetchObject decodes it.
    template <typename Record> static Record decodeObjectAnswer(const RawAnswer& a)
    {
        return Record::fromJson(json::parseUtf8(fetchedUtf8(a)));
    }

    template <typename Record> static QList<Record> decodeListUtf8(QByteArrayView utf8)
    {
        boost::json::monotonic_resource arena;
        const boost::json::value v = json::parseUtf8(utf8, arena);
        if (!v.is_array())
            throw DecodeError(QStringLiteral("Expected a JSON array"));
        QList<Record> records;
        records.reserve(static_cast<qsizetype>(v.get_array().size()));
        for (const auto& element : v.get_array())
            records.append(Record::fromJson(element));
        return records;
    }
    template <typename Record> static QList<Record> decodeList(const QString& text)
    {
        return decodeListUtf8<Record>(text.toUtf8());
    }

private:
    void keep(const AnswerKey& key, const RawAnswer& answer);
    // From any thread: `api` keeps the answer on its own thread, unless it has gone by then.
    static void keepOnItsThread(const QPointer<MobileApi>& api, const AnswerKey& key, const RawAnswer& answer);
    QFuture<std::optional<StoredAnswer>> keptAnswer(const AnswerKey& key) const;
    // The body of a 200 answer as UTF-8; ServiceError for the other statuses.
    static QByteArray fetchedUtf8(const RawAnswer& a);

    QNetworkAccessManager* m_network;
    QUrl m_baseUrl;
    SharedTls m_tls;
    int m_transferTimeoutMs;
    QList<QPointer<QNetworkReply>> m_running;
    QPointer<LocalStore> m_keptIn;
    std::function<QString()> m_keptFor;
};
