/*
 * Builds request bodies for the vehicle endpoints and passes them to MobileApi. The list read and
 * its kept copy send only the identity body. Add, edit and delete read the id and token from
 * Utils::_parent when called. Add and edit share appendFields, so both send the same field keys.
 * Each write returns MobileApi's future unchanged and leaves its answer to the caller.
 */
#include "vehicles/ChildrenService.h"

#include "network/MobileApi.h"
#include "session/Utils.h"
#include "session/identity_body.h"

namespace {

// The thirteen vehicle fields as both writes send them, in the back end's order. aktifmi, tarih
// and parent belong to the back end and never go back.
void appendFields(boost::json::object& body, const Araclarim& a)
{
    // Every key is set whatever the record holds; how an absent value is written is left to
    // json::textOrNull.
    body["a_marka"] = json::textOrNull(a.aMarka);
    body["a_model"] = json::textOrNull(a.aModel);
    body["a_yakit"] = json::textOrNull(a.aYakit);
    body["a_yili"] = json::textOrNull(a.aYili);
    body["a_plaka"] = json::textOrNull(a.aPlaka);
    body["a_muayene"] = json::textOrNull(a.aMuayene);
    body["a_sigorta"] = json::textOrNull(a.aSigorta);
    body["a_egsoz"] = json::textOrNull(a.aEgsoz);
    body["a_kasko"] = json::textOrNull(a.aKasko);
    body["a_bakimt"] = json::textOrNull(a.aBakimt);
    body["a_bakimk"] = json::textOrNull(a.aBakimk);
    body["a_odeneny"] = json::textOrNull(a.aOdeneny);
    body["a_gidenk"] = json::textOrNull(a.aGidenk);
    body["a_not"] = json::textOrNull(a.aNot);
}

} // namespace

ChildrenService::ChildrenService(MobileApi* api)
    : m_api(api)
{
}

QFuture<QList<Araclarim>> ChildrenService::fetchAraclarimList(
    const std::optional<QString>& userId, const std::optional<QString>& token)
{
    // Same endpoint name as keptAraclarimList, and the name the dialogs pass to
    // LocalStore::forgetList before a write.
    return m_api->fetchList<Araclarim>(QStringLiteral("aracget"), identityBody(userId, token));
}

QFuture<std::optional<Kept<QList<Araclarim>>>> ChildrenService::keptAraclarimList(
    const std::optional<QString>& userId, const std::optional<QString>& token)
{
    return m_api->storedList<Araclarim>(QStringLiteral("aracget"), identityBody(userId, token));
}

QFuture<boost::json::value> ChildrenService::aracGonder(Araclarim& record)
{
    const Parent& user = Utils::_parent;
    // Writes into the caller's record, so the dialog's m_record also holds the user id after
    // sending.
    record.userId = user.userId;
    boost::json::object body;
    body["user_id"] = json::textOrNull(record.userId);
    body["token"] = json::textOrNull(user.token);
    appendFields(body, record);
    return m_api->write(QStringLiteral("aracgonder"), body);
}

QFuture<boost::json::value> ChildrenService::aracDuzenle(Araclarim& record)
{
    const Parent& user = Utils::_parent;
    record.userId = user.userId;
    boost::json::object body;
    body["user_id"] = json::textOrNull(record.userId);
    // An edit names its row by the record's own id; an add sends none.
    body["id"] = json::textOrNull(record.id);
    body["token"] = json::textOrNull(user.token);
    appendFields(body, record);
    return m_api->write(QStringLiteral("aracduzenle"), body);
}

QFuture<boost::json::value> ChildrenService::aracSil(const std::optional<QString>& id)
{
    const Parent& user = Utils::_parent;
    boost::json::object body;
    body["user_id"] = json::textOrNull(user.userId);
    body["token"] = json::textOrNull(user.token);
    // A delete carries only the identity and the id, no vehicle fields.
    body["id"] = json::textOrNull(id);
    return m_api->write(QStringLiteral("aracsil"), body);
}
