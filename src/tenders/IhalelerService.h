#pragma once

#include "network/kept.h"
#include "tenders/Ihale.h"

#include <QFuture>
#include <QList>

class MobileApi;

// Tenders of a province over a date range; public data, no user id or token.
class IhalelerService {
public:
    explicit IhalelerService(MobileApi* api)
        : m_api(api)
    {
    }

    // 200: the tenders, decoded off the UI thread; 404: "Not found"; others: "Cannot get Servis".
    QFuture<QList<IhaleResponse>> fetchIhaleList(const IhalePost& query) const;
    // The answer the back end last gave to this query (for this user), if it was kept.
    QFuture<std::optional<Kept<QList<IhaleResponse>>>> keptIhaleList(const IhalePost& query) const;

private:
    MobileApi* m_api;
};
