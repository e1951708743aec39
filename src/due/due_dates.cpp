/*
 * Builds the board's list of due dates: each vehicle's four date fields and each agenda entry's
 * start become one Item with a stable key, a label, the local day and the days left. Vehicle dates
 * are counted through VehicleCard::countdown and agenda dates through GeriSayim, so the counts
 * match what those cards show. merge() sorts the result once; within() only filters it and keeps
 * that order.
 */
#include "due/due_dates.h"

#include "vehicles/vehicle_card.h"

#include <QCoreApplication>

#include <algorithm>

namespace DueDates {

namespace {

    // As much of a tender's description as fits a row beside its number.
    constexpr qsizetype descriptionStart = 40;

    QString shortened(const QString& text)
    {
        const QString simple = text.simplified();
        if (simple.size() <= descriptionStart)
            return simple;
        // Cut between words where there is a space to cut at.
        qsizetype end = descriptionStart;
        // Example: a 60-character description whose last space at or before index 40 is at 33 is
        // cut to its first 33 characters plus an ellipsis. When the only such space lies at 20 or
        // before, the cut falls at 40, even inside a word.
        const qsizetype space = simple.lastIndexOf(QLatin1Char(' '), descriptionStart);
        if (space > descriptionStart / 2)
            end = space;
        return simple.left(end).trimmed() + QStringLiteral("…");
    }

    QString tenderWhich(const Ajandam& a)
    {
        const QString number = a.title.value_or(QString()).trimmed();
        const QString description = shortened(a.aciklama.value_or(QString()));
        // Either part may be missing; the separator appears only when both are present.
        if (number.isEmpty())
            return description;
        if (description.isEmpty())
            return number;
        return number + QStringLiteral(" · ") + description;
    }

} // namespace

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Muayene:
        return QCoreApplication::translate("DueDates", "Muayene");
    case Kind::Sigorta:
        return QCoreApplication::translate("DueDates", "Sigorta");
    case Kind::Egsoz:
        return QCoreApplication::translate("DueDates", "Egsoz");
    case Kind::Kasko:
        return QCoreApplication::translate("DueDates", "Kasko");
    case Kind::Ihale:
        return QCoreApplication::translate("DueDates", "İhale");
    }
    Q_UNREACHABLE();
}

QList<Item> merge(const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda, const QDateTime& now)
{
    QList<Item> items;
    VehicleCard::LocalDates dates;
    const QDateTime utcNow = now.toUTC();
    // Pointers to members let one loop read the four vehicle date fields. Their order here is the
    // order a vehicle's items keep when the sort finds them equal.
    const std::pair<Kind, std::optional<QString> Araclarim::*> fields[] {
        { Kind::Muayene, &Araclarim::aMuayene },
        { Kind::Sigorta, &Araclarim::aSigorta },
        { Kind::Egsoz, &Araclarim::aEgsoz },
        { Kind::Kasko, &Araclarim::aKasko },
    };
    for (int i = 0; i < vehicles.size(); ++i) {
        const Araclarim& a = vehicles.at(i);
        for (const auto& [kind, member] : fields) {
            const std::optional<QString>& text = a.*member;
            if (!text || text->trimmed().isEmpty())
                continue;
            // The casco placeholder text is no date and is left out.
            if (kind == Kind::Kasko && text->trimmed() == QLatin1String(kaskoPlaceholder))
                continue;
            // The vehicle card's own counting, so the board and the card never disagree.
            const auto c = VehicleCard::countdown(text, utcNow, false, dates);
            const auto micros = dates.micros(*text);
            // Only a countdown in days with a readable moment yields an item; other countdown
            // kinds and unreadable dates are dropped.
            if (c.kind != VehicleCard::Countdown::Days || !micros)
                continue;
            Item item;
            item.kind = kind;
            // The key holds the vehicle id and the lowercased kind name but not the date, so an
            // item keeps its key when its date changes.
            item.key = QStringLiteral("arac/%1/%2").arg(a.id.value_or(QString()), kindName(kind).toLower());
            item.which = a.aPlaka.value_or(QStringLiteral("-"));
            item.dateText = *text;
            item.dueMicros = *micros;
            // The moment is in microseconds since the epoch. Dividing by 1000 gives the
            // milliseconds QDateTime takes, and the local day is read from that.
            item.date = QDateTime::fromMSecsSinceEpoch(*micros / 1000).toLocalTime().date();
            item.days = c.days;
            item.source = i;
            items.append(item);
        }
    }
    for (int i = 0; i < agenda.size(); ++i) {
        const Ajandam& a = agenda.at(i);
        const QString start = a.start.value_or(QString());
        if (start.trimmed().isEmpty())
            continue;
        const QDateTime at = GeriSayim::okunanAn(start);
        const auto days = GeriSayim::kalanGun(start, now);
        // An agenda entry needs both a readable moment and a day count; without either it is
        // dropped.
        if (!at.isValid() || !days)
            continue;
        Item item;
        item.kind = Kind::Ihale;
        item.key = QStringLiteral("ajanda/") + a.id.value_or(QString());
        item.which = tenderWhich(a);
        item.dateText = start;
        // Milliseconds are multiplied by 1000, so agenda and vehicle moments compare in the same
        // unit.
        item.dueMicros = at.toMSecsSinceEpoch() * 1000;
        item.date = at.toLocalTime().date();
        item.days = *days;
        item.source = i;
        items.append(item);
    }
    // Negative days sort first, so overdue items lead. stable_sort keeps the given order (vehicles
    // before agenda, each in source order) for items with equal days and equal moments.
    std::stable_sort(items.begin(), items.end(), [](const Item& l, const Item& r) {
        if (l.days != r.days)
            return l.days < r.days;
        return l.dueMicros < r.dueMicros;
    });
    return items;
}

QList<Item> within(const QList<Item>& items, std::optional<int> days)
{
    if (!days)
        return items;
    QList<Item> kept;
    for (const Item& item : items) {
        // With a limit of 30, items at -5, 0 and 30 days are kept and one at 31 is dropped;
        // overdue items always pass, since their count is negative.
        if (item.days <= *days)
            kept.append(item);
    }
    return kept;
}

} // namespace DueDates
