#pragma once

#include "network/json_support.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A district of the location data set.
struct Ilce {
    std::optional<QString> ilceAdi;

    static Ilce fromJson(const boost::json::value& v);
    boost::json::object toJson() const;
    bool operator==(const Ilce&) const = default;
};

// A province of the location data set, with its districts in file order.
struct Il {
    std::optional<QString> ilAdi;
    std::optional<QString> plakaKodu; // a JSON string in the data set, never a number
    QList<Ilce> ilceler;

    static Il fromJson(const boost::json::value& v);
    boost::json::object toJson() const;
    bool operator==(const Il&) const = default;
};

namespace Konum {

// The asset's text as provinces, in file order. DecodeError when it does not fit.
QList<Il> decodeIller(const QString& text);

// How a place name travels in requests: locale-independent upper case, then Ş Ğ Ç İ Ö Ü
// folded to S G C I O U (Şanlıurfa -> SANLIURFA, İstanbul -> ISTANBUL).
QString requestForm(const QString& name);

// The district picker's order: plain UTF-16 code units, no collation (Çankaya after Yenimahalle).
void sortByCodeUnits(QStringList& names);

// Type-to-jump in the pickers: the first name at or after `from` (wrapping) whose request form
// starts with the request form of `typed`; -1 when none does.
int jumpIndex(const QStringList& names, const QString& typed, int from = 0);

} // namespace Konum
