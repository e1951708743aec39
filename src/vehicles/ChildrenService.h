#pragma once

#include "network/kept.h"
#include "vehicles/Araclarim.h"

#include <QFuture>
#include <QList>

class MobileApi;

// The four vehicle endpoints. Writes take the identity from the current user at the moment of
// the call and hand the decoded answer back unchanged (1 means success to the callers).
class ChildrenService {
public:
    explicit ChildrenService(MobileApi* api);

    QFuture<QList<Araclarim>> fetchAraclarimList(
        const std::optional<QString>& userId, const std::optional<QString>& token);
    // The list as the back end last gave it to this user, if it was kept.
    QFuture<std::optional<Kept<QList<Araclarim>>>> keptAraclarimList(
        const std::optional<QString>& userId, const std::optional<QString>& token);
    // Both store the current user's id into record.userId before sending.
    QFuture<boost::json::value> aracGonder(Araclarim& record);
    QFuture<boost::json::value> aracDuzenle(Araclarim& record);
    QFuture<boost::json::value> aracSil(const std::optional<QString>& id);

private:
    MobileApi* m_api;
};
