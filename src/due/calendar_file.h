#pragma once

#include "due/due_dates.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The due dates as an iCalendar file (RFC 5545), written through libical: one all-day event per
// date, with a UID that stays the item's whatever its date (importing again updates the events
// instead of adding them twice), and an alarm at each chosen lead time.
namespace CalendarFile {

// "Muayene: 34 KLV 218", "İhale: 2026/502917".
QString summary(const DueDates::Item& item);
// "kalvena-arac-11-muayene@kalvena.com.tr"
QString uid(const DueDates::Item& item);

// `stamp` is the moment the file is made (DTSTAMP), UTC.
QByteArray text(const QList<DueDates::Item>& items, const QList<int>& leadDays, const QDateTime& stamp);

// Writes `bytes` to `path` as one step: a reader sees the old file or the new one, never half
// of it. False (and the old file kept) when it could not be written.
bool save(const QString& path, const QByteArray& bytes);

} // namespace CalendarFile
