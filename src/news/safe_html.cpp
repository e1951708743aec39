/*
 * Sanitizes post HTML in one forward pass and supplies the address and entity helpers it uses. run
 * copies text up to each '<' unchanged and hands the tag to tag(), which skips comments and
 * declarations, drops blocked elements, and rebuilds every kept start tag from the attributes
 * readAttributes parsed and keepAttributes filtered. The position m_pos only moves forward, so
 * each tag() call consumes at least one character and the loop ends. Attribute values are decoded
 * on reading and escaped again on writing.
 */
#include "news/safe_html.h"

#include <QList>

#include <QUrl>
#include <algorithm>

namespace {

// One parsed attribute; hasValue separates a bare attribute such as disabled from one with an
// empty value.
struct Attribute {
    QString name; // lower case
    QString value; // entities decoded
    bool hasValue = false;
};

// Letters, digits, '-', '_' and ':' form tag and attribute names; any other character ends a name.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

QString escapeAttribute(const QString& value)
{
    QString out = value.toHtmlEscaped(); // & < > "
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return out;
}

// Elements whose whole content goes, not only the tags.
bool dropsContent(const QString& tag)
{
    return tag == QLatin1String("script") || tag == QLatin1String("style") || tag == QLatin1String("title")
        || tag == QLatin1String("head");
}

bool dropsTag(const QString& tag)
{
    return tag == QLatin1String("link") || tag == QLatin1String("base") || tag == QLatin1String("meta")
        || tag == QLatin1String("iframe") || tag == QLatin1String("object") || tag == QLatin1String("embed");
}

class Sanitizer {
public:
    Sanitizer(const QString& html, int maxImageWidth)
        : m_in(html)
        , m_maxImageWidth(maxImageWidth)
    {
    }

    QString run()
    {
        while (m_pos < m_in.size()) {
            const qsizetype lt = m_in.indexOf(QLatin1Char('<'), m_pos);
            if (lt < 0) {
                m_out += QStringView(m_in).mid(m_pos);
                break;
            }
            // Text between tags is copied as is, so references already in it reach the output
            // unchanged.
            m_out += QStringView(m_in).mid(m_pos, lt - m_pos);
            m_pos = lt;
            tag();
        }
        return m_out;
    }

private:
    void tag()
    {
        if (QStringView(m_in).mid(m_pos).startsWith(QLatin1String("<!--"))) {
            // An unclosed comment swallows the rest of the input.
            const qsizetype end = m_in.indexOf(QLatin1String("-->"), m_pos + 4);
            m_pos = end < 0 ? m_in.size() : end + 3;
            return;
        }
        qsizetype p = m_pos + 1;
        const bool closing = p < m_in.size() && m_in[p] == QLatin1Char('/');
        if (closing)
            ++p;
        const qsizetype nameStart = p;
        while (p < m_in.size() && isNameChar(m_in[p]))
            ++p;
        const QString name = m_in.mid(nameStart, p - nameStart).toLower();
        // A '<' followed by neither a name nor '!' or '?' is written as &lt;, so "a < b" stays
        // text and m_pos moves one character.
        if (name.isEmpty() && !(p < m_in.size() && (m_in[p] == QLatin1Char('!') || m_in[p] == QLatin1Char('?')))) {
            m_out += QStringLiteral("&lt;"); // a lone '<' is text
            m_pos += 1;
            return;
        }
        QList<Attribute> attributes;
        bool selfClosing = false;
        p = readAttributes(p, attributes, selfClosing);
        m_pos = p;
        if (name.isEmpty())
            return; // <!DOCTYPE ...>, <?xml ...>
        if (dropsContent(name)) {
            // A stray closing tag or a self-closing one has no content to skip.
            if (!closing && !selfClosing)
                skipTo(name);
            return;
        }
        if (dropsTag(name))
            return;
        if (closing) {
            m_out += QStringLiteral("</") + name + QLatin1Char('>');
            return;
        }
        // keepAttributes may reject the whole element (an img with no usable src); the tag is then
        // omitted while the text after it stays.
        if (!keepAttributes(name, attributes))
            return;
        m_out += QLatin1Char('<') + name;
        for (const Attribute& a : attributes) {
            m_out += QLatin1Char(' ') + a.name;
            if (a.hasValue)
                m_out += QStringLiteral("=\"") + escapeAttribute(a.value) + QLatin1Char('"');
        }
        // Every value is written double-quoted and re-escaped, whatever quoting the input used.
        m_out += selfClosing ? QStringLiteral(" />") : QStringLiteral(">");
    }

    // Reads attributes up to and past the closing '>'; returns the position after it.
    qsizetype readAttributes(qsizetype p, QList<Attribute>& attributes, bool& selfClosing)
    {
        const qsizetype n = m_in.size();
        while (p < n) {
            const QChar c = m_in[p];
            if (c == QLatin1Char('>'))
                return p + 1;
            // A '/' marks the tag self-closing, but any later attribute clears that, so only a
            // trailing slash as in <br/> counts.
            if (c == QLatin1Char('/')) {
                selfClosing = true;
                ++p;
                continue;
            }
            if (c.isSpace() || !isNameChar(c)) {
                ++p;
                continue;
            }
            selfClosing = false;
            const qsizetype nameStart = p;
            while (p < n && isNameChar(m_in[p]))
                ++p;
            Attribute a { m_in.mid(nameStart, p - nameStart).toLower(), {}, false };
            qsizetype q = p;
            while (q < n && m_in[q].isSpace())
                ++q;
            if (q < n && m_in[q] == QLatin1Char('=')) {
                ++q;
                while (q < n && m_in[q].isSpace())
                    ++q;
                qsizetype end;
                if (q < n && (m_in[q] == QLatin1Char('"') || m_in[q] == QLatin1Char('\''))) {
                    const QChar quote = m_in[q];
                    end = m_in.indexOf(quote, q + 1);
                    // An unterminated quote takes the value to the end of input.
                    if (end < 0)
                        end = n;
                    a.value = SafeHtml::decodeEntities(m_in.mid(q + 1, end - q - 1));
                    p = qMin(end + 1, n);
                } else {
                    end = q;
                    // An unquoted value runs to whitespace or '>', so in <img src=x/> the slash
                    // joins the value.
                    while (end < n && !m_in[end].isSpace() && m_in[end] != QLatin1Char('>'))
                        ++end;
                    a.value = SafeHtml::decodeEntities(m_in.mid(q, end - q));
                    p = end;
                }
                a.hasValue = true;
            }
            attributes.append(a);
        }
        // Without a '>' the tag ends at the input's end, and tag() still writes it out closed.
        return n;
    }

    void skipTo(const QString& name)
    {
        const QString close = QStringLiteral("</") + name;
        // The search is case-insensitive and ignores nesting: the first matching close tag after
        // the opening one ends the skipped content.
        const qsizetype end = m_in.indexOf(close, m_pos, Qt::CaseInsensitive);
        if (end < 0) {
            m_pos = m_in.size();
            return;
        }
        const qsizetype gt = m_in.indexOf(QLatin1Char('>'), end);
        m_pos = gt < 0 ? m_in.size() : gt + 1;
    }

    // Drops what would load a source; false when the whole element goes.
    bool keepAttributes(const QString& tag, QList<Attribute>& attributes)
    {
        const bool image = tag == QLatin1String("img");
        int width = 0;
        QList<Attribute> kept;
        // Each attribute is a copy, so trimming below leaves the parsed list untouched until it is
        // replaced at the end.
        for (Attribute a : attributes) {
            // An address is written as it was checked: Qt reads "https://host " as an invalid URL
            // and still asks for it.
            if (a.name == QLatin1String("src") || a.name == QLatin1String("background")
                || a.name == QLatin1String("href"))
                a.value = a.value.trimmed();
            if (a.name == QLatin1String("src") || a.name == QLatin1String("background")) {
                // The check sees the decoded value, so an address written with character
                // references is judged as it reads after decoding.
                if (!SafeHtml::isRemoteAddress(a.value)) {
                    // On img a non-remote source drops the element; on other tags only the
                    // attribute goes.
                    if (image)
                        return false;
                    continue;
                }
            } else if (a.name == QLatin1String("href")) {
                if (!SafeHtml::isRemoteAddress(a.value))
                    continue;
            } else if (a.name == QLatin1String("style")) {
                // Any style mentioning url or containing a backslash is dropped whole, not edited.
                if (a.value.contains(QLatin1String("url"), Qt::CaseInsensitive) || a.value.contains(QLatin1Char('\\')))
                    continue;
            } else if (a.name == QLatin1String("width") && image) {
                // An unparsable width reads as 0 and falls back to the maximum.
                width = a.value.trimmed().toInt();
                continue;
            } else if (image && (a.name == QLatin1String("height") || a.name == QLatin1String("srcset"))) {
                continue;
            } else if (a.name.startsWith(QLatin1String("on")) || a.name == QLatin1String("srcset")) {
                // Event handler attributes (any name starting with "on") and srcset on other tags
                // go.
                continue;
            }
            kept.append(a);
        }
        if (image) {
            if (std::none_of(
                    kept.cbegin(), kept.cend(), [](const Attribute& a) { return a.name == QLatin1String("src"); }))
                return false;
            // With a maximum of 600, width 300 stays 300, width 1200 or none becomes 600, and a
            // zero or negative width also becomes 600.
            const int shown = (width > 0 && width < m_maxImageWidth) ? width : m_maxImageWidth;
            kept.append({ QStringLiteral("width"), QString::number(shown), true });
        }
        attributes = kept;
        return true;
    }

    // A reference: the caller's string must outlive the Sanitizer, which restrictSources meets by
    // running it at once.
    const QString& m_in;
    const int m_maxImageWidth;
    qsizetype m_pos = 0;
    QString m_out;
};

} // namespace

namespace SafeHtml {

bool isRemoteAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Whitespace or a control character anywhere inside the trimmed address rejects it, before any
    // URL parsing.
    if (std::any_of(trimmed.cbegin(), trimmed.cend(),
            [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        return false;
    if (!trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    const QUrl url(trimmed, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QString decodeEntities(const QString& text)
{
    // Text without '&' is returned unchanged, skipping the copy.
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QList<std::pair<QLatin1String, QChar>> named {
        { QLatin1String("amp"), QLatin1Char('&') },
        { QLatin1String("lt"), QLatin1Char('<') },
        { QLatin1String("gt"), QLatin1Char('>') },
        { QLatin1String("quot"), QLatin1Char('"') },
        { QLatin1String("apos"), QLatin1Char('\'') },
        { QLatin1String("colon"), QLatin1Char(':') },
        { QLatin1String("sol"), QLatin1Char('/') },
        { QLatin1String("nbsp"), QChar(0xa0) },
    };
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i++];
            continue;
        }
        qsizetype end = i + 1;
        // A reference body is at most 11 letters, digits or '#' long; the ';' after it is
        // optional, so "&amp" decodes as well as "&amp;".
        while (end < text.size() && end - i < 12 && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('#')))
            ++end;
        const QString body = text.mid(i + 1, end - i - 1);
        const qsizetype next = (end < text.size() && text[end] == QLatin1Char(';')) ? end + 1 : end;
        bool ok = false;
        uint code = 0;
        if (body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = body.mid(2).toUInt(&ok, 16);
        else if (body.startsWith(QLatin1Char('#')))
            code = body.mid(1).toUInt(&ok, 10);
        // Code 0 or anything beyond 0x10FFFF falls through to the named table and, failing that,
        // leaves the '&' literal.
        if (ok && code > 0 && code <= 0x10FFFF) {
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            i = next;
            continue;
        }
        // Names compare case-insensitively, so "&AMP;" works; "&ampx;" matches nothing and is kept
        // as written.
        const auto match = std::find_if(named.cbegin(), named.cend(),
            [&](const auto& entry) { return body.compare(entry.first, Qt::CaseInsensitive) == 0; });
        if (match != named.cend()) {
            out += match->second;
            i = next;
            continue;
        }
        // Only the '&' is copied here; the rest of the unmatched reference follows as ordinary
        // characters.
        out += text[i++];
    }
    return out;
}

QString restrictSources(const QString& html, int maxImageWidth) { return Sanitizer(html, maxImageWidth).run(); }

} // namespace SafeHtml
