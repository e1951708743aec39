/*
 * Holds the state of the user's own-ads page. yukle fetches the list for the user captured at
 * construction. While the list is empty, the stored copy is shown until the fetch answers. A
 * generation counter discards answers from earlier calls. sil confirms first, forgets the stored
 * list, then sends the delete. It allows only one deletion at a time and returns to the home shell
 * when the delete is accepted.
 */
#include "ads/IlanlarimListPageState.h"

#include "ads/IlanlarService.h"
#include "ads/ilan_rows.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "network/api_errors.h"
#include "session/Utils.h"
#include "store/LocalStore.h"

// The user is copied here, so a later sign-in or sign-out does not change whose ads this page asks
// for.
IlanlarimListPageState::IlanlarimListPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_user(Utils::_parent)
    , m_ilanlar(new RowModel<IlanRow>(IlanRow::roles(), this))
{
}

void IlanlarimListPageState::yukle()
{
    // Every call starts a new generation; answers tagged with an older one are dropped.
    const int generation = ++m_generation;
    m_yukleniyor = true;
    m_hata.clear();
    m_kept->retrying();
    Q_EMIT changed();
    IlanlarService service(m_services.api);
    // The stored copy is only asked for when nothing is on screen, so a reload never replaces
    // fresh rows with older ones.
    if (m_ilanlar->count() == 0) {
        // What the back end last said stands in until it answers again.
        service.keptuserIlanlarList(m_user.userId, m_user.token)
            .then(this, [this, generation](const std::optional<Kept<QList<IlanlarResponse>>>& kept) {
                // True when the fetch has already finished with an error text set.
                const bool failedFirst = !m_yukleniyor && !m_hata.isEmpty();
                // The stored copy is also skipped when the fetch already succeeded, which is the
                // case of not loading and no error.
                if (generation != m_generation || !kept || (!m_yukleniyor && !failedFirst))
                    return;
                showAds(kept->records);
                m_kept->showKept(kept->receivedAt);
                if (failedFirst) { // the fetch failed before the store answered: offline at once
                    // The kept ads now stand in under the offline banner, so the error text would
                    // only hide them.
                    m_hata.clear();
                    m_kept->fetchFailed();
                }
                Q_EMIT changed();
            });
    }
    service.fetchuserIlanlarList(m_user.userId, m_user.token)
        .then(this,
            [this, generation](const QList<IlanlarResponse>& ads) {
                if (generation != m_generation)
                    return;
                // The fresh answer replaces any kept rows and their notice.
                m_kept->clear();
                showAds(ads);
                m_yukleniyor = false;
                m_yuklendi = true;
                Q_EMIT changed();
            })
        .onFailed(this, [this, generation](const std::exception& e) {
            if (generation != m_generation)
                return;
            m_yukleniyor = false;
            // The error text is set only when fetchFailed reports false; when it reports true, the
            // list stays under the banner.
            if (!m_kept->fetchFailed()) // kept ads stay, under the offline banner
                m_hata = errorMessage(e);
            Q_EMIT changed();
            m_services.messageBar->show(tr("İlanlarınız getirilemedi."));
        });
}

void IlanlarimListPageState::sil(const QString& id)
{
    // A press while another deletion is pending, or its confirmation is open, is ignored.
    if (!m_siliniyor.isEmpty())
        return;
    m_siliniyor = id;
    Q_EMIT changed();
    const auto done = [this] {
        m_siliniyor.clear();
        Q_EMIT changed();
    };
    m_services.navigator
        ->confirm(tr("Onayla"), tr("İlanı silmek istediğinize eminmisiniz?"),
            tr("Hayır"), tr("Evet"), this)
        .then(this, [this, id, done](bool yes) {
            if (!yes) {
                done();
                return;
            }
            // The stored list is forgotten before the delete is sent, whatever its outcome.
            LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("userilanget"));
            IlanlarService(m_services.api)
                .ilanSil(id)
                .then(this,
                    [this, done](const boost::json::value& answer) {
                        done();
                        // A refused answer only clears the pending id; the list is not reloaded.
                        if (IlanlarService::accepted(answer))
                            m_services.navigator->replaceAll(Screens::Home, Navigator::Fade);
                    })
                .onFailed(this, [done] { done(); });
        });
}

void IlanlarimListPageState::ekle() { m_services.navigator->push(Screens::IlanGonderPage); }

void IlanlarimListPageState::showAds(const QList<IlanlarResponse>& ads) { m_ilanlar->reset(IlanRow::from(ads)); }
