#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTime>
#include <QVariant>

class ModalRequest;

// The 24-hour time picker's value: hour and minute, each wrapping around when stepped.
class TimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Minutes since midnight of the time to start with (keeps QTime out of JS); -1 starts at 00:00.
    Q_PROPERTY(int initialMinutes READ minutesOfDay WRITE setInitialMinutes NOTIFY changed)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY changed)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit TimePickerState(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    int minutesOfDay() const { return m_hour * 60 + m_minute; }
    void setInitialMinutes(int minutes);
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    void setHour(int hour);
    void setMinute(int minute);
    QString text() const; // 07:05
    QTime time() const { return QTime(m_hour, m_minute); }

    Q_INVOKABLE void stepHour(int by) { setHour(((m_hour + by) % 24 + 24) % 24); }
    Q_INVOKABLE void stepMinute(int by) { setMinute(((m_minute + by) % 60 + 60) % 60); }
    Q_INVOKABLE void answerTo(ModalRequest* request) const;

Q_SIGNALS:
    void changed();

private:
    int m_hour = 0;
    int m_minute = 0;
};
