/*
 * Turns one vehicle record and one clock reading into the texts and flags its card shows. A strict
 * local-time parser reads due dates, LocalDates caches each text's result, and countdown turns
 * them into whole days. From there come the tile texts and the spoken summary. card fills every
 * Card field, and roles exposes each one to the row model by name. A list of cards can share one
 * LocalDates so repeated date texts are read once; the overloads without one make a fresh cache
 * per call.
 */
#include "vehicles/vehicle_card.h"

#include "calculators/decimal_parse.h"
#include "components/text_forms.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace VehicleCard {

namespace {

    // 24 h × 3600 s × 1,000,000 µs; the sub-millisecond part of a stamp is kept, so days are
    // divided out of microseconds.
    constexpr qint64 microsPerDay = 86'400'000'000LL;

    QString orDash(const std::optional<QString>& v) { return v ? *v : QStringLiteral("-"); }

    QString withUnit(const std::optional<QString>& v, const QString& unit)
    {
        return v ? *v + unit : QStringLiteral("-");
    }

    // known marks a countdown in days; overdue needs a negative one. NoDate and Unreadable are
    // neither.
    Due due(const Countdown& c) { return { countdownText(c), c.overdue(), c.kind == Countdown::Days }; }

} // namespace

namespace {

    // Reads up to `most` ASCII digits (at least `least`) from text at pos.
    std::optional<int> digits(QStringView text, qsizetype& pos, int least, int most)
    {
        int value = 0;
        int count = 0;
        // Stops at the first non-digit or after `most` digits and leaves pos there for the
        // separator check: "1234x" read as 4..4 gives 1234 with pos on x.
        while (pos < text.size() && count < most && text[pos] >= u'0' && text[pos] <= u'9') {
            // At most six digits here, so value stays well inside int.
            value = value * 10 + (text[pos].unicode() - u'0');
            ++pos;
            ++count;
        }
        if (count < least)
            return std::nullopt;
        return value;
    }

    bool take(QStringView text, qsizetype& pos, char16_t c)
    {
        if (pos >= text.size() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }

    struct LocalStamp {
        QDate date;
        QTime time;
        int microsBeyondMillis = 0;
    };

    // year-month-day[( |T)hour:minute[:second[.fraction of up to six digits]]], nothing around it.
    std::optional<LocalStamp> readStamp(QStringView text)
    {
        qsizetype pos = 0;
        const auto year = digits(text, pos, 4, 4);
        // Exactly four year digits: "24-1-1" gives nothing.
        if (!year || !take(text, pos, u'-'))
            return std::nullopt;
        const auto month = digits(text, pos, 1, 2);
        if (!month || !take(text, pos, u'-'))
            return std::nullopt;
        const auto day = digits(text, pos, 1, 2);
        if (!day)
            return std::nullopt;
        int hour = 0, minute = 0, second = 0, micros = 0;
        if (pos < text.size()) {
            if (!take(text, pos, u' ') && !take(text, pos, u'T'))
                return std::nullopt;
            const auto h = digits(text, pos, 1, 2);
            if (!h || !take(text, pos, u':'))
                return std::nullopt;
            // Minutes need two digits though the hour takes one: "9:05" reads, "9:5" does not.
            const auto m = digits(text, pos, 2, 2);
            if (!m)
                return std::nullopt;
            hour = *h;
            minute = *m;
            if (take(text, pos, u':')) {
                const auto s = digits(text, pos, 2, 2);
                if (!s)
                    return std::nullopt;
                second = *s;
                if (take(text, pos, u'.')) {
                    const qsizetype start = pos;
                    const auto f = digits(text, pos, 1, 6);
                    if (!f)
                        return std::nullopt;
                    micros = *f;
                    // Pads a short fraction to microseconds: ".5" reads 5 and becomes 500000,
                    // ".123" becomes 123000.
                    for (qsizetype n = pos - start; n < 6; ++n)
                        micros *= 10;
                }
            }
            // Anything left after the time, such as a zone suffix, rejects the whole text.
            if (pos != text.size())
                return std::nullopt;
        }
        // QDate and QTime make an out-of-range part invalid rather than rolling it over, so day 31
        // in a 30-day month gives nothing.
        const QDate date(*year, *month, *day);
        const QTime time(hour, minute, second, micros / 1000);
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        // A fraction of 123456 µs puts 123 ms into the QTime and keeps 456 here.
        return LocalStamp { date, time, micros % 1000 };
    }

} // namespace

std::optional<qint64> parseLocalMicros(const QString& text)
{
    // Surrounding whitespace is dropped before the strict read.
    const auto stamp = readStamp(QStringView(text).trimmed());
    if (!stamp)
        return std::nullopt;
    // Local time through the C library costs a few microseconds a call (it looks at the zone
    // file each time); a list of cards reads its dates through LocalDates, which asks once a date.
    const QDateTime at(stamp->date, stamp->time, Qt::LocalTime);
    // Milliseconds from QDateTime times 1000, plus the microseconds the QTime could not hold.
    return at.toMSecsSinceEpoch() * 1000 + stamp->microsBeyondMillis;
}

std::optional<qint64> LocalDates::micros(const QString& text)
{
    // A failed read is cached as well, so an unreadable text is parsed only once.
    const auto known = m_read.constFind(text);
    if (known != m_read.cend())
        return *known;
    const auto read = parseLocalMicros(text);
    m_read.insert(text, read);
    return read;
}

Countdown countdown(const std::optional<QString>& date, const QDateTime& now, bool emptyIsNow)
{
    LocalDates dates;
    return countdown(date, now, emptyIsNow, dates);
}

Countdown countdown(const std::optional<QString>& date, const QDateTime& now, bool emptyIsNow, LocalDates& dates)
{
    // An absent date is NoDate on every tile; an empty one is NoDate only without emptyIsNow.
    if (!date || (date->isEmpty() && !emptyIsNow))
        return { Countdown::NoDate, 0 };
    const qint64 nowMicros = now.toMSecsSinceEpoch() * 1000;
    // An empty text under emptyIsNow is due now: 0 days, so not overdue.
    if (date->isEmpty())
        return { Countdown::Days, 0 };
    const auto due = dates.micros(*date);
    if (!due)
        return { Countdown::Unreadable, 0 };
    // 36 hours left gives 1 and 36 hours past gives -1. Anything within a day either way gives 0,
    // so a date only counts as overdue a full day late.
    return { Countdown::Days, (*due - nowMicros) / microsPerDay }; // C++ division truncates toward zero
}

QString countdownText(const Countdown& c)
{
    switch (c.kind) {
    case Countdown::Days:
    {
        // The plural follows the number of days; the signed number goes in through %1, since Qt
        // fills in %n only when it is not negative.
        const int plural = int(std::min<qint64>(std::abs(c.days), INT_MAX));
        return QCoreApplication::translate("VehicleCard", "%1 Gün\n   Kaldı", nullptr, plural).arg(c.days);
    }
    case Countdown::NoDate:
        return QCoreApplication::translate("VehicleCard", "Tarih Yok");
    case Countdown::Unreadable:
        return QCoreApplication::translate("VehicleCard", "Tarih Okunamadı");
    }
    // Each of the three kinds returns above.
    Q_UNREACHABLE();
}

QString kmYakan(const std::optional<QString>& odeneny, const std::optional<QString>& gidenk)
{
    const auto paid = odeneny ? parseDecimal(*odeneny) : std::nullopt;
    const auto km = gidenk ? parseDecimal(*gidenk) : std::nullopt;
    if (!paid || !km)
        return QStringLiteral("-");
    // 81 paid over 100 km gives 0.81. Zero km gives infinity, or NaN when nothing was paid, and
    // both show as a dash.
    const double perKm = *paid / *km;
    if (!std::isfinite(perKm))
        return QStringLiteral("-");
    return TextForms::fixedDecimals(perKm, 2) + QCoreApplication::translate("VehicleCard", " Krş");
}

QString logoPath(const std::optional<QString>& marka)
{
    if (!marka)
        return {};
    // The dotted capital I has a two-character lower case in full Unicode; the file is plain "i".
    QString lower = *marka;
    // "İsuzu" thus gives assets/araclogo/isuzu.png.
    lower.replace(QChar(0x0130), QLatin1Char('i'));
    return QStringLiteral("assets/araclogo/") + lower.toLower() + QStringLiteral(".png");
}

QString logoSource(const std::optional<QString>& marka)
{
    const QString path = logoPath(marka);
    // Only a plain file name may come from the record, never a way into other folders.
    const bool plainName = marka && !marka->isEmpty() && !marka->contains(QLatin1Char('/'))
        && !marka->contains(QLatin1Char('\\')) && !marka->startsWith(QLatin1Char('.'));
    // Looked up among the app's resources. A make without its own picture, an empty make, or a
    // name with a slash, a backslash or a leading dot gets the fallback badge.
    if (plainName && QFile::exists(QStringLiteral(":/") + path))
        return QStringLiteral("qrc:/") + path;
    return QString::fromLatin1(fallbackLogo);
}

Card card(const Araclarim& a, const QDateTime& now)
{
    LocalDates dates;
    return card(a, now, dates);
}

Card card(const Araclarim& a, const QDateTime& now, LocalDates& dates)
{
    Card c;
    // A record without an id gets an empty id; the text fields below show "-" when absent.
    c.id = a.id.value_or(QString());
    c.marka = orDash(a.aMarka);
    c.modelAdi = orDash(a.aModel);
    c.yiliPlaka = orDash(a.aYili) + QLatin1Char(' ') + orDash(a.aPlaka);
    c.logo = logoSource(a.aMarka);
    // Kasko alone counts an empty text as no date, while the other three count it as due now. On
    // the card the kasko placeholder is read like any date; only spokenName treats it as none.
    c.sigorta = due(countdown(a.aSigorta, now, true, dates));
    c.muayene = due(countdown(a.aMuayene, now, true, dates));
    c.egsoz = due(countdown(a.aEgsoz, now, true, dates));
    c.kasko = due(countdown(a.aKasko, now, false, dates));
    // Two lines: the maintenance date above its kilometres, each "-" when absent.
    c.bakim = orDash(a.aBakimt) + QLatin1Char('\n') + withUnit(a.aBakimk, QStringLiteral(" Km"));
    c.odenen = withUnit(a.aOdeneny, QStringLiteral(" ₺"));
    c.gidenKm = withUnit(a.aGidenk, QStringLiteral(" Km"));
    c.kmYakan = kmYakan(a.aOdeneny, a.aGidenk);
    c.note = a.aNot.value_or(QString());
    c.spoken = spokenName(a, now, dates);
    return c;
}

QString spokenName(const Araclarim& a, const QDateTime& now, LocalDates& dates)
{
    // A blank or whitespace-only plate falls back to the make, or "-" without one.
    const QString plate = a.aPlaka.value_or(QString()).trimmed().isEmpty() ? orDash(a.aMarka) : *a.aPlaka;
    const std::pair<const char*, Countdown> dues[] {
        { QT_TRANSLATE_NOOP("VehicleCard", "sigorta"), countdown(a.aSigorta, now, true, dates) },
        { QT_TRANSLATE_NOOP("VehicleCard", "muayene"), countdown(a.aMuayene, now, true, dates) },
        { QT_TRANSLATE_NOOP("VehicleCard", "egzoz"), countdown(a.aEgsoz, now, true, dates) },
        // The placeholder casco date stands for none: not read out as long passed.
        { QT_TRANSLATE_NOOP("VehicleCard", "kasko"),
            a.aKasko == QLatin1String(kaskoPlaceholder) ? Countdown {} : countdown(a.aKasko, now, false, dates) },
    };
    const std::pair<const char*, Countdown>* nearest = nullptr;
    // The smallest day count wins, so the longest-overdue date beats any future one. On a tie the
    // earlier entry stays, since the comparison is strict.
    for (const auto& d : dues)
        if (d.second.kind == Countdown::Days && (!nearest || d.second.days < nearest->second.days))
            nearest = &d;
    if (!nearest)
        return plate;
    // The keys were only marked above; they are translated here.
    const QString what = QCoreApplication::translate("VehicleCard", nearest->first);
    const qint64 days = nearest->second.days;
    if (days < 0)
        return QCoreApplication::translate("VehicleCard", "%1, %2 %3 gün geçti").arg(plate, what).arg(-days);
    return QCoreApplication::translate("VehicleCard", "%1, %2 %3 gün").arg(plate, what).arg(days);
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
        { "spoken", [](const Card& c) { return c.spoken; } },
    };
    // Each due date gives three roles named by suffix, such as sigortaText, sigortaOverdue and
    // sigortaKnown, read through a pointer to its Card member.
    const QList<std::pair<QByteArray, Due Card::*>> dues {
        { "sigorta", &Card::sigorta },
        { "muayene", &Card::muayene },
        { "egsoz", &Card::egsoz },
        { "kasko", &Card::kasko },
    };
    for (const auto& [name, member] : dues) {
        // The member pointer is copied into each lambda through an init-capture, so every role
        // keeps its own due date after the loop.
        list.append({ name + "Text", [m = member](const Card& c) { return (c.*m).text; } });
        list.append({ name + "Overdue", [m = member](const Card& c) { return (c.*m).overdue; } });
        list.append({ name + "Known", [m = member](const Card& c) { return (c.*m).known; } });
    }
    return list;
}

} // namespace VehicleCard
