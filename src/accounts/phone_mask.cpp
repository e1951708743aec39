/*
 * Walks the typed text and the mask together, inserting the mask's literals before each digit.
 * digits() strips those literals back out.
 */
#include "accounts/phone_mask.h"

namespace PhoneMask {

namespace {
    const QString mask = QStringLiteral("(999) 999-9999");
}

QString apply(const QString& typed)
{
    QString out;
    qsizetype m = 0;
    for (const QChar c : typed) {
        // Only ASCII digits count, so "5a3" feeds 5 and 3.
        if (!c.isDigit() || c.unicode() > 127)
            continue;
        while (m < mask.size() && mask[m] != QLatin1Char('9'))
            out += mask[m++];
        // After ten digits the mask is used up, and further input is dropped.
        if (m >= mask.size())
            break;
        out += c;
        ++m;
    }
    return out;
}

QString digits(const QString& masked)
{
    QString out = masked;
    for (const char* ch : { "(", ")", "-", " " })
        out.remove(QLatin1String(ch));
    return out.trimmed();
}

} // namespace PhoneMask
