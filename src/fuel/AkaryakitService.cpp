#include "fuel/AkaryakitService.h"

#include "network/MobileApi.h"

QFuture<QList<AkaryakitResponse>> AkaryakitService::fetchAkaryakitList(const AkaryakitPost& query) const
{
    return m_api->fetchList<AkaryakitResponse>(QStringLiteral("petrols"), query.toJson());
}
