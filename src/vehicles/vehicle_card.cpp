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

    QVariantMap dueCard(const QString& label, const Countdown& c)
    {
        return {
            { QStringLiteral("label"), label },
            { QStringLiteral("text"), countdownText(c) },
            { QStringLiteral("overdue"), c.overdue() },
            { QStringLiteral("known"), c.kind == Countdown::Days },
        };
    }

    QVariantMap figureCard(const QString& label, const QString& text)
    {
        return { { QStringLiteral("label"), label }, { QStringLiteral("text"), text } };
    }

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

QVariantMap card(const Araclarim& a, const QDateTime& now)
{
    const QVariantList due {
        dueCard(QStringLiteral("Sigorta"), countdown(a.aSigorta, now, true)),
        dueCard(QStringLiteral("Mauyene"), countdown(a.aMuayene, now, true)),
        dueCard(QStringLiteral("Egsoz"), countdown(a.aEgsoz, now, true)),
        dueCard(QStringLiteral("Kasko"), countdown(a.aKasko, now, false)),
    };
    const QVariantList figures {
        figureCard(QStringLiteral("Bakım"),
            orDash(a.aBakimt) + QLatin1Char('\n') + withUnit(a.aBakimk, QStringLiteral(" Km"))),
        figureCard(QStringLiteral("Y.Odenen"), withUnit(a.aOdeneny, QStringLiteral(" ₺"))),
        figureCard(QStringLiteral("Giden Km"), withUnit(a.aGidenk, QStringLiteral(" Km"))),
        figureCard(QStringLiteral("Km Yakan"), kmYakan(a.aOdeneny, a.aGidenk)),
    };
    return {
        { QStringLiteral("id"), a.id.value_or(QString()) },
        { QStringLiteral("marka"), orDash(a.aMarka) },
        { QStringLiteral("model"), orDash(a.aModel) },
        { QStringLiteral("yiliPlaka"), orDash(a.aYili) + QLatin1Char(' ') + orDash(a.aPlaka) },
        { QStringLiteral("logo"), logoSource(a.aMarka) },
        { QStringLiteral("due"), due },
        { QStringLiteral("figures"), figures },
        { QStringLiteral("not"), a.aNot.value_or(QString()) },
    };
}

} // namespace VehicleCard
