#pragma once

#include <QString>

// The phone field's mask "(999) 999-9999": each 9 is one digit, the other characters are
// inserted as the digits arrive, so "5324" reads "(532) 4".
namespace PhoneMask {

QString apply(const QString& typed);
// The saved form: brackets, hyphen and blanks removed, then trimmed.
QString digits(const QString& masked);

} // namespace PhoneMask
