// The calculators' number parser against the C library's strtod in the C locale: it must accept
// exactly the grammar it documents and give strtod's value (overflow to infinity, underflow to zero).
#include "fuzz_support.h"

#include "calculators/decimal_parse.h"

#include <cmath>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// [+-] (digits [. digits*] | . digits) [(e|E) [+-] digits], nothing else.
bool wellFormed(const std::string& s)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && digit(s[i]))
            ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == s.size();
}

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::utf16(data, size);
    const std::optional<double> got = parseDecimal(text);

    const QString trimmed = text.trimmed();
    bool ascii = true;
    for (const QChar c : trimmed)
        ascii = ascii && c.unicode() <= 0x7f && c.unicode() != 0;
    const std::string s = trimmed.toStdString();
    const bool valid = ascii && wellFormed(s);
    Fuzz::check(got.has_value() == valid, "parseDecimal accepts what is not a number, or rejects a number");
    if (!got)
        return 0;

    const double expected = std::strtod(s.c_str(), nullptr);
    if (std::fpclassify(expected) == FP_SUBNORMAL)
        Fuzz::check(sameDouble(*got, expected) || *got == 0, "a subnormal reads as something else than itself or 0");
    else
        Fuzz::check(sameDouble(*got, expected), "parseDecimal and strtod disagree");
    return 0;
}
