/*
 * Holds the reminder settings loaded at construction. After each setter that really changes a
 * value, it saves the whole set and emits changed. Turning the calendar file on builds a
 * DueSources on first use and writes the file once that fetch settles.
 */
#include "due/HatirlatmaAyarlariPageState.h"

#include "app/MessageBar.h"
#include "due/DueSources.h"
#include "due/daily_check.h"
#include "due/due_upkeep.h"
#include "due/reminders.h"
#include "session/Utils.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>

HatirlatmaAyarlariPageState::HatirlatmaAyarlariPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_settings(ReminderSettings::load())
{
    program = QCoreApplication::applicationFilePath();
    m_settings.dailyCheck = DailyCheck::installed(); // what is on the system, whatever was saved
}

QVariantList HatirlatmaAyarlariPageState::leadOptions()
{
    QVariantList list;
    // Labels follow the offered lead days in their order, and 0 gets its own wording instead of a
    // day count.
    for (int days : Reminders::offeredLeadDays()) {
        const QString label
            = days == 0 ? tr("Günün kendisinde") : tr("%n gün önce", nullptr, days);
        list.append(QVariantMap { { QStringLiteral("days"), days }, { QStringLiteral("label"), label } });
    }
    return list;
}

void HatirlatmaAyarlariPageState::setLeadChosen(int days, bool chosen)
{
    // Days that are not offered are ignored, and so is a request that matches the current state,
    // so no duplicate is added and a no-op saves nothing.
    if (!Reminders::offeredLeadDays().contains(days) || m_settings.leadDays.contains(days) == chosen)
        return;
    if (chosen)
        m_settings.leadDays.append(days);
    else
        m_settings.leadDays.removeAll(days);
    // The list is kept largest first, as ReminderSettings expects; for example, choosing 3 while 7
    // and 1 are chosen gives 7, 3, 1.
    std::sort(m_settings.leadDays.begin(), m_settings.leadDays.end(), std::greater<>());
    save();
}

void HatirlatmaAyarlariPageState::setNotify(bool on)
{
    if (m_settings.notify == on)
        return;
    m_settings.notify = on;
    save();
}

void HatirlatmaAyarlariPageState::setKeepCalendarFile(bool on)
{
    if (m_settings.keepCalendarFile == on)
        return;
    m_settings.keepCalendarFile = on;
    save();
    // The file is written at once only when a user id is set; otherwise the setting is only saved.
    if (on && Utils::_parent.userId)
        writeCalendarFileNow();
}

// A calendar program is pointed at the file right after it is turned on: it is written at once,
// from the lists as they are now (fresh, or the kept ones when the back end cannot be reached).
void HatirlatmaAyarlariPageState::writeCalendarFileNow()
{
    if (!m_sources) {
        m_sources = new DueSources(m_services, this);
        connect(m_sources, &DueSources::changed, this, [this] {
            // Waits until the fetch started here has settled, and checks the setting again because
            // it may have been turned off in the meantime.
            if (!m_writePending || m_sources->loading())
                return;
            m_writePending = false;
            if (!m_sources->failed() && m_settings.keepCalendarFile)
                DueUpkeep::writeCalendarFile(m_sources->vehicles(), m_sources->agenda(), m_clock());
        });
    }
    m_writePending = true;
    m_sources->fetch();
}

QString HatirlatmaAyarlariPageState::calendarFilePath() { return DueUpkeep::calendarFilePath(); }

void HatirlatmaAyarlariPageState::setDailyCheck(bool on)
{
    if (m_settings.dailyCheck == on)
        return;
    const bool done = on ? DailyCheck::install(program) : DailyCheck::remove();
    if (!done)
        m_services.messageBar->show(on ? tr("Günlük denetim kurulamadı.")
                                       : tr("Günlük denetim kaldırılamadı."));
    // The flag is read back from the system whatever install or remove reported, so a failure
    // leaves it as it was.
    m_settings.dailyCheck = DailyCheck::installed();
    save();
}

void HatirlatmaAyarlariPageState::copyCalendarFilePath()
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(calendarFilePath());
    m_services.messageBar->show(tr("Dosya yolu kopyalandı"));
}

void HatirlatmaAyarlariPageState::save()
{
    m_settings.save();
    Q_EMIT changed();
}
