// The general calculator's evaluator against a separate reading of its grammar: a value exactly
// for well-formed expressions, the value of a two-level left-to-right evaluation, and every
// remainder within 0 <= r < |divisor|.
#include "fuzz_support.h"

#include "calculators/decimal_parse.h"
#include "calculators/expression_eval.h"

#include <cmath>
#include <vector>

namespace {

struct Term {
    double value;
    char op; // the operator before this operand; '+' for the first
};

bool isOp(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'%'; }

// Operands are '-'* followed by a run of ASCII digits and points; operators sit between operands.
std::optional<std::vector<Term>> tokens(const QString& text)
{
    std::vector<Term> terms;
    qsizetype i = 0;
    char op = '+';
    while (true) {
        bool negative = false;
        while (i < text.size() && text[i] == u'-')
            negative = !negative, ++i;
        const qsizetype start = i;
        int points = 0;
        while (i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || text[i] == u'.'))
            points += text[i++] == u'.';
        if (i - start - points < 1 || points > 1)
            return std::nullopt;
        const auto v = parseDecimal(QStringView(text).mid(start, i - start));
        Fuzz::check(v.has_value(), "a plain decimal does not parse");
        terms.push_back({ negative ? -*v : *v, op });
        if (i == text.size())
            return terms;
        if (!isOp(text[i]))
            return std::nullopt;
        op = static_cast<char>(text[i++].unicode());
    }
}

double remainderOf(double a, double b)
{
    double r = std::fmod(a, b);
    if (r < 0) {
        r += std::fabs(b);
        if (r >= std::fabs(b)) // rounded up to the divisor: the largest double below it
            r = std::nextafter(std::fabs(b), 0.0);
    }
    return r == 0 ? 0.0 : r;
}

double evaluate(const std::vector<Term>& terms)
{
    std::vector<Term> sums;
    for (const Term& t : terms) {
        if (t.op == '+' || t.op == '-') {
            sums.push_back(t);
            continue;
        }
        double& left = sums.back().value;
        if (t.op == '*')
            left *= t.value;
        else if (t.op == '/')
            left /= t.value;
        else {
            const double r = remainderOf(left, t.value);
            if (std::isfinite(left) && std::isfinite(t.value) && t.value != 0)
                Fuzz::check(r >= 0 && r < std::fabs(t.value), "a remainder is outside 0 <= r < |divisor|");
            left = r;
        }
    }
    double total = 0;
    for (const Term& t : sums)
        total = t.op == '-' ? total - t.value : total + t.value;
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::utf16(data, size);
    const std::optional<double> got = evaluateExpression(text);
    const auto terms = tokens(text);
    Fuzz::check(got.has_value() == terms.has_value(),
        "the evaluator gives a value for a malformed expression, "
        "or none for a well-formed one");
    if (!got)
        return 0;
    const double expected = evaluate(*terms);
    Fuzz::check(*got == expected || (std::isnan(*got) && std::isnan(expected)), "the evaluator gives another value");
    return 0;
}
