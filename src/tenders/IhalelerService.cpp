/*
 * Both calls send the query's JSON under "ihale" to MobileApi, one fetching the list live and one
 * reading the answer kept for that body.
 */
#include "tenders/IhalelerService.h"

#include "network/MobileApi.h"

QFuture<QList<IhaleResponse>> IhalelerService::fetchIhaleList(const IhalePost& query) const
{
    return m_api->fetchList<IhaleResponse>(QStringLiteral("ihale"), query.toJson());
}

QFuture<std::optional<Kept<QList<IhaleResponse>>>> IhalelerService::keptIhaleList(const IhalePost& query) const
{
    return m_api->storedList<IhaleResponse>(QStringLiteral("ihale"), query.toJson());
}
