/*
 * Runs the sign-up screen. One shared setter clips each field and emits fieldsChanged, and the
 * phone passes through the mask first. submit() validates the fields, builds a SignUpModel from
 * the trimmed fields and the phone's bare digits, and posts it through a temporary AuthService.
 * finish() decides success from the answer's userData alone.
 */
#include "accounts/SignupPageState.h"
#include "app/Screens.h"

#include "accounts/AuthService.h"
#include "accounts/phone_mask.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "app/UrlLauncher.h"

namespace {

// The message when the length is outside min..max, or nothing.
QString lengthCheck(const QString& v, int min, int max, const QString& message)
{
    // Both bounds are inclusive: with 3..25, lengths 3 and 25 pass, while 2 and 26 fail.
    return v.size() < min || v.size() > max ? message : QString();
}

} // namespace

SignupPageState::SignupPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
{
}

void SignupPageState::setField(QString& field, const QString& v, int maxLength)
{
    const QString limited = v.left(maxLength);
    if (limited == field)
        return;
    field = limited;
    Q_EMIT fieldsChanged();
}

// The mask is applied before the cut. A full "(999) 999-9999" is 14 characters, the same as
// phoneMaxLength, so a complete number is never clipped.
void SignupPageState::setPhone(const QString& typed) { setField(m_phone, PhoneMask::apply(typed), phoneMaxLength); }

void SignupPageState::setAgreement(bool v)
{
    if (v == m_agreement)
        return;
    m_agreement = v;
    Q_EMIT agreementChanged();
}

void SignupPageState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool SignupPageState::validate()
{
    m_nameError
        = lengthCheck(m_name, 3, 25, tr("Adınız 3 karakterden küçük, 25 karakterden büyük olamaz "));
    m_usernameError = lengthCheck(
        m_username, 3, 25, tr("KullanciAdi 3 karakterden küçük, 25 karakterden büyük olamaz "));
    // Lengths are measured before trimming, while the model receives the trimmed text.
    m_emailError = lengthCheck(m_email, 4, emailMaxLength, tr("email en az 4 karakter olmalıdır..."));
    m_passwordError
        = lengthCheck(m_password, 3, 25, tr("Şireniz3 karakterden küçük, 25 karakterden büyük olamaz "));
    Q_EMIT errorsChanged();
    return m_nameError.isEmpty() && m_usernameError.isEmpty() && m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void SignupPageState::submit()
{
    if (m_busy)
        return;
    // Validation runs, and its errors show, even when the agreement is unchecked. Only a valid
    // attempt rebuilds m_model, so an invalid one keeps the previous model.
    const bool valid = validate();
    if (valid)
        m_model = SignUpModel { m_name.trimmed(), m_username.trimmed(), m_email.trimmed(), PhoneMask::digits(m_phone),
            m_password.trimmed() };
    // The agreement message comes before the invalid return, so it shows even when fields also
    // have errors.
    if (!m_agreement) {
        m_services.messageBar->show(tr("Kullanım sözleşmesini onaylayınız"));
        return;
    }
    if (!valid)
        return;
    // An empty phone is sent as eleven zeros.
    if (!m_model.tel || m_model.tel->isEmpty())
        m_model.tel = QStringLiteral("00000000000");
    setBusy(true);
    AuthService(m_services.api)
        .signUp(m_model)
        .then(this, [this](const SignUpResponseModel& response) { finish(response); })
        .onFailed(this, [this] {
            setBusy(false);
            m_services.messageBar->show(
                tr("Kayıt işlemi tamamlanamadı. Bağlantınızı kontrol edip yeniden deneyiniz."));
        });
}

void SignupPageState::finish(const SignUpResponseModel& response)
{
    setBusy(false);
    // Success means userData is an object with a non-null "token". Bodies of 400 and 404 answers
    // also arrive here and normally fail this test.
    const auto* userData = response.userData.if_object();
    const auto* token = userData ? userData->if_contains("token") : nullptr;
    if (token && !token->is_null()) {
        m_services.navigator->push(Screens::LoginPage, Navigator::Fade);
        m_services.messageBar->show(tr("Kayıt İşlemi Başarılı... "));
    } else {
        m_services.messageBar->show(
            tr("Kayıt işlemi Yapılamadı... Lütfen daha sonra yeniden deneyiniz..."));
    }
}

// The terms open as a document on the web site.
void SignupPageState::openTerms() { UrlLauncher::open((*m_services.settings).webUrl(QStringLiteral("lisans.pdf")), m_services.messageBar); }

void SignupPageState::openLogin() { m_services.navigator->push(Screens::LoginPage, Navigator::Fade); }
