#pragma once

#include <QStringView>

#include <optional>

// Reads a typed amount: surrounding white space, an optional sign, digits with an optional
// point and fraction, an optional exponent. A decimal comma is not a number. Magnitudes past
// the double range read as infinity or zero, as the arithmetic would give them.
std::optional<double> parseDecimal(QStringView text);
