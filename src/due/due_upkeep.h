#pragma once

#include "agenda/Ajandam.h"
#include "app/Services.h"
#include "vehicles/Araclarim.h"

#include <QDateTime>
#include <QList>

// What follows a fresh fetch of the two lists: the kept calendar file is written anew (when the
// user keeps one) and the reminders whose moment has come are given.
namespace DueUpkeep {

void afterFreshLists(const Services& services, const std::optional<QString>& userId, const QList<Araclarim>& vehicles,
    const QList<Ajandam>& agenda, const QDateTime& now);

// Writes the kept calendar file from these lists (with the lead times of the settings).
void writeCalendarFile(const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda, const QDateTime& now);

// Where the kept calendar file lives: <AppDataLocation>/kalvena-tarihler.ics.
QString calendarFilePath();

} // namespace DueUpkeep
