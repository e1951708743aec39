#include "vehicles/vehicle_card.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace VehicleCard {

namespace {

    constexpr qint64 microsPerDay = 86'400'000'000LL;

    QString orDash(const std::optional<QString>& v) { return v ? *v : QStringLiteral("-"); }

    QString withUnit(const std::optional<QString>& v, const QString& unit)
    {
        return v ? *v + unit : QStringLiteral("-");
    }

    Due due(const Countdown& c) { return { countdownText(c), c.overdue(), c.kind == Countdown::Days }; }

} // namespace

std::optional<qint64> parseLocalMicros(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,6}))?)?)?$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    const int micros = m.captured(7).leftJustified(6, QLatin1Char('0')).toInt();
    const QTime time(hour, minute, second, micros / 1000);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime at(date, time, Qt::LocalTime);
    return at.toMSecsSinceEpoch() * 1000 + micros % 1000;
}

Countdown countdown(const std::optional<QString>& date, const QDateTime& now, bool emptyIsNow)
{
    if (!date || (date->isEmpty() && !emptyIsNow))
        return { Countdown::NoDate, 0 };
    const qint64 nowMicros = now.toMSecsSinceEpoch() * 1000;
    if (date->isEmpty())
        return { Countdown::Days, 0 };
    const auto due = parseLocalMicros(*date);
    if (!due)
        return { Countdown::Unreadable, 0 };
    return { Countdown::Days, (*due - nowMicros) / microsPerDay }; // C++ division truncates toward zero
}

QString countdownText(const Countdown& c)
{
    switch (c.kind) {
    case Countdown::Days:
        return QString::number(c.days) + QStringLiteral(" Gün\n   Kaldı");
    case Countdown::NoDate:
        return QStringLiteral("Tarih Yok");
    case Countdown::Unreadable:
        return QStringLiteral("Tarih Okunamadı");
    }
    Q_UNREACHABLE();
}

QString kmYakan(const std::optional<QString>& odeneny, const std::optional<QString>& gidenk)
{
    const auto paid = odeneny ? parseDecimal(*odeneny) : std::nullopt;
    const auto km = gidenk ? parseDecimal(*gidenk) : std::nullopt;
    if (!paid || !km)
        return QStringLiteral("-");
    const double perKm = *paid / *km;
    if (!std::isfinite(perKm))
        return QStringLiteral("-");
    return TextForms::fixedDecimals(perKm, 2) + QStringLiteral(" Krş");
}

QString logoPath(const std::optional<QString>& marka)
{
    if (!marka)
        return {};
    // The dotted capital I has a two-character lower case in full Unicode; the file is plain "i".
    QString lower = *marka;
    lower.replace(QChar(0x0130), QLatin1Char('i'));
    return QStringLiteral("assets/araclogo/") + lower.toLower() + QStringLiteral(".png");
}

QString logoSource(const std::optional<QString>& marka)
{
    const QString path = logoPath(marka);
    // Only a plain file name may come from the record, never a way into other folders.
    const bool plainName = marka && !marka->isEmpty() && !marka->contains(QLatin1Char('/'))
        && !marka->contains(QLatin1Char('\\')) && !marka->startsWith(QLatin1Char('.'));
    if (plainName && QFile::exists(QStringLiteral(":/") + path))
        return QStringLiteral("qrc:/") + path;
    return QString::fromLatin1(fallbackLogo);
}

Card card(const Araclarim& a, const QDateTime& now)
{
    Card c;
    c.id = a.id.value_or(QString());
    c.marka = orDash(a.aMarka);
    c.modelAdi = orDash(a.aModel);
    c.yiliPlaka = orDash(a.aYili) + QLatin1Char(' ') + orDash(a.aPlaka);
    c.logo = logoSource(a.aMarka);
    c.sigorta = due(countdown(a.aSigorta, now, true));
    c.muayene = due(countdown(a.aMuayene, now, true));
    c.egsoz = due(countdown(a.aEgsoz, now, true));
    c.kasko = due(countdown(a.aKasko, now, false));
    c.bakim = orDash(a.aBakimt) + QLatin1Char('\n') + withUnit(a.aBakimk, QStringLiteral(" Km"));
    c.odenen = withUnit(a.aOdeneny, QStringLiteral(" ₺"));
    c.gidenKm = withUnit(a.aGidenk, QStringLiteral(" Km"));
    c.kmYakan = kmYakan(a.aOdeneny, a.aGidenk);
    c.note = a.aNot.value_or(QString());
    return c;
}

QList<RowModel<Card>::Role> roles()
{
    QList<RowModel<Card>::Role> list {
        { "marka", [](const Card& c) { return c.marka; } },
        { "modelAdi", [](const Card& c) { return c.modelAdi; } },
        { "yiliPlaka", [](const Card& c) { return c.yiliPlaka; } },
        { "logo", [](const Card& c) { return c.logo; } },
        { "note", [](const Card& c) { return c.note; } },
        { "bakim", [](const Card& c) { return c.bakim; } },
        { "odenen", [](const Card& c) { return c.odenen; } },
        { "gidenKm", [](const Card& c) { return c.gidenKm; } },
        { "kmYakan", [](const Card& c) { return c.kmYakan; } },
    };
    const QList<std::pair<QByteArray, Due Card::*>> dues {
        { "sigorta", &Card::sigorta },
        { "muayene", &Card::muayene },
        { "egsoz", &Card::egsoz },
        { "kasko", &Card::kasko },
    };
    for (const auto& [name, member] : dues) {
        list.append({ name + "Text", [m = member](const Card& c) { return (c.*m).text; } });
        list.append({ name + "Overdue", [m = member](const Card& c) { return (c.*m).overdue; } });
        list.append({ name + "Known", [m = member](const Card& c) { return (c.*m).known; } });
    }
    return list;
}

} // namespace VehicleCard
