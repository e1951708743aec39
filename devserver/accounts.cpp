// login and signup, over the accounts of seed/users.json and those signed up while running.
#include "DevServer.h"

#include <QUuid>

namespace {

Account accountFromSeed(const boost::json::object& o)
{
    // Any key missing from the seed record becomes an empty string. The salt is kept as the text's
    // UTF-8 bytes, and that is what hash() prefixes.
    return Account { dev::text(o, "user_id"), dev::text(o, "fname"), dev::text(o, "lname"), dev::text(o, "username"),
        dev::text(o, "email"), dev::text(o, "Tel"), dev::text(o, "salt").toUtf8(), dev::text(o, "password_sha256").toUtf8() };
}

boost::json::object userRecord(const Account& a, const QString& token)
{
    boost::json::object o;
    o["user_id"] = dev::str(a.userId);
    o["fname"] = dev::str(a.fname);
    o["lname"] = dev::str(a.lname);
    o["token"] = dev::str(token);
    o["username"] = dev::str(a.username);
    o["Tel"] = dev::str(a.tel);
    o["email"] = dev::str(a.email);
    o["mesaj"] = "Giriş başarılı";
    return o;
}

} // namespace

void DevServer::addAccountEndpoints()
{
    const boost::json::value seed = readSeed(m_seedDir, QStringLiteral("users.json"));
    for (const auto& u : seed.as_array())
        accounts.append(accountFromSeed(u.as_object()));

    // A login name or e-mail address with the password.
    endpoint(QStringLiteral("login"), [this](const boost::json::object& body) -> Reply {
        const QString name = dev::text(body, "username");
        const QString password = dev::text(body, "password");
        if (name.isEmpty() || password.isEmpty())
            return { 400, dev::message("mesaj", QStringLiteral("Kullanıcı adı ve parola gerekli")) };
        for (const Account& a : accounts) {
            // Each account is matched by user name or by e-mail, ignoring case, and the first
            // account in list order that matches decides the answer.
            if (a.username.compare(name, Qt::CaseInsensitive) != 0 && a.email.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            // A wrong password still answers 200, with an error text and userData null, and does
            // not go on to try later accounts.
            if (!a.checkPassword(password)) {
                boost::json::object o = dev::message("error", QStringLiteral("Parola hatalı"));
                o["userData"] = nullptr;
                return { 200, o };
            }
            boost::json::object o;
            o["error"] = nullptr;
            // Each successful login issues a new token bound to this user id, and the user record
            // carries that token.
            o["userData"] = userRecord(a, newToken(a.userId));
            return { 200, o };
        }
        return { 404, dev::message("mesaj", QStringLiteral("Kullanıcı bulunamadı")) };
    });

    endpoint(QStringLiteral("signup"), [this](const boost::json::object& body) -> Reply {
        const QString username = dev::text(body, "username");
        const QString email = dev::text(body, "email");
        const QString password = dev::text(body, "password");
        const auto refuse = [](const QString& why) {
            boost::json::object o = dev::message("description", why);
            o["userData"] = nullptr;
            return Reply { 400, o };
        };
        // Lengths are counted in UTF-16 code units: at least 3 for name and username and at least
        // 4 for email, with the password non-empty.
        if (dev::text(body, "name").size() < 3 || username.size() < 3 || email.size() < 4 || password.isEmpty())
            return refuse(QStringLiteral("Eksik veya hatalı bilgi"));
        // An account that shares only the name or only the e-mail is refused. An identical resend
        // with the right password returns the existing id with a new token and adds no account.
        for (const Account& a : accounts) {
            const bool sameName = a.username.compare(username, Qt::CaseInsensitive) == 0;
            const bool sameEmail = a.email.compare(email, Qt::CaseInsensitive) == 0;
            if (!sameName && !sameEmail)
                continue;
            // The same sign-up sent again (a resent request) succeeds again.
            if (sameName && sameEmail && a.checkPassword(password)) {
                boost::json::object o = dev::message("description", QStringLiteral("Kayıt başarılı"));
                o["userData"] = boost::json::object { { "user_id", dev::str(a.userId) }, { "token", dev::str(newToken(a.userId)) } };
                return { 200, o };
            }
            return refuse(QStringLiteral("Bu kullanıcı adı veya e-posta zaten kayıtlı"));
        }
        const QString name = dev::text(body, "name").trimmed();
        Account a;
        // The id is derived from the list size. For example, with five accounts loaded the next id
        // is "1005".
        a.userId = QString::number(1000 + accounts.size());
        // The first space-separated word becomes fname and the rest becomes lname. A name of three
        // words keeps the last two in lname, and a single word leaves lname empty.
        a.fname = name.section(QLatin1Char(' '), 0, 0);
        a.lname = name.section(QLatin1Char(' '), 1);
        a.username = username;
        a.email = email;
        a.tel = dev::text(body, "tel");
        // Each new account gets its own random salt, so two equal passwords get different hashes.
        a.salt = QUuid::createUuid().toByteArray(QUuid::Id128);
        a.passwordHash = Account::hash(a.salt, password);
        accounts.append(a);
        boost::json::object o = dev::message("description", QStringLiteral("Kayıt başarılı"));
        o["userData"] = boost::json::object { { "user_id", dev::str(a.userId) }, { "token", dev::str(newToken(a.userId)) } };
        return { 200, o };
    });
}
