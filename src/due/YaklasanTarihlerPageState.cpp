/*
 * Merges the vehicle and agenda lists of a DueSources into dated items, keeps them all in m_all,
 * and puts only those within the chosen filter into the row model. Each change from the source
 * rebuilds both, while a filter change reuses m_all without merging again. Fresh lists are passed
 * on to DueUpkeep, and a failed fetch puts a message on the bar. Rows open a vehicle's edit dialog
 * or an agenda entry's description, and takvimeAktar writes every item to a calendar file.
 */
#include "due/YaklasanTarihlerPageState.h"

#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "due/DueSources.h"
#include "due/ReminderSettings.h"
#include "due/calendar_file.h"
#include "due/due_upkeep.h"
#include "session/Utils.h"
#include "vehicles/vehicle_card.h"

namespace {

// Maps the filter index to days ahead: 0 is DueDates::soonDays, 1 is 90, and any other index has
// no limit.
std::optional<int> filterDays(int index)
{
    switch (index) {
    case 0:
        return DueDates::soonDays;
    case 1:
        return 90;
    default:
        return std::nullopt;
    }
}

QList<RowModel<DueDates::Item>::Role> rowRoles()
{
    using DueDates::Item;
    return {
        { "what", [](const Item& i) { return DueDates::kindName(i.kind); } },
        { "which", [](const Item& i) { return i.which; } },
        { "date", [](const Item& i) { return i.date.toString(QStringLiteral("dd.MM.yyyy")); } },
        { "days",
            [](const Item& i) {
                return VehicleCard::countdownText({ VehicleCard::Countdown::Days, i.days });
            } },
        { "overdue", [](const Item& i) { return i.overdue(); } },
        { "vehicle", [](const Item& i) { return i.fromVehicle(); } },
    };
}

} // namespace

YaklasanTarihlerPageState::YaklasanTarihlerPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_sources(new DueSources(services, this))
    , m_rows(new RowModel<DueDates::Item>(rowRoles(), this))
{
    connect(m_sources, &DueSources::changed, this, &YaklasanTarihlerPageState::rebuild);
    connect(m_sources, &DueSources::freshLists, this, [this] {
        DueUpkeep::afterFreshLists(m_services, Utils::_parent.userId, m_sources->vehicles(), m_sources->agenda(), m_clock());
    });
    connect(m_sources, &DueSources::fetchFailed, this, [this] {
        m_services.messageBar->show(tr("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
    });
}

bool YaklasanTarihlerPageState::loading() const { return m_sources->loading(); }

bool YaklasanTarihlerPageState::failed() const { return m_sources->failed(); }

// Empty only after loading has ended and the data has not failed; a failure with nothing kept
// shows as failed, not as empty.
bool YaklasanTarihlerPageState::empty() const { return !loading() && !failed() && m_rows->count() == 0; }

KeptNotice* YaklasanTarihlerPageState::kept() const { return m_sources->kept(); }

QStringList YaklasanTarihlerPageState::filters()
{
    return { tr("30 gün"), tr("90 gün"), tr("Tümü") };
}

void YaklasanTarihlerPageState::setFilter(int index)
{
    // Out-of-range indices and the current index are ignored, so neither a reset nor a changed
    // signal happens.
    if (index < 0 || index >= filters().size() || index == m_filter)
        return;
    m_filter = index;
    m_rows->reset(DueDates::within(m_all, filterDays(m_filter)));
    Q_EMIT changed();
}

void YaklasanTarihlerPageState::fetch()
{
    m_sources->fetch();
}

void YaklasanTarihlerPageState::rebuild()
{
    // The clock is read on each rebuild, so the days left follow the time of the latest change.
    m_all = DueDates::merge(m_sources->vehicles(), m_sources->agenda(), m_clock());
    m_rows->reset(DueDates::within(m_all, filterDays(m_filter)));
    Q_EMIT changed();
}

void YaklasanTarihlerPageState::open(int row)
{
    if (row < 0 || row >= m_rows->count())
        return;
    const DueDates::Item item = m_rows->at(row);
    if (!item.fromVehicle()) {
        // item.source indexes the list the item came from; it is checked against the current list
        // because a fetch may have replaced it.
        if (item.source >= 0 && item.source < m_sources->agenda().size())
            Q_EMIT descriptionRequested(m_sources->agenda().at(item.source).aciklama.value_or(QString()));
        return;
    }
    if (item.source < 0 || item.source >= m_sources->vehicles().size())
        return;
    // The record is held by value, so the dialog gets it even if the list changes while the dialog
    // is open.
    const Araclarim record = m_sources->vehicles().at(item.source);
    m_services.navigator
        ->ask<Araclarim>(Screens::EditCarDialogBox, { { QStringLiteral("arac"), QVariant::fromValue(record) } }, this)
        .then(this, [this, source = item.source, id = record.id](const std::optional<Araclarim>& saved) {
            // The list may have been fetched anew while the dialog was open.
            if (saved && source < m_sources->vehicles().size() && m_sources->vehicles().at(source).id == id)
                m_sources->vehicleSaved(source, *saved);
        });
}

void YaklasanTarihlerPageState::openSettings() { m_services.navigator->push(Screens::HatirlatmaAyarlariPage); }

void YaklasanTarihlerPageState::takvimeAktar()
{
    const SaveFileQuestion question { tr("Takvime Aktar"), QStringLiteral("kalvena-tarihler.ics"),
        tr("iCalendar dosyası (*.ics)") };
    m_services.navigator->askSaveFile(question, this).then(this, [this](const std::optional<QString>& path) {
        if (!path)
            return;
        const QDateTime now = m_clock();
        // The lead days are read from the saved settings at this moment, and the stamp is passed
        // in UTC as CalendarFile::text expects.
        const QByteArray text = CalendarFile::text(m_all, ReminderSettings::load().leadDays, now.toUTC());
        m_services.messageBar->show(CalendarFile::save(*path, text) ? tr("Takvim dosyası kaydedildi.")
                                                                    : tr("Takvim dosyası kaydedilemedi."));
    });
}
