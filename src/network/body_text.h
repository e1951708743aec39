#pragma once

#include <QByteArray>
#include <QString>

namespace BodyText {

enum class Charset { Utf8, Latin1, Ascii };

// The charset parameter of a Content-Type value; Latin-1 when it is missing or unknown.
Charset charsetOf(const QByteArray& contentType);

// The body's text under that charset; DecodeError for malformed UTF-8 or non-ASCII bytes under US-ASCII.
QString decode(const QByteArray& body, const QByteArray& contentType);

// The same text as UTF-8 bytes, without going through QString: a UTF-8 body is only checked (and a
// leading byte order mark dropped), Latin-1 is widened byte by byte. Same errors as decode().
QByteArray toUtf8(const QByteArray& body, const QByteArray& contentType);

} // namespace BodyText
