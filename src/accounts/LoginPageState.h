/*
 * Declares the QML-facing login screen state: the two input fields with their length limits, their
 * validation messages, a busy flag, and three actions tied to the screen's buttons. The
 * one-argument constructor uses the app-wide Services, while the two-argument one takes any
 * Services. request() and fcmToken() expose the last sent request and the push token, so callers
 * can inspect them.
 */
#pragma once

#include "app/Services.h"

#include "session/FCMTokenModel.h"
#include "session/LoginModel.h"

#include <QObject>
#include <QQmlEngine>

// The login screen: two fields validated on "Giriş Yap", the busy state while the request runs,
// and storing the user on success.
class LoginPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int usernameMaxLength MEMBER usernameMaxLength CONSTANT)
    Q_PROPERTY(int passwordMaxLength MEMBER passwordMaxLength CONSTANT)
public:
    // The maximum lengths cut input in the setters and reach QML as constants. The minimum lengths
    // are checked only when submitting.
    static constexpr int usernameMaxLength = 50;
    static constexpr int passwordMaxLength = 15;
    static constexpr int usernameMinLength = 3;
    static constexpr int passwordMinLength = 4;

    explicit LoginPageState(QObject* parent = nullptr)
        : LoginPageState(Services::ofApp(), parent)
    {
    }
    LoginPageState(const Services& services, QObject* parent);

    QString username() const { return m_username; }
    void setUsername(const QString& v);
    QString password() const { return m_password; }
    void setPassword(const QString& v);
    QString usernameError() const { return m_usernameError; }
    QString passwordError() const { return m_passwordError; }
    bool busy() const { return m_busy; }

    // The request sent by the last submit(); it stays default-constructed until one is sent.
    const LoginRequestModel& request() const { return m_request; }
    const FCMTokenModel& fcmToken() const { return m_fcmToken; }

    // "Giriş Yap"
    Q_INVOKABLE void submit();
    // "Ücretsiz Üye Ol"
    Q_INVOKABLE void openSignup();
    // "Şifremi Yenile"
    Q_INVOKABLE void openPasswordReset();

Q_SIGNALS:
    void usernameChanged();
    void passwordChanged();
    // A single signal covers both error texts, because validate() sets them together.
    void errorsChanged();
    void busyChanged();

private:
    Services m_services;
    bool validate();
    void setBusy(bool busy);
    void finish(const LoginResponseModel& response);

    QString m_username;
    QString m_password;
    QString m_usernameError;
    QString m_passwordError;
    // True from sending until the answer or failure arrives; submit() refuses to run while it is
    // set.
    bool m_busy = false;
    LoginRequestModel m_request;
    FCMTokenModel m_fcmToken;
};
