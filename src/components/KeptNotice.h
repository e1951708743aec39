#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// What a list screen says about rows that came from the local store rather than the back end:
// while the fresh answer is on its way, a small line with the time they were fetched; once the
// fetch failed, a banner that the screen is offline. The fresh answer clears both.
class KeptNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list screen's state owns it")
    // Kept rows are on the screen.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // ... and the fetch that was to replace them failed.
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit KeptNotice(QObject* parent = nullptr);

    bool shown() const { return m_keptAt.isValid(); }
    bool offline() const { return m_offline; }
    QString text() const;

    // Kept rows fetched at `keptAt` (UTC) are shown.
    void showKept(const QDateTime& keptAt);
    // The fetch failed: offline when kept rows are shown. Returns whether they are.
    bool fetchFailed();
    // A fresh answer is asked for again; the kept rows stay.
    void retrying();
    // A fresh answer is shown.
    void clear();

    // "15 Aralık 09:05", in local time.
    static QString when(const QDateTime& utc);

Q_SIGNALS:
    void changed();

private:
    QDateTime m_keptAt;
    bool m_offline = false;
};
