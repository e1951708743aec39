#include "DevServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslKey>
#include <QUuid>

namespace dev {

QString text(const boost::json::object& o, const char* key)
{
    const auto* v = o.if_contains(key);
    if (!v || !v->is_string())
        return {};
    return QString::fromUtf8(v->get_string().data(), static_cast<qsizetype>(v->get_string().size()));
}

bool isText(const boost::json::object& o, const char* key)
{
    const auto* v = o.if_contains(key);
    return v && v->is_string();
}

boost::json::string str(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return boost::json::string(boost::json::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

boost::json::object message(const char* key, const QString& text)
{
    boost::json::object o;
    o[key] = str(text);
    return o;
}

} // namespace dev

bool Account::checkPassword(const QString& password) const { return hash(salt, password) == passwordHash; }

QByteArray Account::hash(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

DevServer::DevServer(const QString& seedDir)
    : m_seedDir(seedDir)
{
    addAccountEndpoints();
    addAdEndpoints();
}

boost::json::value DevServer::readSeed(const QString& seedDir, const QString& file)
{
    QFile f(seedDir + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Cannot read seed file %s", qPrintable(f.fileName()));
    const QByteArray bytes = f.readAll();
    return boost::json::parse(boost::json::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

quint16 DevServer::listen(const QByteArray& certPem, const QByteArray& keyPem, quint16 port)
{
    m_server.sslSetup(QSslCertificate(certPem), QSslKey(keyPem, QSsl::Rsa));
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DevServer::endpoint(const QString& name, Handler handler)
{
    m_server.route(QStringLiteral("/api/mobil/") + name, QHttpServerRequest::Method::Post,
        [handler = std::move(handler)](const QHttpServerRequest& request) {
            boost::system::error_code ec;
            const QByteArray bytes = request.body();
            const boost::json::value body = boost::json::parse(
                boost::json::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ec);
            Reply reply = (ec || !body.is_object()) ? Reply { 400, dev::message("mesaj", QStringLiteral("Geçersiz istek")) }
                                                   : handler(body.get_object());
            const std::string out = boost::json::serialize(reply.body);
            return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"),
                QByteArray(out.data(), static_cast<qsizetype>(out.size())),
                static_cast<QHttpServerResponse::StatusCode>(reply.status));
        });
}

QString DevServer::newToken(const QString& userId)
{
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    tokens.insert(token, userId);
    return token;
}

const Account* DevServer::authorised(const QString& userId, const QString& token) const
{
    if (userId.isEmpty() || tokens.value(token) != userId)
        return nullptr;
    for (const Account& a : accounts)
        if (a.userId == userId)
            return &a;
    return nullptr;
}
