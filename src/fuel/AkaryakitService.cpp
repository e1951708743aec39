/*
 * Both calls send the query's JSON to the "petrols" endpoint: one live through fetchList, the
 * other from stored answers through storedList.
 */
#include "fuel/AkaryakitService.h"

#include "network/MobileApi.h"

QFuture<QList<AkaryakitResponse>> AkaryakitService::fetchAkaryakitList(const AkaryakitPost& query) const
{
    return m_api->fetchList<AkaryakitResponse>(QStringLiteral("petrols"), query.toJson());
}

QFuture<std::optional<Kept<QList<AkaryakitResponse>>>> AkaryakitService::keptAkaryakitList(
    const AkaryakitPost& query) const
{
    return m_api->storedList<AkaryakitResponse>(QStringLiteral("petrols"), query.toJson());
}
