/*
 * Drives the public ad board. A paged list model fetches pages through IlanlarService using the
 * query held in m_sorgu. Its pageLoaded and pageFailed handlers turn each outcome into the flags
 * and texts the view reads, and into the govde and sonSatir choices. Every restart goes through
 * yenidenBasla: it bumps m_liste, reloads the model and asks the local store for a kept first
 * page. That kept page is shown only if no later restart came in between. satirKuruldu asks for
 * further pages as rows are built, and owner lookups run beside the list, tracked by id in
 * m_araniyor.
 */
#include "ads/IlanPageState.h"

#include "ads/IlanlarService.h"
#include "ads/ilan_rows.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "components/PagedListModel.h"

IlanPageState::IlanPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_ilanlar(new PagedListModel<IlanRow>(IlanRow::roles(), this))
    , m_kept(new KeptNotice(this))
{
    // A chosen province takes effect with the next restart of the list.
    IlIlceSecimi::Yapilandirma y;
    y.ilYazisi = tr("Tüm İller");
    y.ilDegeri = [this](const std::optional<QString>& v) { m_sorgu.Iladib = v; };
    m_secim = new IlIlceSecimi(std::move(y), m_services.navigator, this);
    m_secim->_illeriGetir();
    // sayfaGetir is the model's fetch callback, so every page request, including the one reload()
    // makes, passes through it and writes its page number into m_sorgu.
    m_ilanlar->setFetch([this](int page) { return sayfaGetir(page); }, 1);
    connect(m_ilanlar, &PagedListModelBase::pageLoaded, this, [this](int page) {
        // One page is on its way at a time, so what the list grew by is that page.
        const int n = m_ilanlar->rowCount() - m_satirlar;
        m_satirlar = m_ilanlar->rowCount();
        m_sonSayfaTam = n == sayfaBoyu;
        m_yukleniyor = false;
        m_hata = false;
        // The next page to ask for is the one after the page just loaded.
        m_sayfaNo = page + 1;
        m_istekIzni = n >= sayfaBoyu;
        m_getirYazisi = tr("Getir");
        m_bosYazisi = tr("Bu Kategoride İlan bulunmamaktadır.");
        // The fresh first page has arrived, so the notice about kept rows is withdrawn.
        if (page == 1)
            m_kept->clear();
        Q_EMIT changed();
    });
    connect(m_ilanlar, &PagedListModelBase::pageFailed, this, [this](int, const QString& message) {
        // Nothing is on its way any more: the fetch button stops claiming to wait, the ads stay.
        m_yukleniyor = false;
        m_hata = true;
        m_getirYazisi = tr("Getir");
        m_hataYazisi = tr("İlanlar getirilemedi: ") + message;
        // When rows from the local store are on screen, they are marked offline instead of showing
        // the failure card. sonSatir then returns Yok and leaves the retry to the banner.
        if (m_ilanlar->keptRows())
            m_kept->fetchFailed();
        Q_EMIT changed();
        Q_EMIT sayfaGetirilemedi();
        // The message bar carries the generic text, while hataYazisi keeps the error's own message
        // for the failure card.
        m_services.messageBar->show(veriGetirilemedi());
    });
}

IlanPageState::~IlanPageState() = default;

QString IlanPageState::veriGetirilemedi() { return tr("Veriler getirilemedi. Lütfen tekrar deneyiniz."); }

QStringList IlanPageState::kategoriler()
{
    QStringList labels;
    // Labels run over ids "1" to count, so list index i stands for id i + 1, the same mapping
    // kategoriSec uses.
    for (int i = 1; i <= IlanKategori::count; ++i)
        labels << IlanKategori::label(QString::number(i));
    return labels;
}

IlanPageState::Govde IlanPageState::govde() const
{
    // The cards only show when no rows are present. Once any ad is on screen, a later failure
    // leaves the list in place.
    if (m_ilanlar->rowCount() == 0)
        return m_hata ? HataKarti : BosKart;
    return Liste;
}

IlanPageState::SonSatir IlanPageState::sonSatir() const
{
    // Checked before hata so that an offline list shows no retry row of its own.
    if (m_kept->offline())
        return Yok;
    if (m_hata)
        return YenidenDene;
    // A full last page counts as "more may follow". For example, a last page of 10 ads shows
    // progress while idle, but a last page of 7 shows nothing.
    return m_yukleniyor || m_sonSayfaTam ? Ilerleme : Yok;
}

QFuture<PagedListModel<IlanRow>::Page> IlanPageState::sayfaGetir(int page)
{
    // The limit is sent as text, the same value pageLoaded compares against.
    m_sorgu.page_limit = QString::number(sayfaBoyu);
    m_sorgu.page_number = QString::number(page);
    return IlanlarService(m_services.api).fetchIlanlarList(m_sorgu).then([](const QList<IlanlarResponse>& ads) {
        // The page is marked as the end when fewer than sayfaBoyu ads came back, for example 7.
        return PagedListModel<IlanRow>::Page { IlanRow::from(ads), ads.size() < sayfaBoyu };
    });
}

// Restarts with the texts already on screen, so opening the page changes no labels.
void IlanPageState::ac() { yenidenBasla(m_getirYazisi, m_bosYazisi); }

void IlanPageState::yenidenBasla(const QString& getirYazisi, const QString& bosYazisi)
{
    m_sayfaNo = 1;
    m_satirlar = 0;
    m_istekIzni = true;
    m_hata = false;
    m_getirYazisi = getirYazisi;
    m_bosYazisi = bosYazisi;
    // Any kept-page answer still pending for the previous query sees a different m_liste and is
    // ignored.
    ++m_liste;
    m_kept->clear();
    // Dropping the rows also drops the answer of any page still on its way for the old list.
    m_ilanlar->reload();
    // Must follow reload(), because the fetch it triggers is what sets page_number to "1" in the
    // query the store is asked with.
    keptIlkSayfa();
    Q_EMIT changed();
}

void IlanPageState::keptIlkSayfa()
{
    // reload() has just filled in the query's first page: this is the body it was asked with.
    const int liste = m_liste;
    IlanlarService(m_services.api)
        .keptIlanlarList(m_sorgu)
        .then(this, [this, liste](const std::optional<Kept<QList<IlanlarResponse>>>& kept) {
            // Nothing is shown if the list was restarted meanwhile or nothing was kept for this
            // query.
            if (liste != m_liste || !kept)
                return;
            // When the model does not take the kept rows, the notice is not raised either.
            if (!m_ilanlar->showKept(IlanRow::from(kept->records)))
                return;
            m_kept->showKept(kept->receivedAt);
            if (m_hata) // the first page failed before the store answered: offline at once
                m_kept->fetchFailed();
            Q_EMIT changed();
        });
}

void IlanPageState::kategoriSec(int i)
{
    // Out-of-range indexes are ignored, so the query and the list stay as they were.
    if (i < 0 || i >= IlanKategori::count)
        return;
    // Example: index 2 sends KategoriID "3".
    m_sorgu.KategoriID = QString::number(i + 1);
    m_kategoriIndex = i;
    yenidenBasla(tr("Veri Bekleniyor..."), tr("Veri Yükleniyor..."));
}

void IlanPageState::getir() { yenidenBasla(tr("Veri Bekleniyor..."), tr("Veri Yükleniyor")); }

void IlanPageState::setIl(const QString& requestForm)
{
    // Only the query changes here; the list keeps its rows until the next restart sends the new
    // province.
    m_sorgu.Iladib = requestForm.isEmpty() ? std::nullopt : std::optional<QString>(requestForm);
}

void IlanPageState::yenidenDene()
{
    // Flags are set and announced before retry(), so sonSatir already shows progress while the
    // failed page is asked again.
    m_kept->retrying();
    m_yukleniyor = true;
    m_hata = false;
    Q_EMIT changed();
    m_ilanlar->retry();
}

void IlanPageState::satirKuruldu(int row)
{
    // Exact equality fires once per build of that row. For example, with 10 rows, building row 5
    // asks for page 2.
    if (row == m_ilanlar->rowCount() - onGorus)
        fetchPhotos();
}

void IlanPageState::fetchPhotos()
{
    // One page at a time: pageLoaded measures the page by the growth of rowCount, which only holds
    // if no second page is loading.
    if (!m_istekIzni || m_ilanlar->loading())
        return;
    m_ilanlar->fetchMore({});
}

void IlanPageState::_userDetay(const QString& id)
{
    // m_araniyor blocks a second lookup for the same ad until the first one ends, whichever way it
    // ends.
    if (m_araniyor.contains(id))
        return;
    m_araniyor.append(id);
    Q_EMIT changed();
    const auto done = [this, id] {
        m_araniyor.removeOne(id);
        Q_EMIT changed();
    };
    IlanlarService(m_services.api)
        .fetchItemUserList(id)
        .then(this,
            [this, done](const ItemDetails& owner) {
                // The id is released before the dialog opens or the failure is shown, on both
                // paths.
                done();
                goster(owner);
            })
        .onFailed(this, [this, done] {
            done();
            m_services.messageBar->show(veriGetirilemedi());
        });
}

void IlanPageState::goster(const ItemDetails& owner)
{
    m_itemDetails = owner;
    // Absent contact fields reach the dialog as empty strings.
    const auto text = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    m_services.navigator->ask(Screens::ItemDetailsDialogBox,
        {
            { QStringLiteral("baslik"), tr("Kullanıcı Bilgileri") },
            { QStringLiteral("bildiri"),
                QStringLiteral(
                    "Kullanıcı iletişim bilgilerini sadece ilan detaylarını sormak için kullanabilirsiniz.") },
            { QStringLiteral("fname"), text(owner.fname) },
            { QStringLiteral("lname"), text(owner.lname) },
            { QStringLiteral("email"), text(owner.email) },
            { QStringLiteral("tel"), text(owner.Tel) },
            { QStringLiteral("fcmtoken"), text(owner.fcmtoken) },
        },
        this);
}

// Both navigation calls leave the list state untouched.
void IlanPageState::ekle() { m_services.navigator->push(Screens::IlanGonderPage); }
void IlanPageState::back() { m_services.navigator->back(); }
