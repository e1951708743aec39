#include "calculators/hesaplama_calc.h"

#include "components/text_forms.h"

namespace Hesaplama {

Results hesapla(const Inputs& in)
{
    Results r;
    r.toplamKm = in.asfalt + in.stabilize + in.toprak;
    const double k = r.toplamKm;
    r.yolKatsayisi
        = (in.asfalt / k) * in.asfaltKat + (in.stabilize / k) * in.stabilizeKat + (in.toprak / k) * in.toprakKat;
    r.mesafeKatsayisi = k < 10 ? 0.005 * k + 0.595 : 0.645;
    r.gunlukMaliyet = in.asgariUcret + k * in.mazot * r.yolKatsayisi * in.aracKat * r.mesafeKatsayisi;
    r.guzergahMaliyet = r.gunlukMaliyet * in.aracSayisi;
    r.yillikMaliyet = in.gunSayisi * r.guzergahMaliyet;
    return r;
}

double rehberToplamUcret(double aracSayisi) { return aracSayisi * rehberGunlukUcret; }

double rehberYillikUcret(double aracSayisi, double rehberGun) { return rehberGun * rehberToplamUcret(aracSayisi); }

const Picker& asfaltKatPicker()
{
    static const Picker p {
        { QStringLiteral("Asfalt Yol"), QStringLiteral("1.0") },
        { QStringLiteral("Kar Yağışlı Yol"), QStringLiteral("1.1") },
        { QStringLiteral("Dağlık, Eğimli Yol"), QStringLiteral("1.1000") },
        { QStringLiteral("Dağlık+Eğimli+ Kar Yağışlı Yol"), QStringLiteral("1.15") },
    };
    return p;
}

const Picker& stabilizeKatPicker()
{
    static const Picker p {
        { QStringLiteral("Stabilize Yol"), QStringLiteral("1.1") },
        { QStringLiteral("Stabilize Kar Yağışlı Yol"), QStringLiteral("1.15") },
        { QStringLiteral("Stabilize Dağlık, Eğimli Yol"), QStringLiteral("1.1500") },
        { QStringLiteral("Stab. Dağ+Eğim+ Kar Yağış Yol"), QStringLiteral("1.2") },
    };
    return p;
}

const Picker& toprakKatPicker()
{
    static const Picker p {
        { QStringLiteral("Toprak Yol"), QStringLiteral("1.15") },
        { QStringLiteral("Toprak Kar Yağışlı Yol"), QStringLiteral("1.20") },
        { QStringLiteral("Toprak Dağlık, Eğimli Yol"), QStringLiteral("1.2") },
        { QStringLiteral("Topr. Dağ.+Eğim+ Kar Yağ. Yol"), QStringLiteral("1.25") },
    };
    return p;
}

const Picker& asgariUcretPicker()
{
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

QStringList shownTexts(const Picker& picker)
{
    QStringList out;
    for (const auto& e : picker)
        out << e.shown;
    return out;
}

int chosenIndex(const Picker& picker, double quantity)
{
    const QString text = TextForms::shortestDecimal(quantity);
    for (int i = 0; i < picker.size(); ++i)
        if (picker[i].value == text)
            return i;
    return -1;
}

} // namespace Hesaplama
