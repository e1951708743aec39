/*
 * Turns a calculation's working into numbered text. HesapKaydi appends steps in the order the
 * calculation computes them and returns each value, so the record and the result come from the
 * same arithmetic.
 */
#include "calculators/hesap_adimi.h"

#include <limits>

QString HesapAdimi::satir() const
{
    if (islem.isEmpty())
        return baslik + QStringLiteral(": ") + sonucMetni;
    return baslik + QStringLiteral(": ") + islem + QStringLiteral(" = ") + sonucMetni;
}

double HesapKaydi::kaydet(const QString& baslik, const QString& islem, double deger, const QString& sonucMetni)
{
    m_adimlar.append(HesapAdimi { baslik, islem, sonucMetni, deger });
    return deger;
}

void HesapKaydi::bilgi(const QString& baslik, const QString& metin)
{
    // A fact-only step has no operation, and its value is NaN because no figure belongs to it.
    m_adimlar.append(HesapAdimi { baslik, QString(), metin, std::numeric_limits<double>::quiet_NaN() });
}

QString hesapMetni(const QList<HesapAdimi>& adimlar)
{
    QStringList satirlar;
    for (int i = 0; i < adimlar.size(); ++i)
        satirlar << QString::number(i + 1) + QStringLiteral(". ") + adimlar[i].satir();
    return satirlar.join(QLatin1Char('\n'));
}
