#pragma once

#include <QString>
#include <QUrl>

// Links we build ourselves from an owner's record. Only the address or the number goes into the
// link, never parameters or another scheme, whatever the record holds.
namespace ContactLinks {

// mailto:<address>; invalid when the text is not one plain address.
QUrl mailto(const QString& email);
// tel:<digits>, keeping a leading +; invalid when no digit is left.
QUrl tel(const QString& phone);

} // namespace ContactLinks
