#pragma once

#include <QString>

// Blog titles arrive as rendered HTML text: "LPG&#8217;li". For display, their character
// references become the characters they stand for; the result is still shown as plain text, so
// a decoded "&lt;b&gt;" is shown as "<b>", never taken as markup.
namespace HtmlText {

// Decimal (&#8217;), hexadecimal (&#x2019;) and the common named references, each with its
// semicolon. Anything else stays as written; a number that is no character gives U+FFFD.
QString decodeReferences(const QString& text);

} // namespace HtmlText
