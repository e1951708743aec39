#pragma once

#include "network/json_support.h"

#include <QString>
#include <optional>

// The signed-in user. Every member may be absent.
struct Parent {
    std::optional<QString> userId;
    std::optional<QString> fname;
    std::optional<QString> lname;
    std::optional<QString> token;
    std::optional<QString> fcmtoken;
    std::optional<QString> username;
    std::optional<QString> Tel;
    std::optional<QString> email;

    static Parent fromJson(const boost::json::value& v);
    boost::json::object toJson() const; // all eight keys, absent members as null
    QString toJsonText() const { return json::serialize(toJson()); }

    bool operator==(const Parent&) const = default;
};
