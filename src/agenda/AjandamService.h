#pragma once

#include "agenda/Ajandam.h"
#include "network/kept.h"

#include <QFuture>
#include <QList>

class MobileApi;

// The agenda endpoints. The two writes answer the decoded body unchanged (1 means done).
class AjandamService {
public:
    explicit AjandamService(MobileApi* api)
        : m_api(api)
    {
    }

    // 200: the entries, decoded off the UI thread; 404: "Not found"; others: "Cannot get Servis".
    // An absent id or token goes as null, as in every request that carries the user.
    QFuture<QList<Ajandam>> fetchAjandamList(
        const std::optional<QString>& userId, const std::optional<QString>& token) const;
    // The list as the back end last gave it to this user, if it was kept.
    QFuture<std::optional<Kept<QList<Ajandam>>>> keptAjandamList(
        const std::optional<QString>& userId, const std::optional<QString>& token) const;
    // Tracks a tender for the current user: its name travels as "bag", its link as "links".
    // Non-200: "Kayıt yapılamadı???".
    QFuture<boost::json::value> ajandaadd(const std::optional<QString>& name, const std::optional<QString>& no,
        const std::optional<QString>& tar, const std::optional<QString>& aciklama,
        const std::optional<QString>& link) const;
    // Non-200: "Kayıt yapılamadı???".
    QFuture<boost::json::value> ajandaSil(const std::optional<QString>& id) const;

private:
    MobileApi* m_api;
};
