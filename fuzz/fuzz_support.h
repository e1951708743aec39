#pragma once

// Shared pieces of the fuzz targets: how an input becomes an answer of the back end, and the
// checks a target makes on what a decoder returned.

#include "network/MobileApi.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

// An invariant broke: abort, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "Invariant broken: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

// An answer as it comes off the wire: the Content-Type value up to the first newline, the body
// after it; an input without a newline is a body that came without a Content-Type. Both views
// share the fuzzer's buffer (no terminating NUL), so a read past the end is caught.
struct Answer {
    QByteArray contentType;
    QByteArray body;

    RawAnswer raw(int status) const { return RawAnswer { status, contentType, body }; }
};

inline Answer answer(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto n = static_cast<qsizetype>(size);
    const QByteArrayView all(bytes, n);
    const qsizetype newline = all.indexOf('\n');
    if (newline < 0)
        return { QByteArray(), QByteArray::fromRawData(bytes, n) };
    return { QByteArray::fromRawData(bytes, newline), QByteArray::fromRawData(bytes + newline + 1, n - newline - 1) };
}

inline QString utf16(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Whether a JSON value holds an infinite double (a number past the double range on the wire).
inline bool holdsInfinity(const boost::json::value& v)
{
    if (v.is_double())
        return !std::isfinite(v.get_double());
    if (v.is_array())
        return std::any_of(v.get_array().begin(), v.get_array().end(), holdsInfinity);
    if (v.is_object())
        return std::any_of(v.get_object().begin(), v.get_object().end(),
            [](const boost::json::key_value_pair& kv) { return holdsInfinity(kv.value()); });
    return false;
}

// A decoded record writes itself without throwing, and what it writes decodes to an equal record.
// Infinity has no JSON form (Boost writes "Infinity"), so such a record is only written.
template <typename Record> void roundTrips(const Record& r)
{
    const boost::json::value written = r.toJson();
    if (holdsInfinity(written))
        return;
    const std::string text = boost::json::serialize(written);
    Record again;
    try {
        again = Record::fromJson(json::parseUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))));
    } catch (const DecodeError&) {
        fail("a decoded record does not decode from what it writes");
    }
    check(again == r, "a decoded record reads back different from what it writes");
}

// A list answer through the path fetchList takes. Decoders may only fail with DecodeError; any
// other exception escapes and is reported by libFuzzer.
template <typename Record> int listAnswer(const std::uint8_t* data, std::size_t size)
{
    const Answer in = answer(data, size);
    QList<Record> records;
    try {
        records = MobileApi::decodeListAnswer<Record>(in.raw(200));
    } catch (const DecodeError&) {
        return 0;
    }
    for (const Record& r : records)
        roundTrips(r);
    return 0;
}

} // namespace Fuzz
