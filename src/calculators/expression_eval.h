#pragma once

#include <QStringView>

#include <optional>

// Arithmetic on the calculator's expression: numbers with a point, + and - below * / and %,
// all left-associative, a unary minus at the start or right after an operator, double
// arithmetic (division by zero gives infinity or NaN). % leaves a remainder r with
// 0 <= r < |divisor|. No value when the text is not such an expression.
std::optional<double> evaluateExpression(QStringView expression);
