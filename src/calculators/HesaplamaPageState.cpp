/*
 * Implements the route cost screen's edits, picker choices and texts over one Hesaplama::Inputs
 * and one Results. Distance edits parse and recalculate at once; the other field edits only store
 * parsed values, which the next hesapla picks up. Picker choices and the guide switch emit redrawn
 * without recalculating, so results stay from the last calculation while input texts refresh.
 */
#include "calculators/HesaplamaPageState.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

using namespace Hesaplama;
using TextForms::fixedDecimals;
using TextForms::shortestDecimal;

namespace {

// Suffix for every money text.
const QString lira = QStringLiteral("₺");

void store(double& quantity, const QString& text)
{
    // Text that does not parse leaves the previous value in place, and nothing is emitted.
    if (const auto v = parseDecimal(text))
        quantity = *v;
}

} // namespace

HesaplamaPageState::HesaplamaPageState(QObject* parent)
    : QObject(parent)
{
}

void HesaplamaPageState::editDistance(double& quantity, const QString& text)
{
    QString dotted = text;
    // parseDecimal takes no comma, so "12,5" becomes "12.5" and reads as 12.5; "1,234.5" becomes
    // "1.234.5" and is rejected.
    dotted.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only a parsed distance recalculates; otherwise the old distance and the old results remain.
    if (const auto v = parseDecimal(dotted)) {
        quantity = *v;
        hesapla();
    }
}

void HesaplamaPageState::editAsfalt(const QString& text) { editDistance(m_in.asfalt, text); }
void HesaplamaPageState::editStabilize(const QString& text) { editDistance(m_in.stabilize, text); }
void HesaplamaPageState::editToprak(const QString& text) { editDistance(m_in.toprak, text); }

void HesaplamaPageState::editGunSayisi(const QString& text) { store(m_in.gunSayisi, text); }
void HesaplamaPageState::editMazot(const QString& text) { store(m_in.mazot, text); }
void HesaplamaPageState::editAracSayisi(const QString& text) { store(m_in.aracSayisi, text); }
void HesaplamaPageState::editRehberGun(const QString& text) { store(m_rehberGun, text); }

void HesaplamaPageState::choose(double& quantity, const Picker& picker, int index)
{
    // An index outside the picker is ignored without a redraw.
    if (index < 0 || index >= picker.size())
        return;
    // If the entry's value text fails to parse, the quantity keeps its old value, yet redrawn is
    // still emitted.
    store(quantity, picker[index].value);
    // No hesapla here: results keep the previous coefficient until the next calculation.
    Q_EMIT redrawn();
}

void HesaplamaPageState::chooseAsfaltKat(int index) { choose(m_in.asfaltKat, asfaltKatPicker(), index); }
void HesaplamaPageState::chooseStabilizeKat(int index) { choose(m_in.stabilizeKat, stabilizeKatPicker(), index); }
void HesaplamaPageState::chooseToprakKat(int index) { choose(m_in.toprakKat, toprakKatPicker(), index); }
void HesaplamaPageState::chooseAsgariUcret(int index) { choose(m_in.asgariUcret, asgariUcretPicker(), index); }
void HesaplamaPageState::chooseAracKat(int index) { choose(m_in.aracKat, aracKatPicker(), index); }

void HesaplamaPageState::setRehber(bool on)
{
    m_rehber = on;
    // Emits even when the flag does not change.
    Q_EMIT redrawn();
}

void HesaplamaPageState::hesapla()
{
    // Recomputes every result from m_in, including values stored silently by the other edits.
    m_out = Hesaplama::hesapla(m_in);
    Q_EMIT redrawn();
}

QStringList HesaplamaPageState::asfaltKatEntries() { return shownTexts(asfaltKatPicker()); }
QStringList HesaplamaPageState::stabilizeKatEntries() { return shownTexts(stabilizeKatPicker()); }
QStringList HesaplamaPageState::toprakKatEntries() { return shownTexts(toprakKatPicker()); }
QStringList HesaplamaPageState::asgariUcretEntries() { return shownTexts(asgariUcretPicker()); }
QStringList HesaplamaPageState::aracKatEntries() { return shownTexts(aracKatPicker()); }
// The chosen index is worked out from the stored value on each read rather than kept.
int HesaplamaPageState::asfaltKatIndex() const { return chosenIndex(asfaltKatPicker(), m_in.asfaltKat); }
int HesaplamaPageState::stabilizeKatIndex() const { return chosenIndex(stabilizeKatPicker(), m_in.stabilizeKat); }
int HesaplamaPageState::toprakKatIndex() const { return chosenIndex(toprakKatPicker(), m_in.toprakKat); }
int HesaplamaPageState::asgariUcretIndex() const { return chosenIndex(asgariUcretPicker(), m_in.asgariUcret); }
int HesaplamaPageState::aracKatIndex() const { return chosenIndex(aracKatPicker(), m_in.aracKat); }

QString HesaplamaPageState::yolKatsayisiText() const { return fixedDecimals(m_out.yolKatsayisi, 3); }
// The vehicle coefficient is an input, not a result, so its text follows the picker before any
// calculation.
QString HesaplamaPageState::aracKatsayisiText() const { return fixedDecimals(m_in.aracKat, 2); }
QString HesaplamaPageState::asgariUcretText() const { return fixedDecimals(m_in.asgariUcret, 3) + lira; }
QString HesaplamaPageState::kdvsizMazotText() const { return fixedDecimals(m_in.mazot, 3) + lira; }
// Zero decimals for the counts of days and vehicles.
QString HesaplamaPageState::toplamGunText() const { return fixedDecimals(m_in.gunSayisi, 0); }
QString HesaplamaPageState::aracSayisiText() const { return fixedDecimals(m_in.aracSayisi, 0); }
// The mazot field is refilled in shortest form, while kdvsizMazotText shows the same value with
// three decimals and the lira sign.
QString HesaplamaPageState::mazotFieldText() const { return shortestDecimal(m_in.mazot); }
QString HesaplamaPageState::rehberGunText() const { return fixedDecimals(m_rehberGun, 0); }
QString HesaplamaPageState::toplamKmText() const { return shortestDecimal(m_out.toplamKm) + QStringLiteral(" Km"); }
QString HesaplamaPageState::gunlukMaliyetText() const { return fixedDecimals(m_out.gunlukMaliyet, 2) + lira; }
QString HesaplamaPageState::aracLineText() const { return aracSayisiText() + tr(" Arac"); }
QString HesaplamaPageState::guzergahMaliyetText() const { return fixedDecimals(m_out.guzergahMaliyet, 2) + lira; }
QString HesaplamaPageState::gunLineText() const { return toplamGunText() + tr(" Gün"); }
QString HesaplamaPageState::yillikMaliyetText() const { return fixedDecimals(m_out.yillikMaliyet, 2) + lira; }
QString HesaplamaPageState::rehberGunlukText() const { return fixedDecimals(rehberGunlukUcret, 2) + lira; }
QString HesaplamaPageState::rehberLineText() const { return aracSayisiText() + tr(" Rehber"); }
// Guide texts read only inputs and m_rehberGun, not results or the rehber switch, so they are
// current on any redraw.
QString HesaplamaPageState::rehberToplamText() const
{
    return fixedDecimals(rehberToplamUcret(m_in.aracSayisi), 2) + lira;
}
QString HesaplamaPageState::rehberGunLineText() const { return rehberGunText() + tr(" Gün"); }
QString HesaplamaPageState::rehberYillikText() const
{
    return fixedDecimals(rehberYillikUcret(m_in.aracSayisi, m_rehberGun), 2) + lira;
}
