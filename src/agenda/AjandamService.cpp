/*
 * Wraps the agenda endpoints of MobileApi: the list fetch and its stored copy, adding a tracked
 * tender, and deleting an entry. The two list calls share the endpoint name and the identity body,
 * so both address the same list.
 */
#include "agenda/AjandamService.h"

#include "network/MobileApi.h"
#include "session/Utils.h"
#include "session/identity_body.h"

QFuture<QList<Ajandam>> AjandamService::fetchAjandamList(
    const std::optional<QString>& userId, const std::optional<QString>& token) const
{
    return m_api->fetchList<Ajandam>(QStringLiteral("ajandamget"), identityBody(userId, token));
}

QFuture<std::optional<Kept<QList<Ajandam>>>> AjandamService::keptAjandamList(
    const std::optional<QString>& userId, const std::optional<QString>& token) const
{
    return m_api->storedList<Ajandam>(QStringLiteral("ajandamget"), identityBody(userId, token));
}

QFuture<boost::json::value> AjandamService::ajandaadd(const std::optional<QString>& name,
    const std::optional<QString>& no, const std::optional<QString>& tar, const std::optional<QString>& aciklama,
    const std::optional<QString>& link) const
{
    // This endpoint alone spells the user id "UserId"; the back end relies on it.
    boost::json::object body;
    // The add and delete bodies take the user and token from the global Utils::_parent rather than
    // from parameters, so they go as null while the session holds none.
    body["UserId"] = json::textOrNull(Utils::_parent.userId);
    body["token"] = json::textOrNull(Utils::_parent.token);
    body["no"] = json::textOrNull(no);
    body["tar"] = json::textOrNull(tar);
    body["aciklama"] = json::textOrNull(aciklama);
    // The link travels under "links" and the name under "bag", and the request goes to "ihaleadd".
    body["links"] = json::textOrNull(link);
    body["bag"] = json::textOrNull(name);
    return m_api->write(QStringLiteral("ihaleadd"), body);
}

QFuture<boost::json::value> AjandamService::ajandaSil(const std::optional<QString>& id) const
{
    boost::json::object body;
    body["user_id"] = json::textOrNull(Utils::_parent.userId);
    body["token"] = json::textOrNull(Utils::_parent.token);
    body["id"] = json::textOrNull(id);
    return m_api->write(QStringLiteral("ajandasil"), body);
}
