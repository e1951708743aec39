/*
 * Turns back-end values into typed cells, and typed cells back into shown text. Each converter
 * returns Empty for an absent value. When parsing fails it falls back to text(), so the value is
 * kept as text instead of being dropped.
 */
#include "export/export_table.h"

#include <charconv>
#include <cmath>

namespace ExportCell {

Value text(const std::optional<QString>& v)
{
    // The screens show "Veri Yok" for the word null as for an absent value; the sheet leaves both empty.
    if (!v || v->isEmpty() || *v == QLatin1String("null"))
        return Empty {};
    return *v;
}

Value number(const std::optional<double>& v)
{
    if (!v)
        return Empty {};
    return *v;
}

Value date(const std::optional<QString>& v)
{
    if (!v)
        return Empty {};
    const QString trimmed = v->trimmed();
    const qsizetype gap = trimmed.indexOf(QLatin1Char(' '));
    const QString day = gap < 0 ? trimmed : trimmed.left(gap);
    // The pattern yyyy-M-d accepts both "2026-12-15" and "2026-3-5".
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy-M-d"));
    if (!d.isValid())
        return text(v);
    if (gap < 0)
        return d;
    const QString clock = trimmed.mid(gap + 1);
    for (const auto* form : { "H:m:s", "H:m" }) {
        // Fractional seconds are cut at the dot, so "14:30:00.5" is read as "14:30:00"; with no
        // dot, left(-1) keeps the whole clock. Hours, minutes and seconds are tried before hours
        // and minutes alone.
        const QTime t = QTime::fromString(clock.left(clock.indexOf(QLatin1Char('.'))), QString::fromLatin1(form));
        if (t.isValid())
            return QDateTime(d, t);
    }
    return text(v);
}

Value numberText(const std::optional<QString>& v)
{
    if (!v)
        return Empty {};
    const QByteArray bytes = v->trimmed().toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // from_chars does not depend on the locale and must consume every byte. "12.5" becomes 12.5,
    // while "12,5" and "12 kg" stay text, as do infinities and NaN.
    if (bytes.isEmpty() || error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value))
        return text(v);
    return value;
}

QString display(const Value& v)
{
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    // Uses up to 15 significant digits in the shortest form, so 7.25 shows as "7.25".
    if (const auto* d = std::get_if<double>(&v))
        return QString::number(*d, 'g', 15);
    if (const auto* d = std::get_if<QDate>(&v))
        return d->toString(QStringLiteral("dd.MM.yyyy"));
    if (const auto* t = std::get_if<QDateTime>(&v))
        return t->toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return {};
}

} // namespace ExportCell
