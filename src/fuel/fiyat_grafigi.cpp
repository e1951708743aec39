/*
 * Turns fetched price rows into the chart's data. tarih reads a date in either of two forms;
 * basamak turns one row into an unclipped step; seriler clips those steps to the range, groups
 * them by item name and joins consecutive days into gap-free pieces. enUcuz uses the same steps to
 * pick each district's price on one day, and fiyatEkseni derives round axis bounds from the lowest
 * and highest price. The functions share no state.
 */
#include "fuel/fiyat_grafigi.h"

#include <algorithm>
#include <cmath>

namespace FiyatGrafigi {

namespace {

    // Takes the VAT or non-VAT price; a missing value and a NaN or infinite one both count as no
    // price, so the row yields no step.
    std::optional<double> fiyatOf(const AkaryakitResponse& r, bool kdvli)
    {
        const auto& v = kdvli ? r.kdvli : r.kdvsiz;
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        return v;
    }

    // The row's step before clipping, when everything it needs can be read.
    std::optional<Basamak> basamak(const AkaryakitResponse& r, bool kdvli)
    {
        const auto fiyat = fiyatOf(r, kdvli);
        const auto bas = tarih(r.bas);
        const auto bit = tarih(r.bit);
        // A row needs a readable price, both dates in order (a one-day step has bas equal to bit)
        // and a non-empty name.
        if (!fiyat || !bas || !bit || *bit < *bas || !r.adi || r.adi->isEmpty())
            return std::nullopt;
        return Basamak { *bas, *bit, *fiyat };
    }

} // namespace

std::optional<QDate> tarih(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString t = text->trimmed();
    // The dashed form is tried first; d and M also accept single digits, so 2026-12-1 parses, and
    // surrounding whitespace is already trimmed.
    for (const auto* form : { "yyyy-M-d", "d.M.yyyy" }) {
        const QDate d = QDate::fromString(t, QLatin1String(form));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

QList<Seri> seriler(const QList<AkaryakitResponse>& rows, const QDate& bas, const QDate& bit, bool kdvli,
    const std::optional<QString>& ilce)
{
    QList<Seri> out;
    // An empty or reversed range yields no lines.
    if (!bas.isValid() || !bit.isValid() || bit < bas)
        return out;
    QList<QList<Basamak>> steps; // per line, in the order the items appear
    for (const AkaryakitResponse& r : rows) {
        // A row without a district compares as an empty string, so it only matches an empty
        // filter.
        if (ilce && r.ilce.value_or(QString()) != *ilce)
            continue;
        auto step = basamak(r, kdvli);
        if (!step)
            continue;
        // Clipping example: a step from Mar 1 to Mar 31 in a range from Mar 10 to Apr 30 becomes
        // Mar 10 to Mar 31; a step wholly outside the range ends reversed and is skipped.
        step->bas = std::max(step->bas, bas);
        step->bit = std::min(step->bit, bit);
        if (step->bit < step->bas)
            continue;
        // Lines are found by linear search, which keeps first-appearance order; steps stays
        // parallel to out, index for index.
        auto line = std::find_if(out.begin(), out.end(), [&](const Seri& s) { return s.adi == *r.adi; });
        if (line == out.end()) {
            out.append(Seri { *r.adi, {} });
            steps.append(QList<Basamak> {});
            line = out.end() - 1;
        }
        steps[line - out.begin()].append(*step);
    }
    for (int i = 0; i < out.size(); ++i) {
        auto& list = steps[i];
        // Stable, so of two rows starting the same day the earlier one in the answer is drawn and
        // the later only adds days past it.
        std::stable_sort(list.begin(), list.end(), [](const Basamak& a, const Basamak& b) { return a.bas < b.bas; });
        QDate drawnUntil; // the last day drawn so far: an overlapping row only adds the days after it
        for (Basamak s : list) {
            // Example: drawn up to Mar 10, a step Mar 5 to Mar 20 becomes Mar 11 to Mar 20; a step
            // Mar 5 to Mar 8 turns reversed and is skipped.
            if (drawnUntil.isValid() && s.bas <= drawnUntil)
                s.bas = drawnUntil.addDays(1);
            if (s.bit < s.bas)
                continue;
            // A step that does not start the day after the last drawn day opens a new piece, so a
            // gap in days splits the line.
            if (!drawnUntil.isValid() || s.bas != drawnUntil.addDays(1))
                out[i].parcalar.append(Parca {});
            out[i].parcalar.last().append(s);
            drawnUntil = s.bit;
        }
    }
    return out;
}

QStringList ilceler(const QList<AkaryakitResponse>& rows)
{
    QStringList out;
    for (const AkaryakitResponse& r : rows)
        if (r.ilce && !r.ilce->isEmpty() && !out.contains(*r.ilce))
            out << *r.ilce;
    return out;
}

QList<IlceFiyati> enUcuz(const QList<AkaryakitResponse>& rows, const QString& adi, const QDate& gun, bool kdvli)
{
    QList<IlceFiyati> out;
    // Parallel to out: a later-starting step replaces the district's price, while one starting on
    // the same day or earlier keeps the first found.
    QList<QDate> since; // the start of the price kept for each district: the newest one holds
    for (const AkaryakitResponse& r : rows) {
        if (r.adi != adi || !r.ilce || r.ilce->isEmpty())
            continue;
        const auto step = basamak(r, kdvli);
        if (!step || gun < step->bas || gun > step->bit)
            continue;
        const auto at = std::find_if(out.begin(), out.end(), [&](const IlceFiyati& p) { return p.ilce == *r.ilce; });
        if (at == out.end()) {
            out.append(IlceFiyati { *r.ilce, step->fiyat });
            since.append(step->bas);
        } else if (step->bas > since[at - out.begin()]) {
            at->fiyat = step->fiyat;
            since[at - out.begin()] = step->bas;
        }
    }
    // Stable, so equal prices keep the answer's order.
    std::stable_sort(
        out.begin(), out.end(), [](const IlceFiyati& a, const IlceFiyati& b) { return a.fiyat < b.fiyat; });
    return out;
}

FiyatEkseni fiyatEkseni(double enDusuk, double enYuksek)
{
    // Room below and above, so a flat line does not lie on an axis.
    const double pay = std::max((enYuksek - enDusuk) * 0.1, 1.0);
    // The lower bound never goes below zero.
    const double lo = std::max(0.0, enDusuk - pay);
    const double hi = enYuksek + pay;
    // About four intervals; the step rounded up to 1, 2, 2.5 or 5 times a power of ten.
    const double kaba = (hi - lo) / 4;
    // onluk is the power of ten at or below the rough step; the first multiplier reaching the
    // rough step wins, with 10 times onluk as fallback, and the 1e-9 slack keeps an already round
    // step from being skipped by rounding.
    const double onluk = std::pow(10.0, std::floor(std::log10(kaba)));
    double adim = 10 * onluk;
    for (const double carpan : { 1.0, 2.0, 2.5, 5.0 })
        if (carpan * onluk >= kaba * (1 - 1e-9)) {
            adim = carpan * onluk;
            break;
        }
    int ondalik = 0;
    // The decimals the step needs, at most six: a step of 2.5 needs 1, 0.25 needs 2.
    while (ondalik < 6 && std::abs(adim * std::pow(10.0, ondalik) - std::round(adim * std::pow(10.0, ondalik))) > 1e-6)
        ++ondalik;
    FiyatEkseni eksen;
    // Bounds snap outward to whole steps; the offsets keep a bound that is already a multiple in
    // place. Prices 40 and 45: pay 1, lo 39, hi 46, rough step 1.75, step 2, axis 38 to 46 with 5
    // ticks.
    eksen.min = std::floor(lo / adim + 1e-9) * adim;
    eksen.max = std::ceil(hi / adim - 1e-9) * adim;
    eksen.tickCount = int(std::lround((eksen.max - eksen.min) / adim)) + 1;
    eksen.ondalik = ondalik;
    return eksen;
}

} // namespace FiyatGrafigi
