#include "network/json_support.h"

namespace json {

QString toQString(boost::json::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

boost::json::string fromQString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(boost::json::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

boost::json::value parse(const QString& text) { return parseUtf8(text.toUtf8()); }

boost::json::value parseUtf8(QByteArrayView utf8)
{
    boost::system::error_code ec;
    boost::json::value v
        = boost::json::parse(boost::json::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())), ec);
    if (ec)
        throw DecodeError(QStringLiteral("JSON: ") + QString::fromStdString(ec.message()));
    return v;
}

QString serialize(const boost::json::value& v) { return QString::fromStdString(boost::json::serialize(v)); }

const boost::json::object& requireObject(const boost::json::value& v, const char* what)
{
    if (!v.is_object())
        throw DecodeError(QStringLiteral("%1: expected a JSON object").arg(QLatin1String(what)));
    return v.get_object();
}

std::optional<QString> optionalText(const boost::json::object& o, boost::json::string_view key)
{
    const auto* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string())
        throw DecodeError(QStringLiteral("\"%1\" is not text").arg(toQString(key)));
    return toQString(v->get_string());
}

boost::json::value textOrNull(const std::optional<QString>& v)
{
    if (!v)
        return nullptr;
    return fromQString(*v);
}

} // namespace json
