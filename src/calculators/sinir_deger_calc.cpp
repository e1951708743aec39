#include "calculators/sinir_deger_calc.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

#include <algorithm>

namespace SinirDeger {

std::optional<QString> amountMessage(const std::optional<QString>& amount)
{
    if (!amount)
        return std::nullopt;
    const auto v = parseDecimal(*amount);
    if (!v)
        return QStringLiteral("lütfen sayı giriniz.");
    if (*v < 1)
        return QStringLiteral("en az 1");
    return std::nullopt;
}

bool amountValid(const std::optional<QString>& amount) { return amount && !amountMessage(amount); }

Result calculate(const QList<double>& amounts, double katsayi)
{
    Result r;
    if (amounts.isEmpty())
        return r;
    const double y = amounts.first();
    const double lower = 0.6 * y;
    double sum = 0;
    int count = 0;
    QList<double> sorted;
    for (double v : amounts) {
        sorted << v;
        if (lower <= v && v <= y) {
            sum += v;
            ++count;
        }
    }
    r.limit = (sum / count) * katsayi;
    std::sort(sorted.begin(), sorted.end());
    // The smallest amount above the limit wins, unless it is the approximate cost or more.
    for (double g : sorted) {
        if (g <= r.limit)
            continue;
        if (g < y)
            r.winner = g;
        break;
    }
    return r;
}

QString dialogTitle(const Result& r)
{
    return QStringLiteral("Sınır Değer: ") + TextForms::fixedDecimals(r.limit, 2) + QStringLiteral("₺");
}

QString dialogDescription(const Result& r)
{
    if (!r.winner)
        return QStringLiteral("Kazanan Yok");
    return QStringLiteral("Kazanan ") + TextForms::fixedDecimals(*r.winner, 2)
        + QStringLiteral(" ₺ teklif veren firmadır");
}

const QList<WorkType>& workTypes()
{
    static const QList<WorkType> types {
        { QStringLiteral("Araç Kiralama\t0.72"), 0.72 },
        { QStringLiteral("Bilgisayar Sistemlerine Yönelik Hizmetler\t0.87"), 0.87 },
        { QStringLiteral("Malzemeli Yemek\t0.79"), 0.79 },
        { QStringLiteral("Mühendislik Hizmetleri\t0.74"), 0.74 },
        { QStringLiteral("Sigorta Hizmetleri\t0.78"), 0.78 },
        { QStringLiteral("Diğer Hizmetler\t0.71"), 0.71 },
    };
    return types;
}

QString initialWorkTypeText() { return QStringLiteral("Diğer Hizmetler\t0.80"); }

} // namespace SinirDeger
