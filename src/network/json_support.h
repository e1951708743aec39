#pragma once

#include <QByteArrayView>
#include <QString>
#include <boost/json.hpp>

#include <optional>
#include <stdexcept>

// Raised when text is not JSON, or JSON does not fit the record it should become.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const QString& what)
        : std::runtime_error(what.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

namespace json {

QString toQString(boost::json::string_view s);
boost::json::string fromQString(const QString& s);

// Parses JSON text; DecodeError on anything that is not one complete JSON value.
boost::json::value parse(const QString& text);
boost::json::value parseUtf8(QByteArrayView utf8); // the same, on UTF-8 bytes
QString serialize(const boost::json::value& v); // compact

const boost::json::object& requireObject(const boost::json::value& v, const char* what);

// A text member: missing key or null give nothing; a value of any other type is a DecodeError.
std::optional<QString> optionalText(const boost::json::object& o, boost::json::string_view key);

// Text or JSON null, as requests and stored records write an absent value.
boost::json::value textOrNull(const std::optional<QString>& v);

} // namespace json
