// aracget, aracgonder, aracduzenle, aracsil over the vehicles of seed/vehicles.json and those
// added while running. Every endpoint acts for the user whose id and token belong together.
#include "DevServer.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {

// The thirteen fields a user writes, in the order the records carry them.
const char* const writtenKeys[] = { "a_marka", "a_model", "a_yakit", "a_yili", "a_plaka", "a_muayene", "a_sigorta",
    "a_egsoz", "a_kasko", "a_bakimt", "a_bakimk", "a_odeneny", "a_gidenk", "a_not" };

// Seed dates may be written relative to the day the server starts ("@today+30"), so that the
// demo always has due dates behind, on and ahead of today.
boost::json::value seedValue(const boost::json::value& v)
{
    // "@today" alone captures nothing, and an empty capture reads as 0, which gives today.
    // "@today+30" gives thirty days ahead and "@today-5" five days back. Anything else passes
    // through unchanged.
    static const QRegularExpression relative(QStringLiteral(R"(^@today([+-]\d+)?$)"));
    if (!v.is_string())
        return v;
    const QString text = QString::fromUtf8(v.get_string().data(), static_cast<qsizetype>(v.get_string().size()));
    const auto m = relative.match(text);
    if (!m.hasMatch())
        return v;
    return dev::str(QDate::currentDate().addDays(m.captured(1).toInt()).toString(QStringLiteral("yyyy-MM-dd")));
}

// A vehicle as the list answers it: every field text or null, the owner nested.
boost::json::object vehicleRecord(const QString& id, const QString& userId, const boost::json::object& fields,
    const QString& aktifmi, const QString& tarih)
{
    // Only id, user_id, the written keys, aktifmi and tarih are kept. Anything else in fields,
    // such as a token sent in a request body, is dropped.
    boost::json::object o;
    o["id"] = dev::str(id);
    o["user_id"] = dev::str(userId);
    for (const char* key : writtenKeys) {
        const auto* v = fields.if_contains(key);
        // A missing key becomes null, so every record carries every written key.
        o[key] = v ? *v : boost::json::value(nullptr);
    }
    o["aktifmi"] = dev::str(aktifmi);
    o["tarih"] = dev::str(tarih);
    return o;
}

boost::json::object owner(const Account& a)
{
    // token and fcmtoken are always null, so the owner's token never appears in a list answer.
    return boost::json::object { { "user_id", dev::str(a.userId) }, { "fname", dev::str(a.fname) },
        { "lname", dev::str(a.lname) }, { "token", nullptr }, { "fcmtoken", nullptr },
        { "username", dev::str(a.username) }, { "Tel", dev::str(a.tel) }, { "email", dev::str(a.email) } };
}

// The written fields must be text or null, as the app sends them.
bool wellFormed(const boost::json::object& body)
{
    // An absent key passes and is stored as null. Any number, boolean, array or object rejects the
    // whole request.
    for (const char* key : writtenKeys) {
        const auto* v = body.if_contains(key);
        if (v && !v->is_string() && !v->is_null())
            return false;
    }
    return true;
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

Reply unauthorised() { return { 401, dev::message("mesaj", QStringLiteral("Oturum geçersiz")) }; }

} // namespace

void DevServer::addVehicleEndpoints()
{
    // Seed ids are not used: each seed vehicle gets the next counter value in file order, because
    // id is not a written key.
    const boost::json::value seed = readSeed(m_seedDir, QStringLiteral("vehicles.json"));
    for (const auto& v : seed.as_array()) {
        boost::json::object fields;
        for (const auto& [key, value] : v.as_object())
            fields[key] = seedValue(value);
        vehicles.append(vehicleRecord(QString::number(nextVehicleId++), dev::text(fields, "user_id"), fields,
            dev::text(fields, "aktifmi"), dev::text(fields, "tarih")));
    }

    endpoint(QStringLiteral("aracget"), [this](const boost::json::object& body) -> Reply {
        // A null result means the id and token do not belong together.
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return unauthorised();
        boost::json::array list;
        // Only the caller's vehicles are listed.
        for (const auto& v : std::as_const(vehicles)) {
            if (dev::text(v, "user_id") != user->userId)
                continue;
            boost::json::object o = v;
            // The owner is added to the copy in the answer, not to the stored record.
            o["parent"] = owner(*user);
            list.push_back(std::move(o));
        }
        return { 200, list };
    });

    endpoint(QStringLiteral("aracgonder"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return unauthorised();
        // A caller cannot choose the id. New vehicles start active ("1") and are stamped with the
        // current time.
        if (!wellFormed(body) || body.contains("id"))
            return { 400, dev::message("mesaj", QStringLiteral("Geçersiz istek")) };
        vehicles.append(
            vehicleRecord(QString::number(nextVehicleId++), user->userId, body, QStringLiteral("1"), now()));
        return { 200, 1 };
    });

    endpoint(QStringLiteral("aracduzenle"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return unauthorised();
        if (!wellFormed(body))
            return { 400, dev::message("mesaj", QStringLiteral("Geçersiz istek")) };
        const QString id = dev::text(body, "id");
        for (auto& v : vehicles) {
            if (dev::text(v, "id") == id && dev::text(v, "user_id") == user->userId) {
                // The whole record is replaced: a written field left out of the body becomes null
                // rather than keeping its value. Only aktifmi and tarih carry over.
                v = vehicleRecord(id, user->userId, body, dev::text(v, "aktifmi"), dev::text(v, "tarih"));
                return { 200, 1 };
            }
        }
        // An unknown id, or a vehicle of another user, answers 200 with 0 rather than an error.
        return { 200, 0 };
    });

    endpoint(QStringLiteral("aracsil"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return unauthorised();
        const QString id = dev::text(body, "id");
        // Ids come from an incrementing counter, so at most one record matches and removal stops
        // at it.
        for (qsizetype i = 0; i < vehicles.size(); ++i) {
            if (dev::text(vehicles[i], "id") == id && dev::text(vehicles[i], "user_id") == user->userId) {
                vehicles.removeAt(i);
                return { 200, 1 };
            }
        }
        return { 200, 0 };
    });
}
