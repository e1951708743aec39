#pragma once

#include "app/Services.h"
#include "due/ReminderSettings.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>

class DueSources;

// The reminder settings: how many days before a date to remind, whether to remind at all, and
// whether to keep a calendar file up to date. Every change is saved at once.
class HatirlatmaAyarlariPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One entry per lead time offered: {days, label ("7 gün önce", "Günün kendisinde")}.
    Q_PROPERTY(QVariantList leadOptions READ leadOptions CONSTANT)
    // The lead times chosen, largest first.
    Q_PROPERTY(QList<int> chosenDays READ chosenDays NOTIFY changed)
    Q_PROPERTY(bool notify READ notify WRITE setNotify NOTIFY changed)
    Q_PROPERTY(bool keepCalendarFile READ keepCalendarFile WRITE setKeepCalendarFile NOTIFY changed)
    Q_PROPERTY(QString calendarFilePath READ calendarFilePath CONSTANT)
    // A daily check while the app is closed (systemd user timer, else an autostart entry).
    Q_PROPERTY(bool dailyCheck READ dailyCheck WRITE setDailyCheck NOTIFY changed)
public:
    explicit HatirlatmaAyarlariPageState(QObject* parent = nullptr)
        : HatirlatmaAyarlariPageState(Services::ofApp(), parent)
    {
    }
    HatirlatmaAyarlariPageState(const Services& services, QObject* parent);

    static QVariantList leadOptions();
    QList<int> chosenDays() const { return m_settings.leadDays; }
    bool notify() const { return m_settings.notify; }
    void setNotify(bool on);
    bool keepCalendarFile() const { return m_settings.keepCalendarFile; }
    void setKeepCalendarFile(bool on);
    static QString calendarFilePath();
    bool dailyCheck() const { return m_settings.dailyCheck; }
    void setDailyCheck(bool on);
    // The program the daily check runs (this one; tests give another).
    QString program;
    const ReminderSettings& settings() const { return m_settings; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Chooses or drops one lead time.
    Q_INVOKABLE void setLeadChosen(int days, bool chosen);
    // Puts the calendar file's path on the clipboard and says so.
    Q_INVOKABLE void copyCalendarFilePath();

Q_SIGNALS:
    void changed();

private:
    void save();

    void writeCalendarFileNow();

    Services m_services;
    ReminderSettings m_settings;
    DueSources* m_sources = nullptr; // made when the kept file is turned on
    bool m_writePending = false;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
