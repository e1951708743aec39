#pragma once

#include "agenda/Ajandam.h"
#include "app/Services.h"
#include "components/KeptNotice.h"
#include "session/Parent.h"
#include "vehicles/Araclarim.h"

#include <QDateTime>
#include <QList>
#include <QObject>

// The two lists the due dates come from, fetched as the vehicle and agenda screens fetch them:
// the kept answers stand in while the fresh ones are on their way, and stay, under the offline
// banner, when a fetch fails.
class DueSources : public QObject {
    Q_OBJECT
public:
    DueSources(const Services& services, QObject* parent);

    const QList<Araclarim>& vehicles() const { return m_vehicles.records; }
    const QList<Ajandam>& agenda() const { return m_agenda.records; }
    KeptNotice* kept() const { return m_kept; }
    // A fetch is on its way.
    bool loading() const { return m_vehicles.waiting || m_agenda.waiting; }
    // Both lists failed and neither was kept: there is nothing to show.
    bool failed() const { return !loading() && m_vehicles.failed && m_agenda.failed && !m_kept->shown(); }
    // At least one list failed (with or without kept rows).
    bool anyFailed() const { return m_vehicles.failed || m_agenda.failed; }

    // Asks for both lists again; the answers of an older fetch are dropped.
    void fetch();
    // A vehicle was changed in its edit dialog and the back end took it.
    void vehicleSaved(int index, const Araclarim& saved);

Q_SIGNALS:
    void changed();
    // Once a fetch, when the first of its two lists fails.
    void fetchFailed();
    // Both lists of a fetch came fresh from the back end.
    void freshLists();

private:
    template <typename Record> struct Source {
        QList<Record> records;
        QDateTime keptAt; // valid while the records are the kept ones
        bool waiting = false;
        bool fresh = false;
        bool failed = false;
    };
    template <typename Record> void take(Source<Record>& source, QList<Record> records, const QDateTime& keptAt);
    void tookFresh();
    template <typename Record> void fail(Source<Record>& source);
    void noticeKept();

    Services m_services;
    Parent m_user;
    KeptNotice* m_kept;
    Source<Araclarim> m_vehicles;
    Source<Ajandam> m_agenda;
    int m_fetchNumber = 0;
};
