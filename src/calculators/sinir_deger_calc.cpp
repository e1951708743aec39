/*
 * Validates typed amounts and computes a tender's limit value and its winner. calculate takes the
 * approximate cost Y first and the bids after it. It averages the amounts between 0.6×Y and Y,
 * multiplies that average by the work-type coefficient to get the limit, and picks the smallest
 * amount above the limit when that amount is under Y. Every figure is recorded through HesapKaydi
 * for the working panel. dialogTitle and dialogDescription format a Result, and workTypes lists
 * the coefficients offered.
 */
#include "calculators/sinir_deger_calc.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

#include <QCoreApplication>

#include <algorithm>

namespace SinirDeger {

// An absent amount gives no message. Text that parseDecimal rejects asks for a number, and a
// number below 1 gets the minimum message. Example: "0.5" gives "en az 1", while "12" gives none.
std::optional<QString> amountMessage(const std::optional<QString>& amount)
{
    if (!amount)
        return std::nullopt;
    const auto v = parseDecimal(*amount);
    if (!v)
        return QCoreApplication::translate("SinirDeger", "lütfen sayı giriniz.");
    if (*v < 1)
        return QStringLiteral("en az 1");
    return std::nullopt;
}

// Here absence counts as invalid: the amount must be present and draw no message.
bool amountValid(const std::optional<QString>& amount) { return amount && !amountMessage(amount); }

namespace {

    QString tutar(double v) { return TextForms::fixedDecimals(v, 2); }
    QString satirAdi(int i)
    {
        // Row 0 is Y itself, and bids are labelled by their index, so the first bid reads "1.
        // teklif".
        return i == 0 ? QCoreApplication::translate("SinirDeger", "Yaklaşık maliyet (Y)") : QString::number(i) + QCoreApplication::translate("SinirDeger", ". teklif");
    }

} // namespace

Result calculate(const QList<double>& amounts, double katsayi)
{
    Result r;
    // With no amounts there is no Y, so a default Result is returned: limit 0, no winner and no
    // steps.
    if (amounts.isEmpty())
        return r;
    HesapKaydi h;
    const double y
        = h.kaydet(QCoreApplication::translate("SinirDeger", "Yaklaşık maliyet (Y)"), QString(), amounts.first(), tutar(amounts.first()));
    const double lower
        = h.kaydet(QCoreApplication::translate("SinirDeger", "Alt sınır"), QCoreApplication::translate("SinirDeger", "0.6 × Y = 0.6 × ") + tutar(y), 0.6 * y, tutar(0.6 * y));
    h.kaydet(QCoreApplication::translate("SinirDeger", "Üst sınır"), QStringLiteral("Y"), y, tutar(y));
    double sum = 0;
    int count = 0;
    QList<double> sorted;
    QStringList terms;
    // Y, at index 0, is walked too, so for a positive Y it joins the sum and the count itself.
    for (int i = 0; i < amounts.size(); ++i) {
        const double v = amounts[i];
        sorted << v;
        // Both bounds are inclusive. Example: Y=1000 gives bounds 600 to 1000; of the bids 550,
        // 800, 900 and 1200, only 800 and 900 are kept, along with Y.
        if (lower <= v && v <= y) {
            sum += v;
            ++count;
            terms << tutar(v);
            h.kaydet(satirAdi(i), QString(), v, tutar(v) + QCoreApplication::translate("SinirDeger", " — sınırlar içinde, ortalamaya katıldı"));
        } else {
            h.kaydet(satirAdi(i), QString(), v,
                tutar(v)
                    + (v < lower ? QCoreApplication::translate("SinirDeger", " — alt sınırın altında, ortalamaya katılmadı")
                                 : QCoreApplication::translate("SinirDeger", " — üst sınırın üstünde, ortalamaya katılmadı")));
        }
    }
    h.kaydet(QStringLiteral("Toplam (S)"), terms.join(QStringLiteral(" + ")), sum, tutar(sum));
    h.kaydet(QCoreApplication::translate("SinirDeger", "Katılan teklif sayısı (n)"), QString(), count, QString::number(count));
    // Continuing the example: S=2700 and n=3 give an average of 900; with c=0.8 the limit is 720.
    const double average = h.kaydet(QCoreApplication::translate("SinirDeger", "Ortalama"),
        QStringLiteral("S ÷ n = ") + tutar(sum) + QStringLiteral(" ÷ ") + QString::number(count), sum / count,
        tutar(sum / count));
    h.kaydet(QCoreApplication::translate("SinirDeger", "Katsayı (c)"), QString(), katsayi, TextForms::shortestDecimal(katsayi));
    r.limit = h.kaydet(QCoreApplication::translate("SinirDeger", "Sınır değer"),
        QStringLiteral("ortalama × c = ") + tutar(average) + QStringLiteral(" × ")
            + TextForms::shortestDecimal(katsayi),
        average * katsayi, tutar(average * katsayi) + QStringLiteral("₺"));
    // The whole list is sorted, Y and out-of-bounds amounts included, so the first amount above
    // the limit is the smallest one.
    std::sort(sorted.begin(), sorted.end());
    QStringList ordered;
    for (double v : std::as_const(sorted))
        ordered << tutar(v);
    h.bilgi(QCoreApplication::translate("SinirDeger", "Küçükten büyüğe"), ordered.join(QStringLiteral(", ")));
    // The smallest amount above the limit wins, unless it is the approximate cost or more.
    for (double g : std::as_const(sorted)) {
        // An amount equal to the limit does not win.
        if (g <= r.limit)
            continue;
        // Only the first amount past the limit is looked at, because the loop breaks whether or
        // not that amount is below Y. Example: a limit of 720 with 550, 800, 900, 1000 and 1200
        // gives 800.
        if (g < y)
            r.winner = g;
        break;
    }
    if (r.winner)
        h.kaydet(QCoreApplication::translate("SinirDeger", "Kazanan"), QCoreApplication::translate("SinirDeger", "sınır değerin üstündeki en küçük tutar, Y'den küçük"),
            *r.winner, tutar(*r.winner) + QStringLiteral(" ₺"));
    else
        h.bilgi(QCoreApplication::translate("SinirDeger", "Kazanan"),
            QCoreApplication::translate("SinirDeger", "Yok — sınır değerin üstündeki en küçük tutar Y'den küçük değil"));
    r.adimlar = h.adimlar();
    return r;
}

QString dialogTitle(const Result& r)
{
    return QCoreApplication::translate("SinirDeger", "Sınır Değer: ") + TextForms::fixedDecimals(r.limit, 2) + QStringLiteral("₺");
}

QString dialogDescription(const Result& r)
{
    // Without a winner, the description says so instead of formatting an amount.
    if (!r.winner)
        return QCoreApplication::translate("SinirDeger", "Kazanan Yok");
    return QCoreApplication::translate("SinirDeger", "Kazanan %1 ₺ teklif veren firmadır")
        .arg(TextForms::fixedDecimals(*r.winner, 2));
}

const QList<WorkType>& workTypes()
{
    // Each label shows its coefficient after a tab, and the katsayi field carries the same number
    // as data.
    static const QList<WorkType> types {
        { QCoreApplication::translate("SinirDeger", "Araç Kiralama\t0.72"), 0.72 },
        { QCoreApplication::translate("SinirDeger", "Bilgisayar Sistemlerine Yönelik Hizmetler\t0.87"), 0.87 },
        { QStringLiteral("Malzemeli Yemek\t0.79"), 0.79 },
        { QCoreApplication::translate("SinirDeger", "Mühendislik Hizmetleri\t0.74"), 0.74 },
        { QStringLiteral("Sigorta Hizmetleri\t0.78"), 0.78 },
        { QCoreApplication::translate("SinirDeger", "Diğer Hizmetler\t0.71"), 0.71 },
    };
    return types;
}

// The text names 0.80, which matches initialKatsayi rather than any entry's coefficient.
QString initialWorkTypeText() { return QCoreApplication::translate("SinirDeger", "Diğer Hizmetler\t0.80"); }

} // namespace SinirDeger
