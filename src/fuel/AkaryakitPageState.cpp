/*
 * Backs the fuel price screen. The province/district picker and the date picker write into
 * m_query; getir checks the date range and starts a fetch; each fetch's result fills the row
 * model, the chart and the kept-answer notice. m_settled counts fetches that have ended, and a
 * kept answer looked up after a failure is shown only if no other fetch ended in the meantime. All
 * shown state is announced through the single changed signal.
 */
#include "fuel/AkaryakitPageState.h"

#include "app/MessageBar.h"
#include "export/xlsx_writer.h"
#include "fuel/AkaryakitService.h"
#include "fuel/TarihAraligi.h"
#include "fuel/fuel_export.h"

AkaryakitPageState::AkaryakitPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_satirlar(new RowModel<AkaryakitResponse>(
          {
              { "adi", [](const AkaryakitResponse& r) { return Gosterim::veriYok(r.adi); } },
              { "altBaslik",
                  [](const AkaryakitResponse& r) {
                      return tr("Baslangic Tarihi: ") + Gosterim::veriYok(r.bas);
                  } },
              { "kdvsiz", [](const AkaryakitResponse& r) { return Gosterim::fiyat(r.kdvsiz); } },
              { "kdvli", [](const AkaryakitResponse& r) { return Gosterim::fiyat(r.kdvli); } },
              { "bit", [](const AkaryakitResponse& r) { return Gosterim::veriYok(r.bit); } },
          },
          this))
    , m_disaAktarma(new FileExport(m_services.navigator, m_services.messageBar, this))
{
    IlIlceSecimi::Yapilandirma y;
    y.ilYazisi = tr("İl Seciniz");
    y.ilceYazisi = tr("İlçe Seciniz");
    y.ilceVar = true;
    // The picker writes straight into m_query, so the query always holds the current selection,
    // null when nothing is chosen.
    y.ilDegeri = [this](const std::optional<QString>& v) { m_query.il = v; };
    y.ilceDegeri = [this](const std::optional<QString>& v) { m_query.ilce = v; };
    m_secim = new IlIlceSecimi(std::move(y), m_services.navigator, this);
    // Provinces start loading as soon as the screen exists.
    m_secim->_illeriGetir();
}

void AkaryakitPageState::tarihAraligiSec()
{
    // The callback runs only for a picked range, so cancelling keeps the previous range in the
    // query.
    TarihAraligi::sec(m_services.navigator, this, bugun(), [this](const QString& bas, const QString& bit) {
        m_query.bas = bas;
        m_query.bit = bit;
    });
}

void AkaryakitPageState::getir()
{
    // Both ends of the range are required; the province and district may still be null.
    if (!m_query.bas || !m_query.bit) {
        m_services.messageBar->show(tr("Tarih aralılığınız Boş Lütfen Tarih Aralığı Seciniz"));
        return;
    }
    // The caption changes before the fetch starts, so the button shows the wait at once.
    m_butonYazisi = tr("Veri Bekleniyor...");
    Q_EMIT changed();
    akaryakitListesiDoldur();
}

void AkaryakitPageState::akaryakitListesiDoldur()
{
    // Overlapping fetches are allowed: whichever completes last sets the rows.
    AkaryakitService(m_services.api)
        .fetchAkaryakitList(m_query)
        .then(this,
            [this, query = m_query](const QList<AkaryakitResponse>& rows) {
                // Bumping the counter voids any kept-answer lookup begun by an earlier failure: a
                // failure sets settled to 1, a later success makes m_settled 2, and the lookup
                // then sees 1 != 2 and drops its answer.
                ++m_settled;
                // Fresh rows clear the offline notice.
                m_kept->clear();
                m_satirlar->reset(rows);
                m_grafik->doldur(rows, query.bas, query.bit);
                m_getirildi = true;
                m_butonYazisi = tr("Getir");
                Q_EMIT changed();
            })
        .onFailed(this, [this, query = m_query](const std::exception&) {
            // Nothing is in flight for this fetch any more: stop claiming to wait, keep the rows.
            m_butonYazisi = tr("Getir");
            Q_EMIT changed();
            m_services.messageBar->show(tr("Veriler getirilemedi. Lütfen tekrar deneyiniz."));
            // A query answered before shows that answer, marked offline, unless a fetch ends first.
            const int settled = ++m_settled;
            AkaryakitService(m_services.api)
                .keptAkaryakitList(query)
                .then(this, [this, settled, query](const std::optional<Kept<QList<AkaryakitResponse>>>& kept) {
                    // A newer fetch ended first, or nothing was kept for this query: the current
                    // rows stay.
                    if (settled != m_settled || !kept)
                        return;
                    m_satirlar->reset(kept->records);
                    m_grafik->doldur(kept->records, query.bas, query.bit);
                    m_getirildi = true;
                    m_kept->showKept(kept->receivedAt);
                    m_kept->fetchFailed();
                    Q_EMIT changed();
                });
        });
}

void AkaryakitPageState::disaAktar()
{
    // The table is built now from the shown rows and captured by value, so the file holds the rows
    // of the moment of the click, even if a fetch replaces them while the save dialog is open.
    m_disaAktarma->start({ tr("Fiyatları Dışa Aktar"),
                             FileExport::defaultName(QStringLiteral("akaryakit"), bugun(), QStringLiteral("xlsx")),
                             FileExport::xlsxFilter() },
        [table = fuelTable(fiyatlar())](const QString& path) { writeXlsx(table, path); });
}
