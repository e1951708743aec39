#pragma once

#include "session/LoginModel.h"
#include "session/SignUpModel.h"

#include <QFuture>

class MobileApi;

// The two account endpoints. Neither the request nor the password is ever logged.
class AuthService {
public:
    explicit AuthService(MobileApi* api);

    QString loginEndpoint = QStringLiteral("login");
    QString signUpEndpoint = QStringLiteral("signup");

    // 200 without "error": the record under "userData"; 200 with "error", 400, 404: the whole body;
    // other statuses: "Data Yüklenemedi???".
    QFuture<LoginResponseModel> login(const LoginRequestModel& request);
    // 200, 400, 404: the body; other statuses: "Kayıt İşlemi yapılamadı???".
    QFuture<SignUpResponseModel> signUp(const SignUpModel& model);

    // The answers' decoders, as login() and signUp() apply them to a 200, 400 or 404 answer.
    static LoginResponseModel loginAnswer(int status, const QString& text);
    static SignUpResponseModel signUpAnswer(const QString& text);

private:
    MobileApi* m_api;
};
