/*
 * Turns an answer body into text or UTF-8 bytes according to the charset parameter of its
 * Content-Type. charsetOf() sorts that parameter into three cases, and decode() and toUtf8() each
 * branch on it: bytes are checked under UTF-8 and US-ASCII, and under Latin-1 any byte is
 * accepted.
 */
#include "network/body_text.h"

#include "network/json_support.h"

#include <QList>
#include <QStringDecoder>

namespace BodyText {

namespace {

    // Registered names and aliases, lower case.
    bool isOneOf(const QByteArray& name, std::initializer_list<const char*> names)
    {
        // Exact comparison: the caller lower-cases and unquotes the value first, so "UTF-8" and a
        // quoted "utf-8" both match.
        for (const char* n : names)
            if (name == n)
                return true;
        return false;
    }

} // namespace

Charset charsetOf(const QByteArray& contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Index 0 is the media type itself; the first charset parameter decides. Example:
    // "application/json; Charset=\"UTF-8\"" gives Utf8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq < 0 || param.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = param.mid(eq + 1).trimmed().toLower();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (isOneOf(value, { "utf-8", "utf8", "csutf8" }))
            return Charset::Utf8;
        if (isOneOf(value,
                { "us-ascii", "ascii", "iso-ir-6", "ansi_x3.4-1968", "ansi_x3.4-1986", "iso_646.irv:1991", "iso646-us",
                    "us", "ibm367", "cp367", "csascii" }))
            return Charset::Ascii;
        // An unrecognised name returns here, without looking at any later parameter.
        return Charset::Latin1; // ISO-8859-1 and its aliases, and anything unknown
    }
    return Charset::Latin1;
}

QString decode(const QByteArray& body, const QByteArray& contentType)
{
    switch (charsetOf(contentType)) {
    case Charset::Utf8: {
        // Stateless: the whole body is decoded in one call and nothing is held over for a later
        // chunk.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            throw DecodeError(QStringLiteral("The body is not valid UTF-8"));
        return text;
    }
    case Charset::Ascii:
        for (const char c : body)
            if (static_cast<unsigned char>(c) > 127)
                throw DecodeError(QStringLiteral("The body is not US-ASCII"));
        // Every byte being below 128, reading it as Latin-1 gives the same characters as ASCII.
        return QString::fromLatin1(body);
    case Charset::Latin1:
        break;
    }
    return QString::fromLatin1(body);
}

QByteArray toUtf8(const QByteArray& body, const QByteArray& contentType)
{
    switch (charsetOf(contentType)) {
    case Charset::Utf8:
        if (!QByteArrayView(body).isValidUtf8())
            throw DecodeError(QStringLiteral("The body is not valid UTF-8"));
        // These three bytes are the UTF-8 byte order mark; they are cut so the returned bytes
        // begin with the content itself.
        if (body.startsWith("\xEF\xBB\xBF"))
            return body.sliced(3);
        return body;
    case Charset::Ascii:
        for (const char c : body)
            if (static_cast<unsigned char>(c) > 127)
                throw DecodeError(QStringLiteral("The body is not US-ASCII"));
        return body;
    case Charset::Latin1:
        break;
    }
    // Counting first sizes the output exactly: each byte from 0x80 to 0xFF takes two UTF-8 bytes,
    // every other byte one.
    qsizetype high = 0;
    for (const char c : body)
        high += static_cast<unsigned char>(c) > 127;
    if (!high)
        return body;
    QByteArray out(body.size() + high, Qt::Uninitialized);
    char* o = out.data();
    for (const char c : body) {
        const auto b = static_cast<unsigned char>(c);
        // Example: 0xE9 becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9, the two-byte UTF-8 form of
        // U+00E9.
        if (b < 0x80) {
            *o++ = c;
        } else {
            *o++ = static_cast<char>(0xC0 | (b >> 6));
            *o++ = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

} // namespace BodyText
