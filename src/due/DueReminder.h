#pragma once

#include "agenda/Ajandam.h"
#include "due/ReminderSettings.h"
#include "vehicles/Araclarim.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>

#include <functional>

class DesktopNotifier;
class LocalStore;

// Gives the reminders whose moment has come for the user's two lists: each (item, date, lead
// time) once, as noted in the store's ledger, one desktop notification per item.
class DueReminder : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    DueReminder(LocalStore* store, DesktopNotifier* notifier, QObject* parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Tests and --check-due choose; the app reads the saved settings at every check.
    void setSettings(std::function<ReminderSettings()> settings) { m_settings = std::move(settings); }

    // Completes with the number of notifications the service took.
    QFuture<int> check(const QString& userId, const QList<Araclarim>& vehicles, const QList<Ajandam>& agenda);

private:
    LocalStore* m_store;
    DesktopNotifier* m_notifier;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
    std::function<ReminderSettings()> m_settings = [] { return ReminderSettings::load(); };
};
