#pragma once

#include "network/json_support.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One agenda entry. Every key is text or null; a number anywhere fails the whole list.
struct Ajandam {
    std::optional<QString> id;
    std::optional<QString> baslik; // "Baslik"
    std::optional<QString> title;
    std::optional<QString> aciklama; // "Aciklama"
    std::optional<QString> color; // carried, never used for the card's colours
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> link; // "Link"
    std::optional<QString> userId; // "UserId"

    static Ajandam fromJson(const boost::json::value& v);
    boost::json::object toJson() const;
    bool operator==(const Ajandam&) const = default;
};

namespace GeriSayim {

// Reads the ISO 8601 forms an entry's start may take: 2024-03-05, then optionally a space or
// T with hh:mm[:ss[.fraction]], then optionally Z or ±hh[:mm]. With a zone the moment is
// UTC-based, without it local time. Invalid for anything else.
QDateTime okunanAn(const QString& text);

// Whole days from `now` to `start`, truncated toward zero; an empty start counts as now (0).
// Nothing when the start cannot be read.
std::optional<qint64> kalanGun(const QString& start, const QDateTime& now);

} // namespace GeriSayim
