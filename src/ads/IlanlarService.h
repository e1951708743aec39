#pragma once

#include "ads/Ilanlar.h"
#include "ads/ItemDetails.h"
#include "network/kept.h"

#include <QFuture>
#include <QList>

class MobileApi;

// The six ad endpoints. Lists are decoded on a worker thread; the owner lookup on the calling
// thread. The three writes read the current user when called and fail before sending without one.
class IlanlarService {
public:
    explicit IlanlarService(MobileApi* api);

    // 404: "Not found"; other statuses: "Cannot get Servis".
    QFuture<QList<IlanlarResponse>> fetchIlanlarList(const IlanlarPost& query);
    // The board's page for this query as the back end last gave it, if it was kept.
    QFuture<std::optional<Kept<QList<IlanlarResponse>>>> keptIlanlarList(const IlanlarPost& query);
    QFuture<QList<IlanlarResponse>> fetchuserIlanlarList(
        const std::optional<QString>& userId, const std::optional<QString>& token);
    // The user's ads as the back end last gave them, if they were kept.
    QFuture<std::optional<Kept<QList<IlanlarResponse>>>> keptuserIlanlarList(
        const std::optional<QString>& userId, const std::optional<QString>& token);
    // Overwrites the shared itemDetails and completes with a copy of what this lookup stored, so
    // that a caller never shows another lookup's owner.
    QFuture<ItemDetails> fetchItemUserList(const std::optional<QString>& id);

    // Any status but 200: "Kayıt yapılamadı???"; 200: the decoded body (1 means success).
    QFuture<boost::json::value> ilanGonder(IlanlarResponse ad);
    QFuture<boost::json::value> ilanSil(const std::optional<QString>& id);
    QFuture<boost::json::value> bildirimGonder(bildirim note);

    // The decoding step of the two list operations; plain data in and out, for a worker thread.
    static QList<IlanlarResponse> parseIlanlarList(const QString& text);

    // The one owner record of the process, written by every successful lookup.
    static ItemDetails& itemDetails();

    // The posting body: UserId, token, KategoriID, il, ilce, mahalle, bas, bit, ucret, basSaat,
    // bitSaat, baslik, mesaj.
    static boost::json::object postingBody(const IlanlarResponse& ad, const std::optional<QString>& token);

    // A write's answer that the screens count as success: exactly the JSON number 1.
    static bool accepted(const boost::json::value& answer);

private:
    MobileApi* m_api;
};
