/*
 * Writes dates, times and doubles as text that does not depend on the locale. shortestDecimal
 * takes the shortest round-trip digits from std::to_chars and places the point by the decimal
 * exponent, choosing plain or exponent form. fixedDecimals writes the exact binary value out and
 * rounds its digits by hand. It falls back to shortestDecimal for huge magnitudes.
 */
#include "components/text_forms.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace TextForms {

QString upper(const QString& s) { return s.toUpper(); }

QString dateRequestForm(const QDate& d) { return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day()); }

QString timeRequestForm(const QTime& t) { return QStringLiteral("%1:%2").arg(t.hour()).arg(t.minute()); }

QString datePaddedForm(const QDate& d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

namespace {

    QString nonFinite(double v)
    {
        if (std::isnan(v))
            return QStringLiteral("NaN");
        return v < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    }

} // namespace

QString shortestDecimal(double v)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    // The sign is read before the zero test so that -0.0 keeps its minus.
    const bool negative = std::signbit(v);
    if (v == 0)
        return negative ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits and their decimal exponent, e.g. "1.25e+02".
    std::array<char, 64> buf {};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
    const std::string sci(buf.data(), res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    const int k = static_cast<int>(digits.size());
    // k counts the significant digits and n is how many of them precede the point; e.g. 125.0
    // gives "1.25e+02", digits "125", k 3, n 3.
    const int n = std::stoi(sci.substr(ePos + 1)) + 1; // position of the decimal point

    std::string out;
    // Whole numbers are padded with zeros and end in ".0"; e.g. 45.0 gives "4.5e+01", k 2, n 2,
    // "45.0".
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // e.g. 0.001 gives "1e-03", n -2, so two zeros after the point: "0.001". 1e-7 has n -6 and
        // takes the exponent form.
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        // The exponent form puts a point after the first digit only when more digits follow, and
        // drops leading zeros of the exponent; e.g. 1e21 has n 22 and gives "1e+21".
        const int e = n - 1;
        out = digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += (e < 0 ? "e-" : "e+") + std::to_string(std::abs(e));
    }
    return QString::fromLatin1((negative ? "-" : "") + out);
}

QString fixedDecimals(double v, int decimals)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    if (std::fabs(v) >= 1e21)
        return shortestDecimal(v);

    // The exact decimal expansion of the double, then rounding by hand, so a true half goes up.
    std::array<char, 1200> buf {};
    // 1080 fractional digits are enough to write any double exactly, since the smallest subnormal
    // has 1074 of them.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::fixed, 1080);
    std::string exact(buf.data(), res.ptr);
    const auto point = exact.find('.');
    std::string whole = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    // Because the expansion is exact, the first dropped digit alone decides; e.g. 2.5 with 0
    // decimals rounds to 3, while 1.005 is stored slightly below and gives "1.00" with 2 decimals.
    const bool roundUp = exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(whole.size()) - 1;
        // Carries through trailing nines and adds a leading 1 if all were nines; e.g. 9.96 with 1
        // decimal turns "99" into "100", written "10.0".
        while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9')
            whole[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++whole[static_cast<std::size_t>(i)];
        else
            whole.insert(whole.begin(), '1');
    }
    const std::size_t intDigits = whole.size() - static_cast<std::size_t>(decimals);
    std::string out = whole.substr(0, intDigits);
    if (decimals > 0)
        out += "." + whole.substr(intDigits);
    // The sign comes from signbit, so a small negative value that rounds to zero still reads
    // "-0.00".
    return QString::fromLatin1((std::signbit(v) ? "-" : "") + out);
}

} // namespace TextForms
