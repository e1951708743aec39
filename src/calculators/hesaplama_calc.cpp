/*
 * Works out a route's total distance, road and distance coefficients, and its daily, per-route and
 * yearly costs. Each figure is recorded through HesapKaydi as it is computed, and the value kaydet
 * hands back feeds the next step, so the working shown matches the returned figures. The pickers
 * are fixed tables of shown label and value text, built once on first use. chosenIndex maps a
 * quantity back to an entry by comparing its shortest decimal text with each value string. The
 * guide pay helpers scale a constant daily rate by vehicles and days.
 */
#include "calculators/hesaplama_calc.h"

#include "components/text_forms.h"

#include <QCoreApplication>

namespace Hesaplama {

namespace {

    const QString lira = QStringLiteral("₺");
    QString sayi(double v) { return TextForms::shortestDecimal(v); }
    // Money is shown with two decimals and the lira sign; every other quantity is shown in its
    // shortest decimal form.
    QString tutar(double v) { return TextForms::fixedDecimals(v, 2) + lira; }
    // Each QString::arg call replaces the lowest-numbered marker still left, so values must be
    // listed in marker order: the first value fills %1, the second %2, and so on.
    QString arg(const QString& pattern, std::initializer_list<double> values)
    {
        QString out = pattern;
        for (double v : values)
            out = out.arg(sayi(v));
        return out;
    }

} // namespace

Results hesapla(const Inputs& in)
{
    Results r;
    HesapKaydi h;
    // K is recorded first because every later step divides by it or multiplies by it. Example:
    // A=30, S=10, T=5 gives K=45.
    r.toplamKm = h.kaydet(QStringLiteral("Toplam mesafe (K)"),
        arg(QStringLiteral("A + S + T = %1 + %2 + %3"), { in.asfalt, in.stabilize, in.toprak }),
        in.asfalt + in.stabilize + in.toprak, sayi(in.asfalt + in.stabilize + in.toprak) + QStringLiteral(" Km"));
    const double k = r.toplamKm;
    // R is the three surface coefficients weighted by the share of distance on each surface.
    // Example: with K=45 and the defaults, 30/45×1.0 + 10/45×1.1 + 5/45×1.15 ≈ 0.6667 + 0.2444 +
    // 0.1278 ≈ 1.0389.
    const double yol
        = (in.asfalt / k) * in.asfaltKat + (in.stabilize / k) * in.stabilizeKat + (in.toprak / k) * in.toprakKat;
    r.yolKatsayisi = h.kaydet(QCoreApplication::translate("Hesaplama", "Yol katsayısı (R)"),
        arg(QStringLiteral("(A ÷ K) × cA + (S ÷ K) × cS + (T ÷ K) × cT = (%1 ÷ %2) × %3 + (%4 ÷ %5) × %6 + (%7 ÷ "
                           "%8) × %9"),
            { in.asfalt, k, in.asfaltKat, in.stabilize, k, in.stabilizeKat, in.toprak, k, in.toprakKat }),
        yol, sayi(yol));
    // Below 10 km, F grows linearly with K; from 10 km it is fixed at 0.645. The formula gives the
    // same value at K=10 (0.005×10 + 0.595 = 0.645), so F has no jump at the switch. Example: K=4
    // gives 0.615.
    if (k < 10)
        r.mesafeKatsayisi = h.kaydet(QCoreApplication::translate("Hesaplama", "Mesafe katsayısı (F)"),
            arg(QStringLiteral("K 10 km'den az: 0.005 × K + 0.595 = 0.005 × %1 + 0.595"), { k }), 0.005 * k + 0.595,
            sayi(0.005 * k + 0.595));
    else
        r.mesafeKatsayisi = h.kaydet(QCoreApplication::translate("Hesaplama", "Mesafe katsayısı (F)"),
            QCoreApplication::translate("Hesaplama", "K 10 km ya da daha uzun, sabit değer"), 0.645, sayi(0.645));
    // This uses r.yolKatsayisi and r.mesafeKatsayisi, the values kaydet handed back, so the
    // recorded steps and this product use identical numbers. Example: 215.7 +
    // 45×21×1.0389×1.25×0.645 ≈ 215.7 + 791.54 ≈ 1007.24.
    const double gunluk = in.asgariUcret + k * in.mazot * r.yolKatsayisi * in.aracKat * r.mesafeKatsayisi;
    r.gunlukMaliyet = h.kaydet(QCoreApplication::translate("Hesaplama", "Günlük maliyet"),
        arg(QStringLiteral("W + K × P × R × V × F = %1 + %2 × %3 × %4 × %5 × %6"),
            { in.asgariUcret, k, in.mazot, r.yolKatsayisi, in.aracKat, r.mesafeKatsayisi }),
        gunluk, tutar(gunluk));
    // The costs chain: route cost is daily cost × N, and yearly cost is D × route cost. With N=1
    // and D=180, the yearly cost is 180 times the daily cost.
    r.guzergahMaliyet = h.kaydet(QCoreApplication::translate("Hesaplama", "Güzergah maliyeti"),
        arg(QCoreApplication::translate("Hesaplama", "günlük maliyet × N = %1 × %2"), { r.gunlukMaliyet, in.aracSayisi }),
        r.gunlukMaliyet * in.aracSayisi, tutar(r.gunlukMaliyet * in.aracSayisi));
    r.yillikMaliyet = h.kaydet(QCoreApplication::translate("Hesaplama", "Yıllık maliyet"),
        arg(QCoreApplication::translate("Hesaplama", "D × güzergah maliyeti = %1 × %2"), { in.gunSayisi, r.guzergahMaliyet }),
        in.gunSayisi * r.guzergahMaliyet, tutar(in.gunSayisi * r.guzergahMaliyet));
    r.adimlar = h.adimlar();
    return r;
}

double rehberToplamUcret(double aracSayisi) { return aracSayisi * rehberGunlukUcret; }

// Example: 2 vehicles for 10 days give 10 × (2 × 264.23) = 5284.6.
double rehberYillikUcret(double aracSayisi, double rehberGun) { return rehberGun * rehberToplamUcret(aracSayisi); }

const Picker& asfaltKatPicker()
{
    // The table is built on the first call and shared afterwards. Its labels are translated at
    // that moment.
    static const Picker p {
        { QCoreApplication::translate("Hesaplama", "Asfalt Yol"), QStringLiteral("1.0") },
        { QCoreApplication::translate("Hesaplama", "Kar Yağışlı Yol"), QStringLiteral("1.1") },
        { QCoreApplication::translate("Hesaplama", "Dağlık, Eğimli Yol"), QStringLiteral("1.1000") },
        { QCoreApplication::translate("Hesaplama", "Dağlık+Eğimli+ Kar Yağışlı Yol"), QStringLiteral("1.15") },
    };
    return p;
}

const Picker& stabilizeKatPicker()
{
    static const Picker p {
        { QCoreApplication::translate("Hesaplama", "Stabilize Yol"), QStringLiteral("1.1") },
        { QCoreApplication::translate("Hesaplama", "Stabilize Kar Yağışlı Yol"), QStringLiteral("1.15") },
        { QCoreApplication::translate("Hesaplama", "Stabilize Dağlık, Eğimli Yol"), QStringLiteral("1.1500") },
        { QCoreApplication::translate("Hesaplama", "Stab. Dağ+Eğim+ Kar Yağış Yol"), QStringLiteral("1.2") },
    };
    return p;
}

const Picker& toprakKatPicker()
{
    static const Picker p {
        { QCoreApplication::translate("Hesaplama", "Toprak Yol"), QStringLiteral("1.15") },
        { QCoreApplication::translate("Hesaplama", "Toprak Kar Yağışlı Yol"), QStringLiteral("1.20") },
        { QCoreApplication::translate("Hesaplama", "Toprak Dağlık, Eğimli Yol"), QStringLiteral("1.2") },
        { QCoreApplication::translate("Hesaplama", "Topr. Dağ.+Eğim+ Kar Yağ. Yol"), QStringLiteral("1.25") },
    };
    return p;
}

const Picker& asgariUcretPicker()
{
    // Unlike the road pickers, these labels are literal and never passed through translation.
    static const Picker p {
        { QStringLiteral("2022/ 215.7"), QStringLiteral("215.7") },
        { QStringLiteral("2021/ 119.25"), QStringLiteral("119.25") },
        { QStringLiteral("2020/ 98.1"), QStringLiteral("98.1") },
    };
    return p;
}

const Picker& aracKatPicker()
{
    static const Picker p {
        { QStringLiteral("Minibus 10/16"), QStringLiteral("1.25") },
        { QStringLiteral("Minibus 17/23"), QStringLiteral("1.5") },
        { QStringLiteral("Midibus 24/29"), QStringLiteral("1.9") },
        { QStringLiteral("Otubus 30"), QStringLiteral("2.1") },
    };
    return p;
}

// Labels come out in picker order, so an index chosen in the view is also an entry index.
QStringList shownTexts(const Picker& picker)
{
    QStringList out;
    for (const auto& e : picker)
        out << e.shown;
    return out;
}

// Matching is by exact text, not numeric closeness, and the first match wins. Example: 1.1 matches
// the "1.1" entry at index 1 of asfaltKatPicker.
int chosenIndex(const Picker& picker, double quantity)
{
    const QString text = TextForms::shortestDecimal(quantity);
    for (int i = 0; i < picker.size(); ++i)
        if (picker[i].value == text)
            return i;
    return -1;
}

} // namespace Hesaplama
