#include "calculators/YakitHesaplamaPageState.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

YakitHesaplamaPageState::YakitHesaplamaPageState(QObject* parent)
    : QObject(parent)
{
}

void YakitHesaplamaPageState::setOdenen(const QString& text)
{
    if (m_odenen == text)
        return;
    m_odenen = text;
    Q_EMIT odenenChanged();
}

void YakitHesaplamaPageState::setKm(const QString& text)
{
    if (m_km == text)
        return;
    m_km = text;
    Q_EMIT kmChanged();
}

void YakitHesaplamaPageState::setSonuc(const QString& text)
{
    if (m_sonuc == text)
        return;
    m_sonuc = text;
    Q_EMIT sonucChanged();
}

void YakitHesaplamaPageState::_calculate()
{
    const auto paid = parseDecimal(m_odenen);
    const auto distance = parseDecimal(m_km);
    // Zero kilometres has no cost per kilometre: "Infinity ₺" or "NaN ₺" would tell the user
    // nothing, so it counts like a field that holds no number.
    if (!paid || !distance || *distance == 0)
        return;
    const double result = *paid / *distance;
    setSonuc(tr("Aracınızın KMdeki Yakıtı ") + TextForms::fixedDecimals(result, 2) + QStringLiteral(" ₺"));
}

void YakitHesaplamaPageState::_reset()
{
    setOdenen(QString());
    setKm(QString());
    setSonuc(QString());
}
