/*
 * Holds the vehicle list page: fetch loads the user's vehicles, buildCards turns each record into
 * a card in the row model, and the edit, delete and export actions work on m_records by index.
 * Each fetch takes a number from m_fetchNumber, and an answer whose number is no longer the latest
 * is dropped. While nothing is shown yet, the copy kept in the local store fills the page until
 * the live answer comes, and m_loading and m_failed decide whether it may still appear and whether
 * it is marked offline. Only one delete runs at a time, tracked through m_deletingId.
 */
#include "vehicles/AraclarimListPageState.h"

#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "export/file_in_place.h"
#include "export/pdf_report.h"
#include "export/xlsx_writer.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "vehicles/ChildrenService.h"
#include "vehicles/vehicle_card.h"
#include "vehicles/vehicle_export.h"
#include "vehicles/write_answer.h"

AraclarimListPageState::AraclarimListPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_user(Utils::_parent)
    , m_cards(new RowModel<VehicleCard::Card>(VehicleCard::roles(), this))
    , m_kept(new KeptNotice(this))
    , m_disaAktarma(new FileExport(m_services.navigator, m_services.messageBar, this))
{
}

void AraclarimListPageState::fetch()
{
    // number identifies this fetch; the callbacks of any earlier fetch compare it with
    // m_fetchNumber and return.
    const int number = ++m_fetchNumber;
    m_loading = true;
    m_failed = false;
    // The notice is put in its retrying state before any answer, live or kept, arrives.
    m_kept->retrying();
    Q_EMIT listChanged();
    ChildrenService service(m_services.api);
    // The kept list is read only when nothing is shown yet; a refresh over existing records keeps
    // them until the live answer.
    if (m_records.isEmpty()) {
        // What the back end last said stands in until it answers again.
        service.keptAraclarimList(m_user.userId, m_user.token)
            .then(this, [this, number](const std::optional<Kept<QList<Araclarim>>>& kept) {
                // Kept rows are skipped if a newer fetch has started, if nothing was kept, or if
                // the live fetch already succeeded. For example, a live success sets m_loading to
                // false with m_failed false, so a late store answer returns here.
                if (number != m_fetchNumber || !kept || (!m_loading && !m_failed))
                    return;
                m_records = kept->records;
                m_kept->showKept(kept->receivedAt);
                if (m_failed) { // the fetch failed before the store answered: offline at once
                    m_failed = false;
                    m_kept->fetchFailed();
                }
                buildCards();
            });
    }
    // The live fetch starts right after the store read, so the two answers may arrive in either
    // order.
    service.fetchAraclarimList(m_user.userId, m_user.token)
        .then(this,
            [this, number](const QList<Araclarim>& records) {
                if (number != m_fetchNumber)
                    return;
                m_records = records;
                m_loading = false;
                // Clears the notice, including any kept banner shown while waiting.
                m_kept->clear();
                buildCards();
            })
        .onFailed(this, [this, number](const std::exception&) {
            if (number != m_fetchNumber)
                return;
            // The busy indicator ends and the page says so, rather than waiting for ever; kept
            // rows stay, under the offline banner, in place of the failure card.
            m_loading = false;
            // m_failed is the negation of fetchFailed's result, so the failure card appears only
            // when that call returns false.
            m_failed = !m_kept->fetchFailed();
            Q_EMIT listChanged();
            m_services.messageBar->show(
                tr("Araçlarınız getirilemedi. Bağlantınızı kontrol edip yeniden deneyiniz."));
        });
}

void AraclarimListPageState::buildCards()
{
    // In UTC the reading is converted once, not again for each of the cards' dates.
    const QDateTime now = m_clock().toUTC();
    QList<VehicleCard::Card> cards;
    cards.reserve(m_records.size());
    // One LocalDates instance is shared by every card of this build.
    VehicleCard::LocalDates dates;
    for (const Araclarim& a : std::as_const(m_records))
        cards.append(VehicleCard::card(a, now, dates));
    m_cards->reset(std::move(cards));
    Q_EMIT listChanged();
}

void AraclarimListPageState::ekle() { m_services.navigator->ask(Screens::NewCarDialogBox, {}, this); }

void AraclarimListPageState::duzenle(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    // The dialog gets a copy, and m_records changes only if the dialog returns a saved record.
    const Araclarim record = m_records.at(index);
    m_services.navigator
        ->ask<Araclarim>(Screens::EditCarDialogBox, { { QStringLiteral("arac"), QVariant::fromValue(record) } }, this)
        .then(this, [this, id = record.id](const std::optional<Araclarim>& saved) {
            if (!saved)
                return;
            // The record is found again by id, with two absent ids counting as equal; if no record
            // matches any more, for example after a refetch, the saved result is dropped.
            for (qsizetype i = 0; i < m_records.size(); ++i) {
                if (m_records.at(i).id == id) {
                    m_records[i] = *saved;
                    // Only this card is rebuilt, with a fresh clock reading and without the shared
                    // LocalDates of buildCards.
                    m_cards->replace(int(i), VehicleCard::card(*saved, m_clock()));
                    return;
                }
            }
        });
}

void AraclarimListPageState::sil(int index)
{
    // No delete can start while another is in flight; the index is checked before the confirm and
    // the id is taken now.
    if (index < 0 || index >= m_records.size() || !m_deletingId.isEmpty())
        return;
    const std::optional<QString> id = m_records.at(index).id;
    m_services.navigator
        ->confirm(tr("Onayla"), tr("Aracı silmek istediğinize eminmisiniz?"),
            tr("Hayır"), tr("Evet"), this)
        .then(this, [this, id](bool yes) {
            // Checked again after the dialog, since another delete may have begun while it was
            // open.
            if (!yes || !m_deletingId.isEmpty())
                return;
            // A record without an id still marks the delete as in flight by using "-", because an
            // empty m_deletingId means idle.
            setDeletingId(id.value_or(QStringLiteral("-")));
            // The stored vehicle list for this user is dropped before the delete is sent.
            LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("aracget"));
            ChildrenService(m_services.api)
                .aracSil(id)
                .then(this,
                    [this](const boost::json::value& answer) {
                        // The marker is cleared on every outcome, so a later delete can start.
                        setDeletingId({});
                        // Only a confirmed write replaces the navigation with the home screen;
                        // otherwise the page and its list stay as they are.
                        if (isWriteDone(answer))
                            m_services.navigator->replaceAll(Screens::Home, Navigator::Fade);
                    })
                .onFailed(this, [this](const std::exception&) { setDeletingId({}); });
        });
}

void AraclarimListPageState::setDeletingId(const QString& id)
{
    // Setting the same value emits nothing.
    if (m_deletingId == id)
        return;
    m_deletingId = id;
    Q_EMIT deletingIdChanged();
}

void AraclarimListPageState::disaAktar()
{
    // One clock reading serves both the date in the file name and the table, so the two agree.
    const QDateTime now = m_clock();
    m_disaAktarma->start({ tr("Araçları Dışa Aktar"),
                             FileExport::defaultName(QStringLiteral("araclarim"), now.date(), QStringLiteral("xlsx")),
                             FileExport::xlsxFilter() },
        [table = vehicleTable(m_records, now)](const QString& path) { writeXlsx(table, path); });
}

void AraclarimListPageState::pdfRaporu()
{
    const QDateTime now = m_clock();
    // As in disaAktar, one reading dates both the name and the report.
    m_disaAktarma->start({ tr("Araç Raporu"),
                             FileExport::defaultName(QStringLiteral("araclarim"), now.date(), QStringLiteral("pdf")),
                             FileExport::pdfFilter() },
        [report = vehicleReport(m_records, now)](const QString& path) { writeFileBytes(path, pdfReportBytes(report)); });
}
