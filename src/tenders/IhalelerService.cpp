#include "tenders/IhalelerService.h"

#include "network/MobileApi.h"

QFuture<QList<IhaleResponse>> IhalelerService::fetchIhaleList(const IhalePost& query) const
{
    return m_api->fetchList<IhaleResponse>(QStringLiteral("ihale"), query.toJson());
}
