#include "calculators/expression_eval.h"

#include "calculators/decimal_parse.h"

#include <cmath>

namespace {

// Recursive descent over the text; every step either consumes input or fails.
class Parser {
public:
    explicit Parser(QStringView text)
        : m_text(text)
    {
    }

    std::optional<double> parse()
    {
        const auto v = sum();
        if (!v || m_pos != m_text.size())
            return std::nullopt;
        return v;
    }

private:
    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }

    std::optional<double> sum()
    {
        auto left = product();
        while (left && (peek() == u'+' || peek() == u'-')) {
            const QChar op = m_text[m_pos++];
            const auto right = product();
            if (!right)
                return std::nullopt;
            left = op == u'+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> product()
    {
        auto left = unary();
        while (left && (peek() == u'*' || peek() == u'/' || peek() == u'%')) {
            const QChar op = m_text[m_pos++];
            const auto right = unary();
            if (!right)
                return std::nullopt;
            if (op == u'*')
                left = *left * *right;
            else if (op == u'/')
                left = *left / *right;
            else
                left = remainder(*left, *right);
        }
        return left;
    }

    // A minus that starts an operand negates it, and binds tighter than * / %.
    std::optional<double> unary()
    {
        if (peek() == u'-') {
            ++m_pos;
            const auto v = unary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        return number();
    }

    std::optional<double> number()
    {
        const auto start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        if (m_pos == start)
            return std::nullopt;
        // parseDecimal rejects a lone point and a second point.
        return parseDecimal(m_text.mid(start, m_pos - start));
    }

    static double remainder(double a, double b)
    {
        double r = std::fmod(a, b);
        if (r < 0) {
            r += std::fabs(b);
            // A small negative r added to a far larger divisor rounds up to the divisor itself;
            // the remainder must stay below it.
            if (r >= std::fabs(b))
                r = std::nextafter(std::fabs(b), 0.0);
        }
        return r == 0 ? 0.0 : r;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

std::optional<double> evaluateExpression(QStringView expression) { return Parser(expression).parse(); }
