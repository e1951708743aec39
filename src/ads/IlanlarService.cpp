/*
 * Wraps the ad endpoints of MobileApi. Reads pass the query or identity body to the endpoints
 * "ilanget", "userilanget" and "ilandetay". Writes first check for a signed-in user and fill the
 * identity members from Utils::_parent at the moment of the call. The owner lookup decodes into
 * one process-wide record and hands callers a copy taken as it is decoded.
 */
#include "ads/IlanlarService.h"

#include "network/MobileApi.h"
#include "session/Utils.h"
#include "session/identity_body.h"

#include <QCoreApplication>
#include <QPromise>

#include <memory>

namespace {

// A write needs a signed-in user; without one it fails here instead of sending an empty identity.
// A user record that lacks a member (a token, say) still is one: the member goes out as null.
bool signedIn() { return Utils::_parent != Parent {}; }

// Returns a future that has already failed with a ServiceError, so callers reach their onFailed
// handlers just as for a network failure.
QFuture<boost::json::value> notSignedIn()
{
    QPromise<boost::json::value> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(ServiceError(QCoreApplication::translate("ServiceError", "Oturum açılmamış"))));
    promise.finish();
    return promise.future();
}

// The lookup's decoder: writes into the shared record, hands back what it stored.
struct OwnerLookup {
    // The copy is made inside fromJson, right after the shared record is written, so it holds this
    // lookup's owner even if another lookup writes the record later.
    ItemDetails details;
    static OwnerLookup fromJson(const boost::json::value& v)
    {
        ItemDetails::readInto(IlanlarService::itemDetails(), v);
        return OwnerLookup { IlanlarService::itemDetails() };
    }
};

} // namespace

IlanlarService::IlanlarService(MobileApi* api)
    : m_api(api)
{
}

ItemDetails& IlanlarService::itemDetails()
{
    // A single record per process, created on first call.
    static ItemDetails shared;
    return shared;
}

QList<IlanlarResponse> IlanlarService::parseIlanlarList(const QString& text)
{
    return MobileApi::decodeList<IlanlarResponse>(text);
}

QFuture<QList<IlanlarResponse>> IlanlarService::fetchIlanlarList(const IlanlarPost& query)
{
    // The kept variant below passes the same endpoint and body as this fetch.
    return m_api->fetchList<IlanlarResponse>(QStringLiteral("ilanget"), query.toJson());
}

QFuture<std::optional<Kept<QList<IlanlarResponse>>>> IlanlarService::keptIlanlarList(const IlanlarPost& query)
{
    return m_api->storedList<IlanlarResponse>(QStringLiteral("ilanget"), query.toJson());
}

QFuture<QList<IlanlarResponse>> IlanlarService::fetchuserIlanlarList(
    const std::optional<QString>& userId, const std::optional<QString>& token)
{
    // The user's list is keyed by identity, not by paging; no page number or limit is sent.
    return m_api->fetchList<IlanlarResponse>(QStringLiteral("userilanget"), identityBody(userId, token));
}

QFuture<std::optional<Kept<QList<IlanlarResponse>>>> IlanlarService::keptuserIlanlarList(
    const std::optional<QString>& userId, const std::optional<QString>& token)
{
    return m_api->storedList<IlanlarResponse>(QStringLiteral("userilanget"), identityBody(userId, token));
}

QFuture<ItemDetails> IlanlarService::fetchItemUserList(const std::optional<QString>& id)
{
    boost::json::object body;
    body["id"] = json::textOrNull(id);
    // Only the copied details leave the future, not the shared record.
    return m_api->fetchObject<OwnerLookup>(QStringLiteral("ilandetay"), body).then([](const OwnerLookup& l) {
        return l.details;
    });
}

// The key names differ from the record's: Iladib goes out as "il", ilceadib as "ilce", mahalleadib
// as "mahalle", basTarih as "bas" and bitTarih as "bit".
boost::json::object IlanlarService::postingBody(const IlanlarResponse& ad, const std::optional<QString>& token)
{
    boost::json::object o;
    o["UserId"] = json::textOrNull(ad.UserId);
    o["token"] = json::textOrNull(token);
    o["KategoriID"] = json::textOrNull(ad.KategoriID);
    o["il"] = json::textOrNull(ad.Iladib);
    o["ilce"] = json::textOrNull(ad.ilceadib);
    o["mahalle"] = json::textOrNull(ad.mahalleadib);
    o["bas"] = json::textOrNull(ad.basTarih);
    o["bit"] = json::textOrNull(ad.bitTarih);
    o["ucret"] = json::textOrNull(ad.ucret);
    o["basSaat"] = json::textOrNull(ad.basSaat);
    o["bitSaat"] = json::textOrNull(ad.bitSaat);
    o["baslik"] = json::textOrNull(ad.baslik);
    o["mesaj"] = json::textOrNull(ad.mesaj);
    return o;
}

QFuture<boost::json::value> IlanlarService::ilanGonder(IlanlarResponse ad)
{
    if (!signedIn())
        return notSignedIn();
    // Any UserId the caller put in the ad is replaced by the signed-in user's.
    ad.UserId = Utils::_parent.userId;
    return m_api->write(QStringLiteral("ilangonder"), postingBody(ad, Utils::_parent.token));
}

QFuture<boost::json::value> IlanlarService::ilanSil(const std::optional<QString>& id)
{
    if (!signedIn())
        return notSignedIn();
    boost::json::object body;
    // Deletion sends "user_id", not "UserId" as posting does.
    body["user_id"] = json::textOrNull(Utils::_parent.userId);
    body["token"] = json::textOrNull(Utils::_parent.token);
    body["id"] = json::textOrNull(id);
    return m_api->write(QStringLiteral("userilansil"), body);
}

QFuture<boost::json::value> IlanlarService::bildirimGonder(bildirim note)
{
    if (!signedIn())
        return notSignedIn();
    const Parent& user = Utils::_parent;
    // All four identity members are overwritten from the current user; only the recipient "to"
    // comes from the caller.
    note.UserId = user.userId;
    note.token = user.token;
    note.tel = user.Tel;
    note.mails = user.email;
    return m_api->write(QStringLiteral("bildirim"), note.requestBody());
}

bool IlanlarService::accepted(const boost::json::value& answer)
{
    // Only the integer 1 counts as accepted, whether it was parsed signed or unsigned; 1.0 or the
    // text "1" does not.
    return (answer.is_int64() && answer.get_int64() == 1) || (answer.is_uint64() && answer.get_uint64() == 1);
}
