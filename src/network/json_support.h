#pragma once

#include <QByteArrayView>
#include <QString>
#include <boost/json.hpp>

#include <array>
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
// The same, in the caller's arena: the value must go before the arena, and its going costs nothing
// (a value that owns its arena still visits every node on the way out).
boost::json::value parseUtf8(QByteArrayView utf8, boost::json::monotonic_resource& arena);
QString serialize(const boost::json::value& v); // compact

const boost::json::object& requireObject(const boost::json::value& v, const char* what);

// A text member: missing key or null give nothing; a value of any other type is a DecodeError.
std::optional<QString> optionalText(const boost::json::object& o, boost::json::string_view key);

// Text members of a record, read as optionalText reads each, in one pass over the object (which
// holds each key once): cheaper than a lookup per member when a record has many, and cheapest
// when the keys come in the order of the table.
template <typename Record> struct TextMember {
    boost::json::string_view key;
    std::optional<QString> Record::*member;
};

[[noreturn]] void throwNotText(boost::json::string_view key);

template <typename Record, std::size_t N>
void readTextMembers(const boost::json::object& o, const std::array<TextMember<Record>, N>& members, Record& record)
{
    std::size_t next = 0;
    for (const auto& entry : o) {
        const boost::json::string_view key = entry.key();
        std::size_t i = next;
        if (i >= N || members[i].key != key) {
            i = 0;
            while (i < N && members[i].key != key)
                ++i;
            if (i == N)
                continue; // not a member of the record
        }
        next = i + 1;
        const boost::json::value& v = entry.value();
        if (v.is_null())
            continue;
        if (!v.is_string())
            throwNotText(key);
        record.*members[i].member = toQString(v.get_string());
    }
}

// Text or JSON null, as requests and stored records write an absent value.
boost::json::value textOrNull(const std::optional<QString>& v);

} // namespace json
