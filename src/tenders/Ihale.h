#pragma once

#include "network/json_support.h"

#include <QString>

#include <optional>

// The tender query: the province travels as its plate code; no district is ever sent.
struct IhalePost {
    std::optional<QString> bas;
    std::optional<QString> bit;
    std::optional<QString> il;

    boost::json::object toJson() const; // bas, bit, il, ilce (always null)
};

// One tender. All six keys are text or null; a number anywhere fails the whole answer.
struct IhaleResponse {
    std::optional<QString> no;
    std::optional<QString> name;
    std::optional<QString> bag; // the institution
    std::optional<QString> tar;
    std::optional<QString> aciklama;
    std::optional<QString> link;

    static IhaleResponse fromJson(const boost::json::value& v);
    boost::json::object toJson() const;
    bool operator==(const IhaleResponse&) const = default;
};
