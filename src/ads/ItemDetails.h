#pragma once

#include "network/json_support.h"

#include <QString>
#include <optional>

// The owner of an ad, as the contact lookup returns it. `picture` is never filled.
struct ItemDetails {
    std::optional<QString> fname;
    std::optional<QString> lname;
    std::optional<QString> email;
    std::optional<QString> Tel;
    std::optional<QString> fcmtoken;
    std::optional<QString> picture;

    // Stores "fname", "lname", "email", "Tel", "fcmtoken" in this order into `target`; a value
    // that is neither text nor null throws, leaving the members stored before it.
    static void readInto(ItemDetails& target, const boost::json::value& v);
    boost::json::object toJson() const; // "picture" always null

    bool operator==(const ItemDetails&) const = default;
};

// The interest notification a user sends to an ad's owner.
struct bildirim {
    std::optional<QString> mails;
    std::optional<QString> UserId;
    std::optional<QString> token;
    std::optional<QString> tel;
    std::optional<QString> to;

    boost::json::object toJson() const; // "mails", "UserId", "token", "tel", "to"
    // The body the notification endpoint takes: user_id, token, mails, tel, to.
    boost::json::object requestBody() const;
};
