/*
 * Builds the profile page's name, login and phone texts once from the current user when the page
 * is made, and sends the page back through the app's navigator.
 */
#include "ProfilePageState.h"

#include "app/App.h"
#include "app/Navigator.h"
#include "utils/Utils.h"
#include "utils/text_forms.h"

ProfilePageState::ProfilePageState(QObject* parent)
    : QObject(parent)
{
    const Parent& user = Utils::_parent;
    // An absent first name still leaves the separating space in front of the last name.
    m_fullName = user.fname.value_or(QString()) + QLatin1Char(' ') + TextForms::upper(user.lname.value_or(QString()));
    m_loginName = TextForms::upper(user.username.value_or(QString()));
    m_phone = TextForms::upper(user.Tel.value_or(QString()));
}

void ProfilePageState::back() { App::instance()->navigator()->back(); }
