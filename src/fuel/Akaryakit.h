#pragma once

#include "network/json_support.h"

#include <QString>

#include <optional>

// The fuel price query; fields never set travel as null.
struct AkaryakitPost {
    std::optional<QString> bas; // 2021-3-5
    std::optional<QString> bit;
    std::optional<QString> il; // request form of the province's name
    std::optional<QString> ilce; // request form of the district's name

    boost::json::object toJson() const; // bas, bit, il, ilce in this order
};

// One price row. Prices must arrive in floating-point form (7.0): an integer-form number or a
// string fails the whole answer.
struct AkaryakitResponse {
    std::optional<qint64> sira;
    std::optional<QString> adi;
    std::optional<QString> ilce;
    std::optional<double> kdvsiz;
    std::optional<double> kdvli;
    std::optional<QString> bas;
    std::optional<QString> bit;

    static AkaryakitResponse fromJson(const boost::json::value& v);
    boost::json::object toJson() const;
    bool operator==(const AkaryakitResponse&) const = default;
};

namespace Gosterim {
// What a row shows for a value: "Veri Yok" when absent or when its text is the word null.
QString veriYok(const std::optional<QString>& v);
// A price in its shortest form with a decimal point (7.0, 7.25), or "Veri Yok".
QString fiyat(const std::optional<double>& v);
} // namespace Gosterim
