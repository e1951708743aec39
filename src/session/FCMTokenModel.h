#pragma once

#include "network/json_support.h"

#include <QString>
#include <optional>

// The device's push token with the user it was issued for. Kept on the device, never sent.
struct FCMTokenModel {
    std::optional<QString> user_id;
    std::optional<QString> fcmtoken;
    std::optional<QString> token;

    boost::json::object toJson() const
    {
        boost::json::object o;
        o["user_id"] = json::textOrNull(user_id);
        o["fcmtoken"] = json::textOrNull(fcmtoken);
        o["token"] = json::textOrNull(token);
        return o;
    }
};
