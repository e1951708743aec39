#pragma once

#include "agenda/Ajandam.h"
#include "vehicles/Araclarim.h"
#include "vehicles/vehicle_card.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The dates the operator must not miss, from the vehicles' four due dates and the agenda's
// entries, in one list sorted by the days left.
namespace DueDates {

enum class Kind { Muayene, Sigorta, Egsoz, Kasko, Ihale };

// "Muayene", "Sigorta", "Egsoz", "Kasko", "İhale".
QString kindName(Kind kind);

struct Item {
    Kind kind = Kind::Muayene;
    QString key; // stable for the item whatever its date: "arac/<id>/muayene", "ajanda/<id>"
    QString which; // the plate, or the tender number and the start of its description
    QString dateText; // the date as the back end sent it
    QDate date; // local calendar day of the date
    qint64 dueMicros = 0; // the moment, for ties
    qint64 days = 0; // counted as the vehicle and agenda cards count
    int source = -1; // index into the vehicles or the agenda entries it came from
    bool fromVehicle() const { return kind != Kind::Ihale; }
    bool overdue() const { return days < 0; }
    bool operator==(const Item&) const = default;
};

using VehicleCard::kaskoPlaceholder;

// Every readable date, past ones first, then by days left; equal days by the moment, then in
// the order given (vehicles before agenda entries). Missing, empty and unreadable dates are
// left out, as is the casco placeholder.
QList<Item> merge(const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda, const QDateTime& now);

// The items due within `days` days from now, overdue ones included; all for no limit.
QList<Item> within(const QList<Item>& items, std::optional<int> days);

// How the board's filters and the dashboard read "within the next 30 days".
inline constexpr int soonDays = 30;

} // namespace DueDates
