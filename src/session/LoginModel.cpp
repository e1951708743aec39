/*
 * Decodes the login answer into its message and a user read from the same object.
 */
#include "session/LoginModel.h"

LoginResponseModel LoginResponseModel::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "login answer");
    return LoginResponseModel { json::optionalText(o, "mesaj"), Parent::fromJson(v) };
}
