/*
 * Converts the signed-in user to and from a JSON object whose keys match the member names, except
 * "user_id" for userId.
 */
#include "session/Parent.h"

Parent Parent::fromJson(const boost::json::value& v)
{
    // The login answer is passed here whole, so keys that belong to it, such as "mesaj", are
    // simply not read.
    const auto& o = json::requireObject(v, "user");
    return Parent {
        json::optionalText(o, "user_id"),
        json::optionalText(o, "fname"),
        json::optionalText(o, "lname"),
        json::optionalText(o, "token"),
        json::optionalText(o, "fcmtoken"),
        json::optionalText(o, "username"),
        json::optionalText(o, "Tel"),
        json::optionalText(o, "email"),
    };
}

boost::json::object Parent::toJson() const
{
    boost::json::object o;
    o["user_id"] = json::textOrNull(userId);
    o["fname"] = json::textOrNull(fname);
    o["lname"] = json::textOrNull(lname);
    o["token"] = json::textOrNull(token);
    o["fcmtoken"] = json::textOrNull(fcmtoken);
    o["username"] = json::textOrNull(username);
    o["Tel"] = json::textOrNull(Tel);
    o["email"] = json::textOrNull(email);
    return o;
}
