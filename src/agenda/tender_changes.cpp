/*
 * Compares an earlier and a current agenda list entry by entry and phrases each change as a card
 * badge. between pairs entries by id and reports a changed start or description; badge formats the
 * dates through GeriSayim::okunanAn.
 */
#include "agenda/tender_changes.h"

#include <QCoreApplication>
#include <QHash>

namespace TenderChanges {

namespace {

    // "12.01.2027", with the time when the day alone does not tell the two apart.
    QString shown(const QString& start, bool withTime)
    {
        const QDateTime at = GeriSayim::okunanAn(start);
        if (!at.isValid())
            return start;
        return at.toString(withTime ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
    }

} // namespace

QList<TenderChange> between(const QList<Ajandam>& before, const QList<Ajandam>& now)
{
    // These pointers into before are valid only during this call; when an id repeats, the later
    // entry wins.
    QHash<QString, const Ajandam*> earlier;
    for (const Ajandam& a : before)
        if (a.id)
            earlier.insert(*a.id, &a);
    QList<TenderChange> changes;
    for (const Ajandam& a : now) {
        const Ajandam* was = a.id ? earlier.value(*a.id) : nullptr;
        if (!was)
            continue;
        const QString oldStart = was->start.value_or(QString());
        const QString newStart = a.start.value_or(QString());
        // Optionals compare their nullness too, so an absent description and an empty one count as
        // different, unlike the start.
        const bool described = was->aciklama != a.aciklama;
        if (oldStart != newStart || described)
            changes.append({ *a.id, oldStart, newStart, described });
    }
    return changes;
}

QString badge(const TenderChange& change)
{
    if (change.dateChanged()) {
        // The time is shown only when both moments fall on one day: 2027-01-12T10:00 to
        // 2027-01-12T14:00 gives "12.01.2027 10:00 → 12.01.2027 14:00".
        const bool sameDay = shown(change.oldStart, false) == shown(change.newStart, false);
        return QCoreApplication::translate("TenderChanges", "Tarih değişti: %1 → %2")
            .arg(shown(change.oldStart, sameDay), shown(change.newStart, sameDay));
    }
    return change.descriptionChanged ? QCoreApplication::translate("TenderChanges", "Açıklama değişti") : QString();
}

} // namespace TenderChanges
