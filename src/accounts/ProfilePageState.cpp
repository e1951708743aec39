/*
 * Builds the profile texts once, from the logged-in user in Utils::_parent.
 */
#include "accounts/ProfilePageState.h"

#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Settings.h"
#include "components/text_forms.h"
#include "session/Utils.h"

ProfilePageState::ProfilePageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    const Parent& user = Utils::_parent;
    // Only the surname is upper-cased. A missing first name leaves a leading blank.
    m_fullName = user.fname.value_or(QString()) + QLatin1Char(' ') + TextForms::upper(user.lname.value_or(QString()));
    m_loginName = TextForms::upper(user.username.value_or(QString()));
    m_phone = TextForms::upper(user.Tel.value_or(QString()));
}

void ProfilePageState::back() { m_services.navigator->back(); }
