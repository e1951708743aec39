/*
 * Converts agenda entries to and from JSON objects and turns an entry's start text into a day
 * countdown. fromJson and toJson use the same nine keys, and each member maps to text or null.
 * okunanAn parses the start into a moment, which kalanGun measures against the now the caller
 * passes in.
 */
#include "agenda/Ajandam.h"

#include <QRegularExpression>
#include <QTimeZone>

Ajandam Ajandam::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "agenda entry");
    // The braces must follow Ajandam's member order, because aggregate initialisation assigns by
    // position.
    return Ajandam {
        json::optionalText(o, "id"),
        json::optionalText(o, "Baslik"),
        json::optionalText(o, "title"),
        json::optionalText(o, "Aciklama"),
        json::optionalText(o, "color"),
        json::optionalText(o, "start"),
        json::optionalText(o, "end"),
        json::optionalText(o, "Link"),
        json::optionalText(o, "UserId"),
    };
}

boost::json::object Ajandam::toJson() const
{
    boost::json::object o;
    o["id"] = json::textOrNull(id);
    o["Baslik"] = json::textOrNull(baslik);
    o["title"] = json::textOrNull(title);
    o["Aciklama"] = json::textOrNull(aciklama);
    o["color"] = json::textOrNull(color);
    o["start"] = json::textOrNull(start);
    o["end"] = json::textOrNull(end);
    o["Link"] = json::textOrNull(link);
    o["UserId"] = json::textOrNull(userId);
    return o;
}

namespace GeriSayim {

QDateTime okunanAn(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    if (const QString fraction = m.captured(7); !fraction.isEmpty())
        ms = (fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time = m.captured(4).isEmpty()
        ? QTime(0, 0)
        : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        return {};
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time); // local time
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        // Hours, then minutes if given: "+05:30" gives 5*3600 + 30*60 = 19800 seconds, and "-03"
        // gives -10800.
        offset = digits.left(2).toInt() * 3600 + (digits.size() > 2 ? digits.mid(2).toInt() * 60 : 0);
        if (zone.startsWith(QLatin1Char('-')))
            offset = -offset;
    }
    // A zoned moment comes back in UTC, so "2024-03-05T10:00+02:00" reads as 08:00 UTC.
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
}

std::optional<qint64> kalanGun(const QString& start, const QDateTime& now)
{
    // An empty start counts as day 0, while unreadable text yields nothing, so callers can tell
    // the two apart.
    if (start.isEmpty())
        return 0;
    const QDateTime at = okunanAn(start);
    if (!at.isValid())
        return std::nullopt;
    // Integer division truncates toward zero: 12 hours past is 0, 36 hours past is -1.
    return now.msecsTo(at) / (86400LL * 1000);
}

} // namespace GeriSayim
