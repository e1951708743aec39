#pragma once

#include "fuel/Akaryakit.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the price chart draws, worked out from the rows of a fetch: each price as a step over the
// days it is valid, one line per priced item. Rows whose name, price or dates are missing or
// unreadable are left out; they are never drawn at zero.
namespace FiyatGrafigi {

// One price over the days it holds, clipped to the range: from the start of `bas` to the end of
// `bit`, both days inclusive.
struct Basamak {
    QDate bas;
    QDate bit;
    double fiyat = 0;
    bool operator==(const Basamak&) const = default;
};

// A line without gaps: each step starts the day after the one before ends.
using Parca = QList<Basamak>;

struct Seri {
    QString adi;
    QList<Parca> parcalar; // a gap in the days (a missing or unreadable price) starts a new piece
    bool operator==(const Seri&) const = default;
};

// A date as the back end sends it: 2026-12-10, 2026-12-1 or 10.12.2026.
std::optional<QDate> tarih(const std::optional<QString>& text);

// The lines of the rows of one district (all rows when `ilce` is not given), in the order the
// items first appear, over the days from `bas` to `bit`. `kdvli` picks the price with VAT.
QList<Seri> seriler(const QList<AkaryakitResponse>& rows, const QDate& bas, const QDate& bit, bool kdvli,
    const std::optional<QString>& ilce = std::nullopt);

// The districts of the answer in the order they first appear.
QStringList ilceler(const QList<AkaryakitResponse>& rows);

struct IlceFiyati {
    QString ilce;
    double fiyat = 0;
    bool operator==(const IlceFiyati&) const = default;
};

// "En ucuz": the districts' prices of item `adi` on day `gun`, cheapest first; districts without a
// readable price that day are left out, equal prices keep the answer's order.
QList<IlceFiyati> enUcuz(const QList<AkaryakitResponse>& rows, const QString& adi, const QDate& gun, bool kdvli);

// The price axis: from a little under the lowest price to a little over the highest, on round
// ticks (a step of 1, 2, 2.5 or 5 times a power of ten) that the labels show with just the decimals
// the step needs.
struct FiyatEkseni {
    double min = 0;
    double max = 0;
    int tickCount = 2;
    int ondalik = 0;
    bool operator==(const FiyatEkseni&) const = default;
};
FiyatEkseni fiyatEkseni(double enDusuk, double enYuksek);

} // namespace FiyatGrafigi
