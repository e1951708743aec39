#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Text forms of names, dates and numbers shared by many screens.
namespace TextForms {

// Locale-independent Unicode upper case: i -> I, ı -> I, İ stays İ.
QString upper(const QString& s);

// Dates and times as queries and ads send them: no leading zeros (2021-3-5, 7:5).
QString dateRequestForm(const QDate& d);
QString timeRequestForm(const QTime& t);
// Dates with two-digit month and day (2000-01-09).
QString datePaddedForm(const QDate& d);

// The shortest text that reads back as the same double, always with a digit after the point
// unless written with an exponent: 45.0, 0.3333333333333333, 1e+21, 1e-7, Infinity, NaN.
QString shortestDecimal(double v);

// A fixed number of decimals, point separator, no grouping, halves rounded away from zero
// on the exact binary value. Magnitudes of 1e21 and above fall back to shortestDecimal.
QString fixedDecimals(double v, int decimals);

} // namespace TextForms
