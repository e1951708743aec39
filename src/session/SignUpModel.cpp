/*
 * Writes the sign-up request with every present value trimmed, and reads the sign-up answer,
 * keeping its "userData" as it came.
 */
#include "session/SignUpModel.h"

namespace {
boost::json::value trimmed(const std::optional<QString>& v)
{
    // An absent value stays absent and is written as null; a present one such as "  ali " is
    // written as "ali".
    return json::textOrNull(v ? std::optional<QString>(v->trimmed()) : std::nullopt);
}
}

boost::json::object SignUpModel::toJson() const
{
    boost::json::object o;
    o["name"] = trimmed(name);
    o["username"] = trimmed(username);
    o["email"] = trimmed(email);
    o["tel"] = trimmed(tel);
    o["password"] = trimmed(password);
    return o;
}

SignUpResponseModel SignUpResponseModel::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "sign-up answer");
    const auto* userData = o.if_contains("userData");
    // A missing "userData" key gives a default boost::json::value, which is null.
    return SignUpResponseModel { json::optionalText(o, "description"), userData ? *userData : boost::json::value() };
}
