#pragma once

#include "components/RowModel.h"
#include "vehicles/Araclarim.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// What a vehicle card shows, worked out from the record and one reading of the clock. Nothing
// here writes into the record.
namespace VehicleCard {

// The casco date a vehicle gets when none was entered; it is no date at all.
inline constexpr auto kaskoPlaceholder = "2000-10-10";

// A text of the form year-month-day, optionally followed by a time of day, read as local time:
// microseconds since the epoch. Nothing for anything else (also for an impossible date).
std::optional<qint64> parseLocalMicros(const QString& text);

// Reads each distinct date text once: a list of cards shares one, as its dates repeat.
class LocalDates {
public:
    std::optional<qint64> micros(const QString& text);

private:
    QHash<QString, std::optional<qint64>> m_read;
};

struct Countdown {
    enum Kind { Days, NoDate, Unreadable };
    Kind kind = NoDate;
    qint64 days = 0;
    bool overdue() const { return kind == Days && days < 0; }
};

// Days left to a due date, truncated toward zero. With emptyIsNow the empty text counts as now
// (0 days), as it does for inspection, insurance and exhaust; casco has no such reading.
Countdown countdown(const std::optional<QString>& date, const QDateTime& now, bool emptyIsNow);
Countdown countdown(const std::optional<QString>& date, const QDateTime& now, bool emptyIsNow, LocalDates& dates);
// "12 Gün\n   Kaldı", or a word for a date that is missing or cannot be read.
QString countdownText(const Countdown& c);

// Lira per kilometre with two decimals and " Krş" ("0.81 Krş"); "-" when either figure is
// missing or not a number, or the quotient is not finite (no kilometres).
QString kmYakan(const std::optional<QString>& odeneny, const std::optional<QString>& gidenk);

// "assets/araclogo/<make lower-cased>.png"; empty for an absent make.
QString logoPath(const std::optional<QString>& marka);
// The picture the card loads: the make's own when the app has one, else the neutral badge.
QString logoSource(const std::optional<QString>& marka);
inline constexpr auto fallbackLogo = "qrc:/assets/araclogo_yok.png";

// One of the four due dates as its small card shows it.
struct Due {
    QString text;
    bool overdue = false;
    bool known = false; // a countdown in days (grey otherwise)
    bool operator==(const Due&) const = default;
};

// Every text and flag of one card, for the view.
struct Card {
    QString id;
    QString marka;
    QString modelAdi;
    QString yiliPlaka;
    QString logo;
    Due sigorta, muayene, egsoz, kasko;
    QString bakim, odenen, gidenKm, kmYakan;
    QString note;
    QString spoken; // what a screen reader reads for the card: the plate and the nearest due date
    bool operator==(const Card&) const = default;
};
Card card(const Araclarim& a, const QDateTime& now);
// "34 ABC 123, muayene 12 gün": the plate and the due date that comes first (or has passed
// longest); the plate alone when no date counts down.
QString spokenName(const Araclarim& a, const QDateTime& now, LocalDates& dates);
Card card(const Araclarim& a, const QDateTime& now, LocalDates& dates);

// The roles a card's view reads, one per text or flag: marka, modelAdi, yiliPlaka, logo, note;
// sigorta, muayene, egsoz and kasko each with Text, Overdue and Known; bakim, odenen, gidenKm
// and kmYakan; spoken.
QList<RowModel<Card>::Role> roles();

} // namespace VehicleCard
