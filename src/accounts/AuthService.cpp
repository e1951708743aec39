/*
 * Sends the login and sign-up requests through MobileApi and turns their answers into response
 * models. Each request method posts a JSON body and passes the raw answer to a decoder lambda.
 * Statuses other than 200, 400 and 404 throw a translated ServiceError. The rest go to the static
 * decoders, which the fuzzers also call directly.
 */
#include "accounts/AuthService.h"

#include "network/MobileApi.h"

#include <QCoreApplication>

AuthService::AuthService(MobileApi* api)
    : m_api(api)
{
}

QFuture<LoginResponseModel> AuthService::login(const LoginRequestModel& request)
{
    boost::json::object body;
    body["username"] = json::fromQString(request.username);
    body["password"] = json::fromQString(request.password);
    return MobileApi::decodedInOrder(m_api->post(loginEndpoint, body), [](const RawAnswer& a) {
        if (a.status != 200 && a.status != 400 && a.status != 404)
            throw ServiceError(QCoreApplication::translate("ServiceError", "Data Yüklenemedi???"));
        return loginAnswer(a.status, a.text());
    });
}

LoginResponseModel AuthService::loginAnswer(int status, const QString& text)
{
    const boost::json::value v = json::parse(text);
    if (status == 200) {
        // Only a 200 body must be an object. For 400 and 404 the parsed value goes straight to
        // fromJson.
        const auto& o = json::requireObject(v, "login answer");
        const auto* error = o.if_contains("error");
        // An "error" member holding null counts as no error. A 200 without "userData" decodes an
        // empty JSON value.
        if (!error || error->is_null()) {
            const auto* userData = o.if_contains("userData");
            return LoginResponseModel::fromJson(userData ? *userData : boost::json::value());
        }
    }
    // Reached for 400, 404, or a 200 whose "error" is not null: the whole body decodes as the
    // model.
    return LoginResponseModel::fromJson(v);
}

QFuture<SignUpResponseModel> AuthService::signUp(const SignUpModel& model)
{
    return MobileApi::decodedInOrder(m_api->post(signUpEndpoint, model.toJson()), [](const RawAnswer& a) {
        if (a.status != 200 && a.status != 400 && a.status != 404)
            throw ServiceError(QCoreApplication::translate("ServiceError", "Kayıt İşlemi yapılamadı???"));
        return signUpAnswer(a.text());
    });
}

SignUpResponseModel AuthService::signUpAnswer(const QString& text)
{
    return SignUpResponseModel::fromJson(json::parse(text));
}
