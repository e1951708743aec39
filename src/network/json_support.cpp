/*
 * Parses and builds JSON for the network code on top of Boost.JSON. Parsing drives Boost's
 * basic_parser with its own handler, which builds the tree as Boost's parser does but reads
 * doubles again with std::from_chars, and puts the tree either in a fresh shared arena or in one
 * the caller owns. The remaining functions convert between QString and Boost strings through UTF-8
 * and turn a record of the wrong shape into a DecodeError naming the key or the record.
 */
#include "network/json_support.h"

#include <boost/json/basic_parser_impl.hpp>

#include <charconv>
#include <string>

namespace json {

namespace {

    using boost::json::error_code;
    using boost::json::string_view;

    // boost::json::parse's own value builder, but doubles are read again from their text:
    // Boost.JSON 1.81 rounds some (26.099999999999998, 4.4444444444444445E33) to a neighbouring
    // double, and has no exact mode before 1.83.
    struct ValueBuilder {
        // The limits basic_parser reads from its handler: the containers' own maxima, so no limit
        // tighter than Boost's applies.
        static constexpr std::size_t max_object_size = boost::json::object::max_size();
        static constexpr std::size_t max_array_size = boost::json::array::max_size();
        static constexpr std::size_t max_key_size = boost::json::string::max_size();
        static constexpr std::size_t max_string_size = boost::json::string::max_size();

        boost::json::value_stack st;
        // Earlier parts arrive through on_number_part; the final part comes with on_int64,
        // on_uint64 or on_double.
        std::string number; // the parts of a number split across buffers

        bool on_document_begin(error_code&) { return true; }
        bool on_document_end(error_code&) { return true; }
        bool on_object_begin(error_code&) { return true; }
        bool on_object_end(std::size_t n, error_code&) { return st.push_object(n), true; }
        bool on_array_begin(error_code&) { return true; }
        bool on_array_end(std::size_t n, error_code&) { return st.push_array(n), true; }
        bool on_key_part(string_view s, std::size_t, error_code&) { return st.push_chars(s), true; }
        bool on_key(string_view s, std::size_t, error_code&) { return st.push_key(s), true; }
        bool on_string_part(string_view s, std::size_t, error_code&) { return st.push_chars(s), true; }
        bool on_string(string_view s, std::size_t, error_code&) { return st.push_string(s), true; }
        bool on_number_part(string_view s, error_code&) { return number.append(s.data(), s.size()), true; }
        // Integers are taken as Boost read them; any gathered parts are only dropped.
        bool on_int64(std::int64_t i, string_view, error_code&) { return number.clear(), st.push_int64(i), true; }
        bool on_uint64(std::uint64_t u, string_view, error_code&) { return number.clear(), st.push_uint64(u), true; }
        bool on_double(double d, string_view s, error_code&)
        {
            number.append(s.data(), s.size());
            double exact = 0;
            // The reading is used only when from_chars succeeds and consumes all the gathered
            // text; "1e400", for instance, is out of range and keeps d.
            const auto r = std::from_chars(number.data(), number.data() + number.size(), exact);
            if (r.ec == std::errc() && r.ptr == number.data() + number.size())
                d = exact; // out of range: Boost's own reading stands
            number.clear();
            st.push_double(d);
            return true;
        }
        bool on_bool(bool b, error_code&) { return st.push_bool(b), true; }
        bool on_null(error_code&) { return st.push_null(), true; }
        // Required by basic_parser; under the default parse_options a comment is a syntax error.
        bool on_comment_part(string_view, error_code&) { return true; }
        bool on_comment(string_view, error_code&) { return true; }
    };

} // namespace

QString toQString(boost::json::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

boost::json::string fromQString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(boost::json::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

boost::json::value parse(const QString& text) { return parseUtf8(text.toUtf8()); }

namespace {

    // What boost::json::parse does, with the builder above.
    boost::json::value parseInto(QByteArrayView utf8, boost::json::storage_ptr storage)
    {
        // Default options: strict JSON, without comments or trailing commas.
        boost::json::basic_parser<ValueBuilder> parser { boost::json::parse_options {} };
        // The tree is allocated from storage, so it must be set before any input is written.
        parser.handler().st.reset(std::move(storage));
        error_code ec;
        const auto size = static_cast<std::size_t>(utf8.size());
        // more is false: the input is one final buffer, so a value cut off at its end cannot wait
        // for more bytes.
        const std::size_t used = parser.write_some(false, utf8.data(), size, ec);
        // Fewer bytes used than given means text followed the value, such as anything after the
        // closing bracket of "[1]".
        if (!ec && used < size)
            ec = boost::json::error::extra_data;
        if (!ec && !parser.done())
            ec = boost::json::error::incomplete;
        if (ec)
            throw DecodeError(QStringLiteral("JSON: ") + QString::fromStdString(ec.message()));
        // release() hands over the root; its memory stays in whatever storage was set above.
        return parser.handler().st.release();
    }

} // namespace

// make_shared_resource gives the value a counted arena that it owns, so the tree may outlive this
// call.
boost::json::value parseUtf8(QByteArrayView utf8)
{
    // The tree lives in one arena that goes with the value: a list answer's thousands of nodes
    // are neither allocated nor freed one by one.
    return parseInto(utf8, boost::json::make_shared_resource<boost::json::monotonic_resource>());
}

// The arena is only borrowed: the value must be destroyed before it, which decodeListUtf8 does by
// keeping both in one scope.
boost::json::value parseUtf8(QByteArrayView utf8, boost::json::monotonic_resource& arena)
{
    return parseInto(utf8, &arena);
}

QString serialize(const boost::json::value& v) { return QString::fromStdString(boost::json::serialize(v)); }

const boost::json::object& requireObject(const boost::json::value& v, const char* what)
{
    // what names the record in the message, e.g. "post: expected a JSON object".
    if (!v.is_object())
        throw DecodeError(QStringLiteral("%1: expected a JSON object").arg(QLatin1String(what)));
    return v.get_object();
}

void throwNotText(boost::json::string_view key)
{
    throw DecodeError(QStringLiteral("\"%1\" is not text").arg(toQString(key)));
}

std::optional<QString> optionalText(const boost::json::object& o, boost::json::string_view key)
{
    // A missing key and JSON null both give nullopt; any other non-string, such as the number 5,
    // throws DecodeError naming the key.
    const auto* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string())
        throwNotText(key);
    return toQString(v->get_string());
}

boost::json::value textOrNull(const std::optional<QString>& v)
{
    // The reverse of optionalText: nullopt is written as JSON null.
    if (!v)
        return nullptr;
    return fromQString(*v);
}

} // namespace json
