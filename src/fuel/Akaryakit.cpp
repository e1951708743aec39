/*
 * Converts fuel price queries and answers to and from boost::json and formats their values for
 * display. Decoding is strict: a missing or null key becomes nullopt, but a value of the wrong
 * JSON kind throws DecodeError and fails the whole answer. Encoding writes every field, with
 * absent ones as null, so a decoded row encodes back to the same keys.
 */
#include "fuel/Akaryakit.h"

#include "components/text_forms.h"

#include <QCoreApplication>

#include <limits>

namespace {

// An integer-form number such as 7 throws here, even though it could be read as a double.
std::optional<double> floatingPoint(const boost::json::object& o, boost::json::string_view key)
{
    const auto* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    // Only a number written with a fraction or exponent decodes as a double.
    if (!v->is_double())
        throw DecodeError(QStringLiteral("%1 is not a floating-point number").arg(json::toQString(key)));
    return v->get_double();
}

std::optional<qint64> integer(const boost::json::object& o, boost::json::string_view key)
{
    const auto* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    // Values above qint64's maximum arrive as uint64 and still throw, e.g. 2^63.
    if (v->is_int64())
        return v->get_int64();
    if (v->is_uint64() && v->get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(v->get_uint64());
    throw DecodeError(QStringLiteral("%1 is not an integer").arg(json::toQString(key)));
}

// An absent value is written as an explicit JSON null, not left out.
template <typename T> boost::json::value orNull(const std::optional<T>& v)
{
    return v ? boost::json::value(*v) : boost::json::value(nullptr);
}

} // namespace

boost::json::object AkaryakitPost::toJson() const
{
    boost::json::object o;
    o["bas"] = json::textOrNull(bas);
    o["bit"] = json::textOrNull(bit);
    o["il"] = json::textOrNull(il);
    o["ilce"] = json::textOrNull(ilce);
    return o;
}

AkaryakitResponse AkaryakitResponse::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "fuel price");
    return AkaryakitResponse {
        integer(o, "sira"),
        json::optionalText(o, "adi"),
        json::optionalText(o, "ilce"),
        floatingPoint(o, "kdvsiz"),
        floatingPoint(o, "kdvli"),
        json::optionalText(o, "bas"),
        json::optionalText(o, "bit"),
    };
}

boost::json::object AkaryakitResponse::toJson() const
{
    boost::json::object o;
    o["sira"] = orNull(sira);
    o["adi"] = json::textOrNull(adi);
    o["ilce"] = json::textOrNull(ilce);
    o["kdvsiz"] = orNull(kdvsiz);
    o["kdvli"] = orNull(kdvli);
    o["bas"] = json::textOrNull(bas);
    o["bit"] = json::textOrNull(bit);
    return o;
}

namespace Gosterim {

QString veriYok(const std::optional<QString>& v)
{
    // Text equal to the word null is treated like a missing value.
    if (!v || *v == QLatin1String("null"))
        return QCoreApplication::translate("Gosterim", "Veri Yok");
    return *v;
}

QString fiyat(const std::optional<double>& v)
{
    // An absent price gets the same "Veri Yok" text as absent text.
    return v ? TextForms::shortestDecimal(*v) : QCoreApplication::translate("Gosterim", "Veri Yok");
}

} // namespace Gosterim
