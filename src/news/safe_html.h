#pragma once

#include <QString>

// A post's content made fit for Qt's rich text renderer, which would otherwise load what the
// markup names: images, table and body backgrounds, style sheets (also from local files and
// resources). Only http and https sources stay; scripts, style sheets, <link>, <base>,
// comments and style attributes that name a url() go; a non-http(s) link loses its address.
// Images are limited to `maxImageWidth` (their height follows).
namespace SafeHtml {
QString restrictSources(const QString& html, int maxImageWidth);
bool isRemoteAddress(const QString& address); // an absolute http or https URL with a host
QString decodeEntities(const QString& text);
}
