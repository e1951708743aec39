#pragma once

#include "ads/Ilanlar.h"
#include "components/RowModel.h"

// What the ad cards show, composed from a record. Views bind to these texts; they compute nothing.
struct IlanRow {
    QString id;
    QString image; // the category's picture, empty for an unknown category
    QString baslik;
    QString altBaslik; // "Acıklama: " and the description
    QString aracBilgileri;
    QString yer;
    QString tarihSaat;
    QString ucret;
    QString olusturma;
    QString mesaj;
    QString tarih;
    bool onayli = false;

    static IlanRow from(const IlanlarResponse& ad);
    static QList<IlanRow> from(const QList<IlanlarResponse>& ads);
    // One role per field, named as the field ("id" is "ilanId": QML keeps "id" for itself).
    static QList<RowModel<IlanRow>::Role> roles();
};

namespace IlanRows {
// Absent for the cards: null or the text "null".
bool absent(const std::optional<QString>& member);
} // namespace IlanRows
