/*
 * Loads a signed-in user's vehicle and agenda lists, first from the kept copy and then fresh from
 * the service. A fetch number stamps every request so that answers from an older fetch are
 * ignored. Each list's state (waiting, fresh, failed, kept time) feeds a shared notice that names
 * the older kept time and any failure. changed, freshLists and fetchFailed report progress.
 */
#include "due/DueSources.h"

#include "agenda/AjandamService.h"
#include "session/Utils.h"
#include "vehicles/ChildrenService.h"

DueSources::DueSources(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_user(Utils::_parent)
    , m_kept(new KeptNotice(this))
{
}

void DueSources::fetch()
{
    // The number goes up even when signed out, so answers still on their way from an earlier fetch
    // are dropped.
    const int number = ++m_fetchNumber;
    if (!m_user.userId) // signed out: no dates to ask for
        return;
    m_vehicles.waiting = m_agenda.waiting = true;
    m_vehicles.fresh = m_agenda.fresh = false;
    m_vehicles.failed = m_agenda.failed = false;
    m_kept->retrying();
    Q_EMIT changed();

    ChildrenService vehicles(m_services.api);
    AjandamService agenda(m_services.api);
    // Asked before the fresh lists: the store answers in order, and a fresh answer wins.
    vehicles.keptAraclarimList(m_user.userId, m_user.token)
        .then(this, [this, number](const std::optional<Kept<QList<Araclarim>>>& kept) {
            // A kept list is used only when no fresh answer came and nothing is shown yet, so a
            // late kept answer never overwrites fresh records.
            if (number == m_fetchNumber && kept && !m_vehicles.fresh && m_vehicles.records.isEmpty())
                take(m_vehicles, kept->records, kept->receivedAt);
        });
    agenda.keptAjandamList(m_user.userId, m_user.token)
        .then(this, [this, number](const std::optional<Kept<QList<Ajandam>>>& kept) {
            if (number == m_fetchNumber && kept && !m_agenda.fresh && m_agenda.records.isEmpty())
                take(m_agenda, kept->records, kept->receivedAt);
        });
    vehicles.fetchAraclarimList(m_user.userId, m_user.token)
        .then(this,
            [this, number](const QList<Araclarim>& list) {
                if (number != m_fetchNumber)
                    return;
                m_vehicles.waiting = false;
                m_vehicles.fresh = true;
                // Fresh records carry an invalid kept time, which takes this list out of the
                // notice's reckoning.
                take(m_vehicles, list, {});
                tookFresh();
            })
        .onFailed(this, [this, number](const std::exception&) {
            if (number == m_fetchNumber)
                fail(m_vehicles);
        });
    agenda.fetchAjandamList(m_user.userId, m_user.token)
        .then(this,
            [this, number](const QList<Ajandam>& list) {
                if (number != m_fetchNumber)
                    return;
                m_agenda.waiting = false;
                m_agenda.fresh = true;
                take(m_agenda, list, {});
                tookFresh();
            })
        .onFailed(this, [this, number](const std::exception&) {
            if (number == m_fetchNumber)
                fail(m_agenda);
        });
}

template <typename Record>
void DueSources::take(Source<Record>& source, QList<Record> records, const QDateTime& keptAt)
{
    source.records = std::move(records);
    source.keptAt = keptAt;
    noticeKept();
    Q_EMIT changed();
}

template <typename Record> void DueSources::fail(Source<Record>& source)
{
    // fetchFailed is emitted only when no list had failed before this one.
    const bool first = !anyFailed();
    source.waiting = false;
    source.failed = true;
    source.fresh = false;
    noticeKept();
    Q_EMIT changed();
    if (first)
        Q_EMIT fetchFailed();
}

void DueSources::tookFresh()
{
    if (m_vehicles.fresh && m_agenda.fresh)
        Q_EMIT freshLists();
}

void DueSources::noticeKept()
{
    // The older of the two kept answers is the one the banner names.
    QDateTime keptAt;
    // Invalid kept times are skipped; e.g. lists kept at 9:00 and 10:00 name 9:00, and with both
    // lists fresh the notice is cleared.
    for (const QDateTime& at : { m_vehicles.keptAt, m_agenda.keptAt }) {
        if (at.isValid() && (!keptAt.isValid() || at < keptAt))
            keptAt = at;
    }
    if (!keptAt.isValid()) {
        m_kept->clear();
        return;
    }
    m_kept->showKept(keptAt);
    if (anyFailed())
        m_kept->fetchFailed();
}

void DueSources::vehicleSaved(int index, const Araclarim& saved)
{
    // Out-of-range indexes are ignored; the saved record replaces the shown one without a new
    // fetch or a change to the kept time.
    if (index < 0 || index >= m_vehicles.records.size())
        return;
    m_vehicles.records[index] = saved;
    Q_EMIT changed();
}
