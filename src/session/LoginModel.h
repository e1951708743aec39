#pragma once

#include "session/Parent.h"

// What the login form collects.
struct LoginRequestModel {
    QString username;
    QString password;
};

// The login endpoint's answer: a message and the user, whose keys sit beside "mesaj".
struct LoginResponseModel {
    std::optional<QString> mesaj;
    Parent user;

    static LoginResponseModel fromJson(const boost::json::value& v);
};
