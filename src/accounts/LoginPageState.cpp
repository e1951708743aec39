/*
 * Drives the login screen. The setters clip and store the two fields. submit() validates them,
 * sends the request through a temporary AuthService and holds busy meanwhile. finish() stores the
 * user, together with the push token, and opens the home screen. The push token is read once, at
 * construction, so a later token change does not reach this instance.
 */
#include "accounts/LoginPageState.h"
#include "app/Screens.h"

#include "accounts/AuthService.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "app/UrlLauncher.h"
#include "session/Utils.h"
#include "session/push_token.h"

LoginPageState::LoginPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
{
    m_fcmToken.fcmtoken = (*m_services.pushTokens).token();
}

void LoginPageState::setUsername(const QString& v)
{
    // Input beyond usernameMaxLength (50) is cut off. Setting the same text again emits nothing.
    const QString limited = v.left(usernameMaxLength);
    if (limited == m_username)
        return;
    m_username = limited;
    Q_EMIT usernameChanged();
}

void LoginPageState::setPassword(const QString& v)
{
    const QString limited = v.left(passwordMaxLength);
    if (limited == m_password)
        return;
    m_password = limited;
    Q_EMIT passwordChanged();
}

bool LoginPageState::validate()
{
    // Both errors are recomputed on every call, and errorsChanged fires even when they did not
    // change. The result is true only when both errors are empty.
    m_usernameError = m_username.size() < usernameMinLength
        ? tr("Kullanıcı adı en az 3 karakter olmalıdır...")
        : QString();
    m_passwordError
        = m_password.size() < passwordMinLength ? tr("Parola en az 6 karakter olmalıdır...") : QString();
    Q_EMIT errorsChanged();
    return m_usernameError.isEmpty() && m_passwordError.isEmpty();
}

void LoginPageState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void LoginPageState::submit()
{
    // A tap while a request runs is ignored without showing any errors.
    if (m_busy || !validate())
        return;
    // Only the username is trimmed; the password is sent exactly as typed.
    m_request = LoginRequestModel { m_username.trimmed(), m_password };
    setBusy(true);
    // The continuations take this as their context, so they run in this object's thread.
    AuthService(m_services.api)
        .login(m_request)
        .then(this, [this](const LoginResponseModel& response) { finish(response); })
        .onFailed(this, [this] {
            setBusy(false);
            m_services.messageBar->show(
                tr("Giriş yapılamadı. Bağlantınızı kontrol edip yeniden deneyiniz."));
        });
}

void LoginPageState::finish(const LoginResponseModel& response)
{
    setBusy(false);
    // A response without a token counts as refused credentials, whatever the status. Busy is
    // cleared first on every path.
    if (!response.user.token) {
        m_services.messageBar->show(tr("Giriş Yapılamadı. Giriş Bilgilerini Kontrol ediniz"));
        return;
    }
    // The stored copy carries the push token, and m_fcmToken learns the user id in return.
    Parent user = response.user;
    user.fcmtoken = m_fcmToken.fcmtoken;
    m_fcmToken.user_id = user.userId;
    Utils(m_services.sessionStore).storeUser(user);
    m_services.navigator->push(Screens::Home, Navigator::Fade);
    m_services.messageBar->show(tr("Giriş Başarılı"));
}

void LoginPageState::openSignup() { m_services.navigator->push(Screens::SignupPage, Navigator::Fade); }

void LoginPageState::openPasswordReset()
{
    // Password reset happens on the web site, not in the app.
    UrlLauncher::open((*m_services.settings).webUrl(QStringLiteral("users/forgot_password")), m_services.messageBar);
}
