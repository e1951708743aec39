#pragma once

#include "fuel/Akaryakit.h"
#include "network/kept.h"

#include <QFuture>
#include <QList>

class MobileApi;

// Fuel prices; public data, so the query carries no user id or token.
class AkaryakitService {
public:
    explicit AkaryakitService(MobileApi* api)
        : m_api(api)
    {
    }

    // 200: the rows, decoded off the UI thread; 404: "Not found"; others: "Cannot get Servis".
    QFuture<QList<AkaryakitResponse>> fetchAkaryakitList(const AkaryakitPost& query) const;
    // The answer the back end last gave to this query, if it was kept.
    QFuture<std::optional<Kept<QList<AkaryakitResponse>>>> keptAkaryakitList(const AkaryakitPost& query) const;

private:
    MobileApi* m_api;
};
