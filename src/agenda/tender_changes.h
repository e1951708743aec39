#pragma once

#include "agenda/Ajandam.h"
#include "store/stored_answer.h"

#include <QList>

namespace TenderChanges {

// What changed in the entries of `now` against the same entries (by id) in `before`: the start
// (the tender's date) or the description. Entries new or gone are no change.
QList<TenderChange> between(const QList<Ajandam>& before, const QList<Ajandam>& now);

// The badge of a card: "Tarih değişti: 12.01.2027 → 19.01.2027", or "Açıklama değişti" when
// only the description changed.
QString badge(const TenderChange& change);

} // namespace TenderChanges
