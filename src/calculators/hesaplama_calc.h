#pragma once

#include "calculators/hesap_adimi.h"

#include <QList>
#include <QString>

// The cost of a transport route per day, per route and per year.
namespace Hesaplama {

struct Inputs {
    double asfalt = 0; // A, km
    double stabilize = 0; // S, km
    double toprak = 0; // T, km
    double asfaltKat = 1.0; // cA
    double stabilizeKat = 1.1; // cS
    double toprakKat = 1.15; // cT
    double asgariUcret = 215.7; // W, lira per day
    double aracKat = 1.25; // V
    double mazot = 21.0; // P, lira per litre without VAT
    double gunSayisi = 180; // D
    double aracSayisi = 1; // N
};

struct Results {
    double toplamKm = 0; // K
    double yolKatsayisi = 1; // R
    double mesafeKatsayisi = 1; // F
    double gunlukMaliyet = 1;
    double guzergahMaliyet = 1;
    double yillikMaliyet = 1;
    // The working, step by step; the last step is the yearly cost.
    QList<HesapAdimi> adimlar;
};

// The order of operations is part of the result: the figures are compared to the cent. Each
// figure is recorded as a step as it is worked out.
Results hesapla(const Inputs& in);

// The guide's pay per vehicle and day.
constexpr double rehberGunlukUcret = 264.23;
double rehberToplamUcret(double aracSayisi);
double rehberYillikUcret(double aracSayisi, double rehberGun);

struct PickerEntry {
    QString shown;
    QString value;
};
using Picker = QList<PickerEntry>;

const Picker& asfaltKatPicker();
const Picker& stabilizeKatPicker();
const Picker& toprakKatPicker();
const Picker& asgariUcretPicker();
const Picker& aracKatPicker();

QStringList shownTexts(const Picker& picker);
// The entry whose value text is the quantity in its shortest decimal form; -1 when none.
int chosenIndex(const Picker& picker, double quantity);

} // namespace Hesaplama
