#include "calculators/decimal_parse.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the decimal text (no sign) stands for a magnitude above one, judged from its
// leading significant digit and exponent; only used when the value is out of range.
bool overflows(const std::string& s)
{
    const auto e = s.find_first_of("eE");
    const std::string mantissa = s.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        // Clamp very long exponents; only their sign and rough size matter here.
        const std::string digits = s.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        long long value = 0;
        for (char c : digits)
            if (isDigit(c) && value < 1'000'000'000)
                value = value * 10 + (c - '0');
        exponent = negative ? -value : value;
    }
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const auto wholeLead = whole.find_first_not_of('0');
    if (wholeLead != std::string::npos)
        return static_cast<long long>(whole.size() - wholeLead) + exponent > 0;
    const auto fractionLead = fraction.find_first_not_of('0');
    return fractionLead != std::string::npos && exponent - static_cast<long long>(fractionLead) > 0;
}

} // namespace

std::optional<double> parseDecimal(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    std::string s;
    s.reserve(static_cast<std::size_t>(trimmed.size()));
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        s += static_cast<char>(c.unicode());
    }

    // Grammar check: [+-] (digits [. digits*] | . digits) [(e|E) [+-] digits]
    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    // from_chars takes no '+' and keeps the C locale whatever the process locale is.
    std::string body = s.substr(start);
    double value = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        value = overflows(body) ? HUGE_VAL : 0.0;
    else if (res.ec != std::errc() || res.ptr != body.data() + body.size())
        return std::nullopt;
    return negative ? -value : value;
}
