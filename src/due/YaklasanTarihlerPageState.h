#pragma once

#include "app/Services.h"
#include "components/KeptNotice.h"
#include "components/RowModel.h"
#include "due/due_dates.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

class DueSources;

// The due board: every vehicle due date and tracked tender of the user in one list, by the days
// left, with a filter of how far ahead to look. A row opens its vehicle's edit dialog or the
// entry's description.
class YaklasanTarihlerPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed) // nothing could be had, nothing kept
    Q_PROPERTY(bool empty READ empty NOTIFY changed) // fetched, and no date within the filter
    // Rows: what, which, date, days, overdue, vehicle (vehicle rows take the vehicle card's
    // colours, tender rows the agenda card's).
    Q_PROPERTY(RowModelBase* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList filters READ filters CONSTANT) // "30 gün", "90 gün", "Tümü"
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
public:
    using Clock = std::function<QDateTime()>;

    explicit YaklasanTarihlerPageState(QObject* parent = nullptr)
        : YaklasanTarihlerPageState(Services::ofApp(), parent)
    {
    }
    YaklasanTarihlerPageState(const Services& services, QObject* parent);

    bool loading() const;
    bool failed() const;
    bool empty() const;
    RowModel<DueDates::Item>* rows() const { return m_rows; }
    static QStringList filters();
    int filter() const { return m_filter; }
    void setFilter(int index);
    KeptNotice* kept() const;
    // Every readable date of both lists, whatever the filter.
    const QList<DueDates::Item>& all() const { return m_all; }
    DueSources* sources() const { return m_sources; }

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Fetches both lists; the page calls it when it is built, the retry buttons again.
    Q_INVOKABLE void fetch();
    // A row was tapped: a vehicle's date opens its edit dialog, a tender its description.
    Q_INVOKABLE void open(int row);
    // The reminder settings, above the shell.
    Q_INVOKABLE void openSettings();
    // "Takvime Aktar": every date (whatever the filter) into a calendar file where the user
    // chooses, with the chosen lead times as alarms.
    Q_INVOKABLE void takvimeAktar();

Q_SIGNALS:
    void changed();
    // The page shows the description of a tender in the agenda's dialog.
    void descriptionRequested(const QString& text);

private:
    void rebuild();

    Services m_services;
    DueSources* m_sources;
    RowModel<DueDates::Item>* m_rows;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
    QList<DueDates::Item> m_all;
    int m_filter = 0;
};
