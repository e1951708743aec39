#pragma once

#include "network/json_support.h"

#include <QString>

#include <optional>

// The body of a request that lists the user's own records: their id and token, null when absent.
inline boost::json::object identityBody(const std::optional<QString>& userId, const std::optional<QString>& token)
{
    boost::json::object body;
    body["user_id"] = json::textOrNull(userId);
    body["token"] = json::textOrNull(token);
    return body;
}
