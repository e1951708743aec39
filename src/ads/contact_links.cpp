/*
 * Turns an owner's e-mail or phone text into a mailto or tel link, or into an invalid QUrl when
 * nothing usable remains.
 */
#include "ads/contact_links.h"

#include <QRegularExpression>

namespace ContactLinks {

QUrl mailto(const QString& email)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[^\s@?&#/:%,;<>"]+@[^\s@?&#/:%,;<>"]+$)"));
    const QString address = email.trimmed();
    if (!plain.match(address).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

QUrl tel(const QString& phone)
{
    QString digits;
    // Only ASCII digits are kept, so "+90 (532) 12" gives tel:+9053212.
    for (const QChar c : phone.trimmed())
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    if (digits.isEmpty())
        return {};
    if (phone.trimmed().startsWith(QLatin1Char('+')))
        digits.prepend(QLatin1Char('+'));
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(digits);
    return url;
}

} // namespace ContactLinks
