/*
 * Counts the due dates within DueDates::soonDays by merging the two lists a DueSources holds, and
 * recounts on each of that source's changes. When a fetch brings both lists fresh, it passes them
 * to DueUpkeep::afterFreshLists with the user id and the clock's time.
 */
#include "due/DueStripState.h"

#include "due/DueSources.h"
#include "due/due_dates.h"
#include "due/due_upkeep.h"
#include "session/Utils.h"

DueStripState::DueStripState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_sources(new DueSources(services, this))
{
    connect(m_sources, &DueSources::changed, this, &DueStripState::recount);
    connect(m_sources, &DueSources::freshLists, this, [this, services] {
        DueUpkeep::afterFreshLists(services, Utils::_parent.userId, m_sources->vehicles(), m_sources->agenda(), m_clock());
    });
}

QString DueStripState::text() const
{
    // A count of zero gives an empty string, so the strip shows nothing.
    return m_count > 0 ? tr("%n tarih yaklaşıyor", nullptr, m_count) : QString();
}

bool DueStripState::loading() const { return m_sources->loading(); }

void DueStripState::fetch() { m_sources->fetch(); }

void DueStripState::recount()
{
    const auto soon = DueDates::within(
        DueDates::merge(m_sources->vehicles(), m_sources->agenda(), m_clock()), DueDates::soonDays);
    m_count = int(soon.size());
    Q_EMIT changed();
}
