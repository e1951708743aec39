#pragma once

#include "network/json_support.h"

#include <QString>
#include <optional>

// The sign-up request. Values are trimmed when the record is written.
struct SignUpModel {
    std::optional<QString> name;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> tel;
    std::optional<QString> password;

    boost::json::object toJson() const;
};

// The sign-up endpoint's answer; "userData" is kept as it came.
struct SignUpResponseModel {
    std::optional<QString> description;
    boost::json::value userData; // null when the key is missing

    static SignUpResponseModel fromJson(const boost::json::value& v);
};
