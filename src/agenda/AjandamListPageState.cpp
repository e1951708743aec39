#include "agenda/AjandamListPageState.h"

#include "agenda/AjandamService.h"
#include "agenda/tender_changes.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "network/api_errors.h"
#include "session/Utils.h"
#include "store/LocalStore.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

AjandamListPageState::AjandamListPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_parent(Utils::_parent)
    , m_kartlar(new RowModel<Ajandam>(
          {
              { "baslik", [](const Ajandam& a) { return a.baslik.value_or(QString()); } },
              { "end", [](const Ajandam& a) { return a.end.value_or(QString()); } },
              { "aciklama", [](const Ajandam& a) { return a.aciklama.value_or(QString()); } },
              { "gun", [this](const Ajandam& a) { return gunYazisi(kalanGun(a)); } },
              { "degisiklik", [this](const Ajandam& a) { return a.id ? m_rozetler.value(*a.id) : QString(); } },
              { "kirmizi",
                  [this](const Ajandam& a) {
                      const auto gun = kalanGun(a);
                      return gun && *gun < 0;
                  } },
          },
          this))
{
}

std::optional<qint64> AjandamListPageState::kalanGun(const Ajandam& a) const
{
    // An absent start counts like an empty one: from now, 0 days.
    return GeriSayim::kalanGun(a.start.value_or(QString()), simdi());
}

QString AjandamListPageState::gunYazisi(const std::optional<qint64>& gun)
{
    if (!gun)
        return QStringLiteral("?") + tr(" Gün\n   Kaldı");
    // The translation picks its plural by the number of days; Qt fills in %n only when it is not
    // negative, so the number goes in through %1.
    const int plural = int(std::min<qint64>(std::abs(*gun), INT_MAX));
    return tr("%1 Gün\n   Kaldı", nullptr, plural).arg(*gun);
}

void AjandamListPageState::fetchAjandamList()
{
    const int nesil = ++m_nesil;
    m_yukleniyor = true;
    m_hata.clear();
    m_kept->retrying();
    Q_EMIT changed();
    AjandamService service(m_services.api);
    const bool bosken = kayitlar().isEmpty();
    m_onceki.reset();
    m_yeniGelen.reset();
    // Asked before the fresh list is sent: the store answers in order, so this is the list before it.
    service.keptAjandamList(m_parent.userId, m_parent.token)
        .then(this, [this, nesil, bosken](const std::optional<Kept<QList<Ajandam>>>& kept) {
            if (nesil != m_nesil)
                return;
            m_onceki = kept ? kept->records : QList<Ajandam>();
            if (m_yeniGelen) {
                degisiklikleriIsle(*std::exchange(m_yeniGelen, std::nullopt));
            } else if (bosken && kept && (m_yukleniyor || !m_hata.isEmpty())) {
                // What the back end last said stands in until it answers again, or in place of
                // the failure when the fetch failed before the store answered.
                m_kartlar->reset(kept->records);
                m_kept->showKept(kept->receivedAt);
                if (!m_hata.isEmpty()) {
                    m_hata.clear();
                    m_kept->fetchFailed();
                }
                Q_EMIT changed();
                degisiklikleriIsle({}); // the badges of changes not yet seen, with nothing new
            }
        });
    service.fetchAjandamList(m_parent.userId, m_parent.token)
        .then(this,
            [this, nesil](const QList<Ajandam>& list) {
                if (nesil != m_nesil)
                    return;
                m_kept->clear();
                m_kartlar->reset(list);
                if (m_onceki)
                    degisiklikleriIsle(list);
                else
                    m_yeniGelen = list; // compared once the kept list is read
                m_getirildi = true;
                m_yukleniyor = false;
                Q_EMIT changed();
            })
        .onFailed(this, [this, nesil](const std::exception& e) {
            if (nesil != m_nesil)
                return;
            // Nothing is in flight any more: end the indicator, keep what was shown.
            m_yukleniyor = false;
            m_kept->fetchFailed();
            if (kayitlar().isEmpty())
                m_hata = tr("Ajanda kayıtları getirilemedi: ") + errorMessage(e);
            Q_EMIT changed();
            m_services.messageBar->show(tr("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
        });
}

QString AjandamListPageState::aciklama(int index) const
{
    if (index < 0 || index >= kayitlar().size())
        return {};
    return kayitlar().at(index).aciklama.value_or(QString());
}

void AjandamListPageState::sil(int index)
{
    if (index < 0 || index >= kayitlar().size())
        return;
    const std::optional<QString> id = kayitlar().at(index).id;
    m_services.navigator
        ->confirm(tr("Onayla"), tr("Bu ajanda kaydını silmek istiyor musunuz?"),
            tr("Hayır"), tr("Evet"), this)
        .then(this, [this, id](bool evet) {
            if (!evet)
                return;
            LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("ajandamget"));
            AjandamService(m_services.api)
                .ajandaSil(id)
                .then(this,
                    [this](const boost::json::value& result) {
                        const bool silindi = (result.is_int64() && result.get_int64() == 1)
                            || (result.is_uint64() && result.get_uint64() == 1)
                            || (result.is_double() && result.get_double() == 1.0);
                        // A fresh shell on its dashboard, in place of the whole history.
                        if (silindi)
                            m_services.navigator->replaceAll(Screens::Home, Navigator::Fade);
                    })
                .onFailed(this, [](const std::exception&) {});
        });
}

void AjandamListPageState::degisiklikleriIsle(const QList<Ajandam>& now)
{
    if (!m_services.store || !m_parent.userId)
        return;
    // The first list ever seen marks nothing.
    const QList<TenderChange> changes = m_onceki && !m_onceki->isEmpty() && !now.isEmpty()
        ? TenderChanges::between(*m_onceki, now)
        : QList<TenderChange>();
    m_services.store->noteTenderChanges(*m_parent.userId, changes)
        .then(this, [this](const QList<TenderChange>& unseen) {
            const QHash<QString, QString> before = std::exchange(m_rozetler, {});
            for (const TenderChange& c : unseen)
                m_rozetler.insert(c.entryId, TenderChanges::badge(c));
            // Only the cards whose badge changed are redrawn: the list keeps its cards and place.
            const QList<Ajandam> entries = kayitlar();
            for (int i = 0; i < entries.size(); ++i) {
                const QString id = entries.at(i).id.value_or(QString());
                if (before.value(id) != m_rozetler.value(id))
                    m_kartlar->replace(i, entries.at(i));
            }
            Q_EMIT changed();
        });
}

void AjandamListPageState::girdiAcildi(int index)
{
    if (index < 0 || index >= kayitlar().size())
        return;
    const Ajandam entry = kayitlar().at(index);
    if (!entry.id || !m_rozetler.remove(*entry.id))
        return;
    if (m_services.store && m_parent.userId)
        m_services.store->tenderChangeSeen(*m_parent.userId, *entry.id);
    m_kartlar->replace(index, entry);
}
