#pragma once

#include "calculators/hesap_adimi.h"

#include <QList>
#include <QString>

#include <optional>

// The limit value of a public tender and the bid that wins against it.
namespace SinirDeger {

// The validation message of an amount as typed: none for an absent amount or a number of at
// least 1.
std::optional<QString> amountMessage(const std::optional<QString>& amount);
bool amountValid(const std::optional<QString>& amount);

struct Result {
    double limit = 0;
    std::optional<double> winner;
    // The working: the amounts kept in and left out of the average, the bounds, the average, the
    // coefficient, the limit value and, last, the winner.
    QList<HesapAdimi> adimlar;
};

// amounts[0] is the approximate cost Y, the rest are the bids; all of them valid numbers.
Result calculate(const QList<double>& amounts, double katsayi);

QString dialogTitle(const Result& r);
QString dialogDescription(const Result& r);

struct WorkType {
    QString text;
    double katsayi;
};
const QList<WorkType>& workTypes();
// Shown until a work type is picked; not one of the entries.
QString initialWorkTypeText();
constexpr double initialKatsayi = 0.8;

} // namespace SinirDeger
