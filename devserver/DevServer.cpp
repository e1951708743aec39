/*
 * Holds the local HTTPS back end that the app talks to during development and tests. The
 * constructor reads the seed files and registers every POST handler under api/mobil/ on one
 * QHttpServer. Each handler receives the request body already parsed as a JSON object, and its
 * Reply is serialized by dev::serialize. Handlers share the public account, token and record lists
 * on the DevServer, and authorised() ties a user id to a token issued by newToken(). listen() must
 * run before the origin used for links reflects the real port.
 */
#include "DevServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslKey>
#include <QUuid>

#include <charconv>

namespace dev {

QString text(const boost::json::object& o, const char* key)
{
    // The value is empty both when the key is absent and when it holds a non-string such as a
    // number or null. Use isText to tell these cases from an empty string.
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

std::string serialize(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::double_: {
        char buf[64];
        // std::to_chars without a precision writes the shortest text that reads back to the same
        // double. For example, 7.0 becomes "7" and 47.35 becomes "47.35".
        const auto r = std::to_chars(buf, buf + sizeof buf, v.get_double());
        std::string s(buf, r.ptr);
        // '.' marks a fraction, 'e' and 'E' an exponent, and 'n' appears in "inf" and "nan". Any
        // other text is a whole number, so ".0" is appended: "7" becomes "7.0".
        if (s.find_first_of(".eEn") == std::string::npos)
            s += ".0";
        return s;
    }
    case boost::json::kind::array: {
        std::string s = "[";
        for (const auto& e : v.get_array()) {
            if (s.size() > 1)
                s += ',';
            s += dev::serialize(e);
        }
        return s + ']';
    }
    case boost::json::kind::object: {
        std::string s = "{";
        for (const auto& kv : v.get_object()) {
            if (s.size() > 1)
                s += ',';
            // Keys go through Boost.JSON's serializer so that quotes and escapes in them are
            // written correctly. Values recurse, so doubles nested at any depth keep their
            // fraction.
            s += boost::json::serialize(boost::json::value(kv.key())) + ':' + dev::serialize(kv.value());
        }
        return s + '}';
    }
    default:
        return boost::json::serialize(v);
    }
}

QString requestForm(const QString& name)
{
    // Upper-casing comes first so that lower-case Turkish letters reach the fold table as their
    // capitals. For example, "Çankaya" becomes "ÇANKAYA" and then "CANKAYA".
    QString s = name.toUpper();
    const std::pair<char16_t, char16_t> folds[] = {
        { u'Ş', u'S' },
        { u'Ğ', u'G' },
        { u'Ç', u'C' },
        { u'İ', u'I' },
        { u'Ö', u'O' },
        { u'Ü', u'U' },
    };
    for (const auto& [from, to] : folds)
        s.replace(QChar(from), QChar(to));
    return s;
}

QDate queryDate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    // Splitting on '-' makes any text without exactly three parts invalid. A part that is not a
    // number reads as 0, which also gives an invalid QDate. For example, "2021-3-5" gives year
    // 2021, month 3, day 5.
    if (parts.size() != 3)
        return {};
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}
QString qstr(const boost::json::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::optional<boost::json::object> jsonObject(const QByteArray& bytes)
{
    boost::system::error_code ec;
    boost::json::value body
        = boost::json::parse(boost::json::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ec);
    if (ec || !body.is_object())
        return std::nullopt;
    return std::move(body.get_object());
}

QHttpServerResponse response(const Reply& reply)
{
    const std::string out = dev::serialize(reply.body);
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"),
        QByteArray(out.data(), static_cast<qsizetype>(out.size())),
        static_cast<QHttpServerResponse::StatusCode>(reply.status));
}

} // namespace dev

bool Account::checkPassword(const QString& password) const { return hash(salt, password) == passwordHash; }

QByteArray Account::hash(const QByteArray& salt, const QString& password)
{
    // The hex digest of SHA-256 over the salt bytes followed by the UTF-8 password. checkPassword
    // compares this hex text with the stored hex.
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

DevServer::DevServer(const QString& seedDir)
    : m_seedDir(seedDir)
{
    // Account and ad endpoints are registered before the location data set is read. The provinces
    // list is filled before the remaining endpoint groups are added.
    addAccountEndpoints();
    addAdEndpoints();
    const boost::json::value location = readSeed(QFileInfo(QStringLiteral(KALVENA_LOCATION_ASSET)).path(),
        QFileInfo(QStringLiteral(KALVENA_LOCATION_ASSET)).fileName());
    for (const auto& p : location.as_array()) {
        Province province { dev::text(p.as_object(), "il_adi"), dev::text(p.as_object(), "plaka_kodu"), {} };
        if (const auto* districts = p.as_object().if_contains("ilceler"); districts && districts->is_array())
            for (const auto& d : districts->get_array())
                province.districts << dev::text(d.as_object(), "ilce_adi");
        provinces.append(province);
    }
    addFuelEndpoints();
    addTenderEndpoints();
    addAgendaEndpoints();
    addVehicleEndpoints();
    addNewsEndpoints();
}

boost::json::value DevServer::readSeed(const QString& seedDir, const QString& file)
{
    QFile f(seedDir + QLatin1Char('/') + file);
    // An unreadable seed file ends the process through qFatal. A file that is readable but not
    // valid JSON makes the throwing form of boost::json::parse raise an exception.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Cannot read seed file %s", qPrintable(f.fileName()));
    const QByteArray bytes = f.readAll();
    return boost::json::parse(boost::json::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

quint16 DevServer::listen(const QByteArray& certPem, const QByteArray& keyPem, quint16 port)
{
    // The key is read as RSA from PEM. The bound port is recorded, and links are built from
    // m_origin once listen succeeds.
    m_server.sslSetup(QSslCertificate(certPem), QSslKey(keyPem, QSsl::Rsa));
    const quint16 bound = m_server.listen(QHostAddress::LocalHost, port);
    m_port = bound;
    m_origin = QStringLiteral("https://127.0.0.1:%1/").arg(bound);
    return bound;
}

void DevServer::endpoint(const QString& name, Handler handler)
{
    m_server.route(QStringLiteral("/api/mobil/") + name, QHttpServerRequest::Method::Post,
        [handler = std::move(handler)](const QHttpServerRequest& request) {
            // A body that is not a JSON object never reaches the handler and gets a 400 with a
            // mesaj member.
            const auto body = dev::jsonObject(request.body());
            return dev::response(
                body ? handler(*body) : Reply { 400, dev::message("mesaj", QStringLiteral("Geçersiz istek")) });
        });
}

QString DevServer::newToken(const QString& userId)
{
    // Id128 gives 32 hex digits without braces. Every login or signup adds a new token and leaves
    // earlier tokens of the same user in the map.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    tokens.insert(token, userId);
    return token;
}

const Account* DevServer::authorised(const QString& userId, const QString& token) const
{
    // The empty-id check matters because tokens.value() returns an empty string for an unknown
    // token, and that would otherwise match an empty user id. The returned pointer points into
    // accounts and stays usable only until that list changes.
    if (userId.isEmpty() || tokens.value(token) != userId)
        return nullptr;
    for (const Account& a : accounts)
        if (a.userId == userId)
            return &a;
    return nullptr;
}
