/*
 * Drives the tender screen. The province picker and the date-range dialog fill m_query, getir
 * checks the range and starts the fetch, and each answer replaces both m_ihaleler and the card
 * model through showRows. When a fetch fails, the answer kept for the same query is shown with the
 * offline notice, unless another fetch settles first; m_settled decides that. Takibe Al sends one
 * tender to the agenda and marks its row until the answer comes back, and m_nesil keeps a late
 * answer from unmarking a row that now holds another tender.
 */
#include "tenders/IhalelerPageState.h"

#include "agenda/AjandamService.h"
#include "app/MessageBar.h"
#include "app/UrlLauncher.h"
#include "export/xlsx_writer.h"
#include "fuel/Akaryakit.h"
#include "fuel/TarihAraligi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "tenders/IhalelerService.h"
#include "tenders/tender_export.h"

IhalelerPageState::IhalelerPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_satirlar(new RowModel<Satir>(
          {
              { "name", [](const Satir& r) { return Gosterim::veriYok(r.ihale.name); } },
              { "altBaslik",
                  [](const Satir& r) { return tr("İhale Tarihi: ") + Gosterim::veriYok(r.ihale.tar); } },
              { "aciklama", [](const Satir& r) { return Gosterim::veriYok(r.ihale.aciklama); } },
              { "bag", [](const Satir& r) { return Gosterim::veriYok(r.ihale.bag); } },
              { "takipBekliyor", [](const Satir& r) { return r.takipBekliyor; } },
          },
          this))
    , m_disaAktarma(new FileExport(m_services.navigator, m_services.messageBar, this))
{
    IlIlceSecimi::Yapilandirma y;
    y.ilYazisi = tr("İl Seciniz");
    y.plakaKodu = true;
    // Each change of the picker's province, including a cleared one (nullopt), goes straight into
    // m_query.il; nothing is fetched until getir.
    y.ilDegeri = [this](const std::optional<QString>& v) { m_query.il = v; };
    m_secim = new IlIlceSecimi(std::move(y), m_services.navigator, this);
    m_secim->_illeriGetir();
}

void IhalelerPageState::tarihAraligiSec()
{
    // The dialog starts from bugun(), which tests may replace; the callback sets both ends of the
    // range together.
    TarihAraligi::sec(m_services.navigator, this, bugun(), [this](const QString& bas, const QString& bit) {
        m_query.bas = bas;
        m_query.bit = bit;
    });
}

void IhalelerPageState::getir()
{
    // A date range is required, but a province is not, so a query without a province is sent with
    // il as null.
    if (!m_query.bas || !m_query.bit) {
        m_services.messageBar->show(tr("Tarih aralılığınız Boş Lütfen Tarih Aralığı Seciniz"));
        return;
    }
    // Both branches of the fetch put "Getir" back, so the waiting text lasts only until the fetch
    // ends either way.
    m_butonYazisi = tr("Veri Bekleniyor...");
    Q_EMIT changed();
    akaryakitListesiDoldur();
}

void IhalelerPageState::akaryakitListesiDoldur()
{
    IhalelerService(m_services.api)
        .fetchIhaleList(m_query)
        .then(this,
            [this](const QList<IhaleResponse>& rows) {
                // Counting this success makes any kept-answer load still pending from an earlier
                // failure stale, so it cannot overwrite these fresh rows.
                ++m_settled;
                // A fresh answer clears any offline notice left by an earlier failure.
                m_kept->clear();
                showRows(rows);
                m_butonYazisi = tr("Getir");
                Q_EMIT changed();
            })
        .onFailed(this, [this, query = m_query](const std::exception&) {
            m_butonYazisi = tr("Getir");
            Q_EMIT changed();
            m_services.messageBar->show(tr("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
            // A query answered before shows that answer, marked offline, unless a fetch ends first.
            const int settled = ++m_settled;
            IhalelerService(m_services.api)
                .keptIhaleList(query)
                .then(this, [this, settled](const std::optional<Kept<QList<IhaleResponse>>>& kept) {
                    // Without a kept answer, the previous rows and the failure message stay as
                    // they are.
                    if (settled != m_settled || !kept)
                        return;
                    showRows(kept->records);
                    m_kept->showKept(kept->receivedAt);
                    m_kept->fetchFailed();
                    Q_EMIT changed();
                });
        });
}

void IhalelerPageState::showRows(const QList<IhaleResponse>& rows)
{
    m_ihaleler = rows;
    // m_nesil changes with every replacement of rows, kept or fetched, and takibeAl's completion
    // checks it.
    ++m_nesil;
    if (!m_takipBekleyenler.isEmpty()) { // those indexes were of the rows before
        m_takipBekleyenler.clear();
        Q_EMIT takipBekleyenlerChanged();
    }
    QList<Satir> satirlar;
    satirlar.reserve(rows.size());
    for (const IhaleResponse& r : rows)
        satirlar.append({ r, false });
    m_satirlar->reset(std::move(satirlar));
    // getirildi is not announced here; both callers emit changed afterwards.
    m_getirildi = true;
}

bool IhalelerPageState::detay(int index) const
{
    // An out-of-range index returns false and opens nothing; a tender without a link passes an
    // empty string to fromBackEnd.
    if (index < 0 || index >= m_ihaleler.size())
        return false;
    return UrlLauncher::open(
        UrlLauncher::fromBackEnd(m_ihaleler[index].link.value_or(QString())), m_services.messageBar);
}

void IhalelerPageState::takibeAl(int index)
{
    // A second tap on a row whose request is pending, or a stale index, is ignored.
    if (index < 0 || index >= m_ihaleler.size() || m_takipBekleyenler.contains(index))
        return;
    // t is read only while the request below is built, before any answer can replace m_ihaleler.
    const IhaleResponse& t = m_ihaleler[index];
    setTakipBekliyor(index, true);
    // A later fetch may have replaced the rows meanwhile: the index then means another tender.
    const auto bitti = [this, index, nesil = m_nesil] {
        // The row is unmarked only if no showRows has run since the tap; otherwise showRows has
        // already cleared every mark.
        if (nesil == m_nesil)
            setTakipBekliyor(index, false);
    };
    // The stored agenda list for the current user is dropped before the add is sent.
    LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("ajandamget"));
    AjandamService(m_services.api)
        .ajandaadd(t.name, t.no, t.tar, t.aciklama, t.link)
        .then(this,
            [this, bitti](const boost::json::value& result) {
                // bitti runs first on both outcomes, so the pending mark ends whether the add
                // worked or not.
                bitti();
                // The back end's code may arrive as a signed, unsigned or floating JSON number;
                // is(n) matches any of them, so 1.0 counts as 1, while a string matches nothing.
                const auto is = [&](std::int64_t n) {
                    return (result.is_int64() && result.get_int64() == n)
                        || (result.is_uint64() && result.get_uint64() == std::uint64_t(n))
                        || (result.is_double() && result.get_double() == double(n));
                };
                // 1 reports the tender as added, 5001 as already in the agenda, and every other
                // value gets the fallback message.
                if (is(1))
                    m_services.messageBar->show(tr("Ajandanıza eklendi"));
                else if (is(5001))
                    m_services.messageBar->show(tr("Bu ilan daha önce ajandanıza eklenmiş"));
                else
                    m_services.messageBar->show(tr("Yanlış gien birseyler var"));
            })
        .onFailed(this, [bitti](const std::exception&) { bitti(); });
}

void IhalelerPageState::setTakipBekliyor(int index, bool bekliyor)
{
    // Setting the state the row already has does nothing, so no index enters the list twice and no
    // signal is emitted.
    if (m_takipBekleyenler.contains(index) == bekliyor)
        return;
    if (bekliyor)
        m_takipBekleyenler.append(index);
    else
        m_takipBekleyenler.removeAll(index);
    // Only this row of the model is rebuilt, from the record at the same index; callers keep the
    // index valid.
    m_satirlar->replace(index, { m_ihaleler.at(index), bekliyor });
    Q_EMIT takipBekleyenlerChanged();
}

void IhalelerPageState::disaAktar()
{
    // The table is built and captured by value here, so the file holds the rows as they were when
    // the export began.
    m_disaAktarma->start({ tr("İhaleleri Dışa Aktar"),
                             FileExport::defaultName(QStringLiteral("ihaleler"), bugun(), QStringLiteral("xlsx")),
                             FileExport::xlsxFilter() },
        [table = tenderTable(m_ihaleler)](const QString& path) { writeXlsx(table, path); });
}
