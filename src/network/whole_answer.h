#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

// Whether a finished reply carries a whole answer. Qt also reports statuses of 400 and above, and
// redirects it does not follow, as errors after the whole answer came; any other error
// (connection, TLS, a time-out, a body cut off before its announced length, a request that would
// have had to be sent again) means there is no answer, even where a status line had arrived.
inline bool isWholeAnswer(const QNetworkReply* reply)
{
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    switch (reply->error()) {
    case QNetworkReply::NoError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Takes a reply's body in as it arrives and calls `whole(body)` once the reply has finished and all
// of it is in (on a failed reply too: then with what came, often nothing). A fast link hands the
// interface thread megabytes at once; they are copied a slice at a time, once, straight from the
// reply into the body, with other events in between. The connections live as long as `context`.
template <typename Whole> void takeWholeBody(QNetworkReply* reply, QObject* context, Whole whole)
{
    struct Arriving {
        QByteArray body;
        bool finished = false;
        bool pumpQueued = false;
        bool done = false;
    };
    static constexpr qint64 kSlice = 128 * 1024; // fresh memory faults in page by page: keep each copy short
    static constexpr qint64 kReserveAtMost = 64LL * 1024 * 1024;
    auto state = std::make_shared<Arriving>();
    auto pump = std::make_shared<std::function<void()>>();
    *pump = [reply = QPointer<QNetworkReply>(reply), context, state, whole = std::move(whole),
                weakPump = std::weak_ptr<std::function<void()>>(pump)]() mutable {
        state->pumpQueued = false;
        if (!reply || state->done)
            return;
        QByteArray& body = state->body;
        if (body.capacity() == 0) {
            // Room for the whole answer where it says how long it is (within reason: the length is
            // the server's word).
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > 0 && announced <= kReserveAtMost)
                body.reserve(announced);
        }
        const qint64 slice = std::min(reply->bytesAvailable(), kSlice);
        if (slice > 0) {
            const qsizetype before = body.size();
            body.resize(before + slice);
            body.resize(before + std::max<qint64>(reply->read(body.data() + before, slice), 0));
        }
        if (reply->bytesAvailable() > 0) {
            if (!state->pumpQueued) {
                state->pumpQueued = true;
                QMetaObject::invokeMethod(
                    context,
                    [weakPump] {
                        if (auto p = weakPump.lock())
                            (*p)();
                    },
                    Qt::QueuedConnection);
            }
        } else if (state->finished) {
            state->done = true;
            whole(std::move(body));
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, context, [pump] { (*pump)(); });
    QObject::connect(reply, &QNetworkReply::finished, context, [pump, state] {
        state->finished = true;
        (*pump)();
    });
}
