#pragma once

#include "ads/Ilanlar.h"

#include <QVariantMap>

// What the ad cards show, composed from a record. Views bind to these texts; they compute nothing.
namespace IlanRows {

// Absent for the cards: null or the text "null".
bool absent(const std::optional<QString>& member);

// Keys: id, kategoriId, image, baslik, altBaslik, aracBilgileri, yer, tarihSaat, ucret, olusturma,
// mesaj, tarih, onayli.
QVariantMap row(const IlanlarResponse& ad);

} // namespace IlanRows
