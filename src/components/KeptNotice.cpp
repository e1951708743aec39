/*
 * Keeps the time that the shown stored rows were fetched and whether the fresh fetch failed, and
 * turns these into the notice text. Each method that changes state emits changed(). clear resets
 * both, and a retry drops only the offline flag.
 */
#include "components/KeptNotice.h"

#include <QLocale>

KeptNotice::KeptNotice(QObject* parent)
    : QObject(parent)
{
}

QString KeptNotice::when(const QDateTime& utc)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(utc.toLocalTime(), QStringLiteral("d MMMM HH:mm"));
}

QString KeptNotice::text() const
{
    if (!shown())
        return {};
    return m_offline ? tr("Çevrimdışı: %1 itibarıyla kayıtlı veriler gösteriliyor").arg(when(m_keptAt))
                     : tr("Son güncelleme: %1").arg(when(m_keptAt));
}

void KeptNotice::showKept(const QDateTime& keptAt)
{
    m_keptAt = keptAt;
    m_offline = false;
    Q_EMIT changed();
}

bool KeptNotice::fetchFailed()
{
    // With no kept rows on screen, a failure leaves the notice untouched and returns false.
    if (!shown())
        return false;
    m_offline = true;
    Q_EMIT changed();
    return true;
}

void KeptNotice::retrying()
{
    if (!m_offline)
        return;
    m_offline = false;
    Q_EMIT changed();
}

void KeptNotice::clear()
{
    if (!shown() && !m_offline)
        return;
    m_keptAt = {};
    m_offline = false;
    Q_EMIT changed();
}
