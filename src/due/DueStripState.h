#pragma once

#include "app/Services.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>

class DueSources;

// The dashboard's line over its tiles: how many dates fall within the next 30 days, from the
// same answers as the due board. Says nothing when there are none.
class DueStripState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed) // "3 tarih yaklaşıyor"
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    explicit DueStripState(QObject* parent = nullptr)
        : DueStripState(Services::ofApp(), parent)
    {
    }
    DueStripState(const Services& services, QObject* parent);

    int count() const { return m_count; }
    QString text() const;
    bool loading() const;

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The dashboard asks once when it is built.
    Q_INVOKABLE void fetch();

Q_SIGNALS:
    void changed();

private:
    void recount();

    DueSources* m_sources;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    int m_count = 0;
};
