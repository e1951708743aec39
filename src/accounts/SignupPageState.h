/*
 * Declares the QML-facing sign-up screen state: five text fields that share one change signal,
 * four error texts (the phone has none), the agreement and busy flags, and three button actions.
 * Each field's maximum length is both cut in its setter and exposed to QML as a constant property.
 * model() exposes the model built by the last valid submit(). The one-argument constructor uses
 * the app-wide Services.
 */
#pragma once

#include "app/Services.h"

#include "session/SignUpModel.h"

#include <QObject>
#include <QQmlEngine>

// The sign-up screen: five fields validated on "Üye Ol", the agreement box, the busy state.
class SignupPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(bool agreement READ agreement WRITE setAgreement NOTIFY agreementChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // Name, username and password are cut at 25, the same as validate()'s upper bound, so their
    // over-length errors can never fire from typed input. The email cut at 64 likewise matches its
    // check.
    static constexpr int nameMaxLength = 25;
    static constexpr int usernameMaxLength = 25;
    // Fourteen is exactly the length of the mask "(999) 999-9999".
    static constexpr int phoneMaxLength = 14;
    static constexpr int emailMaxLength = 64;
    static constexpr int passwordMaxLength = 25;
    Q_PROPERTY(int nameMaxLength MEMBER nameMaxLength CONSTANT)
    Q_PROPERTY(int usernameMaxLength MEMBER usernameMaxLength CONSTANT)
    Q_PROPERTY(int phoneMaxLength MEMBER phoneMaxLength CONSTANT)
    Q_PROPERTY(int emailMaxLength MEMBER emailMaxLength CONSTANT)
    Q_PROPERTY(int passwordMaxLength MEMBER passwordMaxLength CONSTANT)

    explicit SignupPageState(QObject* parent = nullptr)
        : SignupPageState(Services::ofApp(), parent)
    {
    }
    SignupPageState(const Services& services, QObject* parent);

    QString name() const { return m_name; }
    // Every text setter goes through setField, so a change to any field makes QML re-read all
    // five.
    void setName(const QString& v) { setField(m_name, v, nameMaxLength); }
    QString username() const { return m_username; }
    void setUsername(const QString& v) { setField(m_username, v, usernameMaxLength); }
    QString phone() const { return m_phone; }
    void setPhone(const QString& typed); // formatted by the phone mask
    QString email() const { return m_email; }
    void setEmail(const QString& v) { setField(m_email, v, emailMaxLength); }
    QString password() const { return m_password; }
    void setPassword(const QString& v) { setField(m_password, v, passwordMaxLength); }

    QString nameError() const { return m_nameError; }
    QString usernameError() const { return m_usernameError; }
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    bool agreement() const { return m_agreement; }
    void setAgreement(bool v);
    bool busy() const { return m_busy; }

    // Default-constructed until a valid submit() fills it. Its tel holds digits only.
    const SignUpModel& model() const { return m_model; }

    // "Üye Ol"
    Q_INVOKABLE void submit();
    // " Detay": the terms of use
    Q_INVOKABLE void openTerms();
    // "Üyelik Girişi"
    Q_INVOKABLE void openLogin();

Q_SIGNALS:
    void fieldsChanged();
    void errorsChanged();
    void agreementChanged();
    void busyChanged();

private:
    Services m_services;
    // Cuts v to maxLength and stores it into the given member, emitting only when the stored text
    // changes.
    void setField(QString& field, const QString& v, int maxLength);
    bool validate();
    void setBusy(bool busy);
    void finish(const SignUpResponseModel& response);

    QString m_name, m_username, m_phone, m_email, m_password;
    QString m_nameError, m_usernameError, m_emailError, m_passwordError;
    // Starts unchecked, so submit() needs an explicit tick.
    bool m_agreement = false;
    bool m_busy = false;
    SignUpModel m_model;
};
