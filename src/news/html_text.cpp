/*
 * Replaces HTML character references in a text with the characters they stand for: named ones from
 * a fixed table, and numeric ones in decimal or hex. decodeReferences scans the text once, copying
 * characters as it goes. At each ampersand with a semicolon close enough, it looks up the text
 * between them through named() or numeric(). A reference it cannot read stays exactly as written.
 */
#include "news/html_text.h"

#include <QHash>

#include <optional>

namespace HtmlText {

namespace {

    // The references WordPress and editors put in titles: punctuation, symbols and the letters of
    // Turkish and the Western European languages.
    const QHash<QString, char32_t>& named()
    {
        // A function-local static, built on the first call and then shared. Keys match by exact
        // case, so "Prime" and "prime" give different characters.
        static const QHash<QString, char32_t> table {
            { QStringLiteral("amp"), U'&' },
            { QStringLiteral("lt"), U'<' },
            { QStringLiteral("gt"), U'>' },
            { QStringLiteral("quot"), U'"' },
            { QStringLiteral("apos"), U'\'' },
            { QStringLiteral("nbsp"), 0xa0 },
            { QStringLiteral("hellip"), 0x2026 },
            { QStringLiteral("ndash"), 0x2013 },
            { QStringLiteral("mdash"), 0x2014 },
            { QStringLiteral("lsquo"), 0x2018 },
            { QStringLiteral("rsquo"), 0x2019 },
            { QStringLiteral("sbquo"), 0x201a },
            { QStringLiteral("ldquo"), 0x201c },
            { QStringLiteral("rdquo"), 0x201d },
            { QStringLiteral("bdquo"), 0x201e },
            { QStringLiteral("laquo"), 0xab },
            { QStringLiteral("raquo"), 0xbb },
            { QStringLiteral("lsaquo"), 0x2039 },
            { QStringLiteral("rsaquo"), 0x203a },
            { QStringLiteral("prime"), 0x2032 },
            { QStringLiteral("Prime"), 0x2033 },
            { QStringLiteral("bull"), 0x2022 },
            { QStringLiteral("middot"), 0xb7 },
            { QStringLiteral("copy"), 0xa9 },
            { QStringLiteral("reg"), 0xae },
            { QStringLiteral("trade"), 0x2122 },
            { QStringLiteral("deg"), 0xb0 },
            { QStringLiteral("plusmn"), 0xb1 },
            { QStringLiteral("times"), 0xd7 },
            { QStringLiteral("divide"), 0xf7 },
            { QStringLiteral("frac12"), 0xbd },
            { QStringLiteral("frac14"), 0xbc },
            { QStringLiteral("frac34"), 0xbe },
            { QStringLiteral("sect"), 0xa7 },
            { QStringLiteral("para"), 0xb6 },
            { QStringLiteral("euro"), 0x20ac },
            { QStringLiteral("pound"), 0xa3 },
            { QStringLiteral("cent"), 0xa2 },
            { QStringLiteral("yen"), 0xa5 },
            { QStringLiteral("iexcl"), 0xa1 },
            { QStringLiteral("iquest"), 0xbf },
            { QStringLiteral("shy"), 0xad },
            { QStringLiteral("ccedil"), 0xe7 },
            { QStringLiteral("Ccedil"), 0xc7 },
            { QStringLiteral("ouml"), 0xf6 },
            { QStringLiteral("Ouml"), 0xd6 },
            { QStringLiteral("uuml"), 0xfc },
            { QStringLiteral("Uuml"), 0xdc },
            { QStringLiteral("gbreve"), 0x11f },
            { QStringLiteral("Gbreve"), 0x11e },
            { QStringLiteral("scedil"), 0x15f },
            { QStringLiteral("Scedil"), 0x15e },
            { QStringLiteral("inodot"), 0x131 },
            { QStringLiteral("imath"), 0x131 },
            { QStringLiteral("Idot"), 0x130 },
            { QStringLiteral("acirc"), 0xe2 },
            { QStringLiteral("Acirc"), 0xc2 },
            { QStringLiteral("icirc"), 0xee },
            { QStringLiteral("Icirc"), 0xce },
            { QStringLiteral("ucirc"), 0xfb },
            { QStringLiteral("Ucirc"), 0xdb },
            { QStringLiteral("ocirc"), 0xf4 },
            { QStringLiteral("ecirc"), 0xea },
            { QStringLiteral("agrave"), 0xe0 },
            { QStringLiteral("aacute"), 0xe1 },
            { QStringLiteral("auml"), 0xe4 },
            { QStringLiteral("Auml"), 0xc4 },
            { QStringLiteral("egrave"), 0xe8 },
            { QStringLiteral("eacute"), 0xe9 },
            { QStringLiteral("Eacute"), 0xc9 },
            { QStringLiteral("euml"), 0xeb },
            { QStringLiteral("iuml"), 0xef },
            { QStringLiteral("oacute"), 0xf3 },
            { QStringLiteral("uacute"), 0xfa },
            { QStringLiteral("ntilde"), 0xf1 },
            { QStringLiteral("szlig"), 0xdf },
        };
        return table;
    }

    // The code point of a numeric reference's digits ("8217", "x2019"); U+FFFD for a number that
    // is no character (zero, a surrogate, beyond Unicode); none when the digits are not a number.
    std::optional<char32_t> numeric(QStringView digits)
    {
        // Both x and X mark hex, so "x2019" and "X2019" both give U+2019.
        const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
        if (hex)
            digits = digits.mid(1);
        // An empty number, as in "&#;" or "&#x;", gives none and the text stays. More than eight
        // digits is refused before conversion.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        // For example, "8217" in decimal and "2019" in hex give the same code point.
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok)
            return std::nullopt;
        // A number that reads but is no character, such as "&#0;" or "&#xD800;", becomes U+FFFD
        // rather than staying as text.
        if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return U'\ufffd';
        return char32_t(code);
    }

} // namespace

QString decodeReferences(const QString& text)
{
    // With no ampersand there is no reference, so the text is returned as it is and no copy is
    // built.
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // The search starts after the ampersand and finds the nearest semicolon. Any other
        // character skips the search.
        const qsizetype semicolon = text[i] == u'&' ? text.indexOf(u';', i + 1) : -1;
        // The longest name in the table is short: a far semicolon belongs to something else.
        if (semicolon < 0 || semicolon - i > 10) {
            // No semicolon, or one more than ten characters on, copies the character as it stands;
            // "AT&T" stays as written.
            out += text[i++];
            continue;
        }
        // The text between ampersand and semicolon: for "&#x2019;" it is "#x2019".
        const QStringView body = QStringView(text).mid(i + 1, semicolon - i - 1);
        std::optional<char32_t> code;
        // A leading # makes it numeric; anything else is looked up as a name.
        if (body.startsWith(u'#'))
            code = numeric(body.mid(1));
        else if (const auto it = named().constFind(body.toString()); it != named().cend())
            code = *it;
        if (!code) {
            // Only the ampersand is copied, and the scan resumes right after it. So in "&&amp;"
            // the first ampersand stays, and "&amp;" still becomes "&".
            out += text[i++];
            continue;
        }
        // fromUcs4 writes a surrogate pair where needed: "&#x1F600;" adds two UTF-16 units.
        out += QString::fromUcs4(&*code, 1);
        // Resumes after the semicolon, so "&amp;lt;" gives "&lt;" and is not decoded a second
        // time.
        i = semicolon + 1;
    }
    return out;
}

} // namespace HtmlText
