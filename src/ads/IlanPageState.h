#pragma once

#include "ads/Ilanlar.h"
#include "ads/ItemDetails.h"
#include "ads/ilan_rows.h"
#include "app/Services.h"

#include "components/KeptNotice.h"
#include "components/PagedListModel.h"
#include "location/IlIlceSecimi.h"

#include <QObject>
#include <QQmlEngine>

// The public board: one category and optionally one province, page by page (10 ads a page, the
// next page asked for when the row five before the end is built), with the owner contact. The
// first page of a query asked before stands in, from the local store, until the fresh one comes.
class IlanPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedListModelBase* ilanlar READ ilanlar CONSTANT)
    Q_PROPERTY(IlIlceSecimi* secim READ secim CONSTANT)
    Q_PROPERTY(int sayfaNo READ sayfaNo NOTIFY changed)
    Q_PROPERTY(bool sonSayfaTam READ sonSayfaTam NOTIFY changed)
    Q_PROPERTY(bool istekIzni READ istekIzni NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool hata READ hata NOTIFY changed)
    Q_PROPERTY(QString getirYazisi READ getirYazisi NOTIFY changed)
    Q_PROPERTY(QString bosYazisi READ bosYazisi NOTIFY changed)
    Q_PROPERTY(int kategoriIndex READ kategoriIndex NOTIFY changed)
    Q_PROPERTY(QStringList kategoriler READ kategoriler CONSTANT)
    Q_PROPERTY(Govde govde READ govde NOTIFY changed)
    Q_PROPERTY(SonSatir sonSatir READ sonSatir NOTIFY changed)
    Q_PROPERTY(QString hataYazisi READ hataYazisi NOTIFY changed)
    Q_PROPERTY(QStringList araniyor READ araniyor NOTIFY changed)
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
public:
    // What getBody shows, decided in this order.
    enum Govde {
        BosKart, // no ads yet: the red card with bosYazisi
        HataKarti, // no ads and the last request failed: the failure card with "Yeniden Dene"
        Liste, // the ads received so far stay on screen, whatever happens to the next page
    };
    Q_ENUM(Govde)
    // The row after the last ad.
    enum SonSatir {
        Yok,
        Ilerleme, // a page may follow, or a retry is on its way
        YenidenDene, // the last page failed: "Veriler Yükleniyor" asks for it again (the kept
                     // rows' offline banner asks instead)
    };
    Q_ENUM(SonSatir)

    static constexpr int sayfaBoyu = 10;
    static constexpr int onGorus = 5;

    explicit IlanPageState(QObject* parent = nullptr)
        : IlanPageState(Services::ofApp(), parent)
    {
    }
    IlanPageState(const Services& services, QObject* parent);
    ~IlanPageState() override;

    PagedListModel<IlanRow>* ilanlar() const { return m_ilanlar; }
    IlIlceSecimi* secim() const { return m_secim; }
    int sayfaNo() const { return m_sayfaNo; }
    bool sonSayfaTam() const { return m_sonSayfaTam; }
    bool istekIzni() const { return m_istekIzni; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool hata() const { return m_hata; }
    QString getirYazisi() const { return m_getirYazisi; }
    QString bosYazisi() const { return m_bosYazisi; }
    int kategoriIndex() const { return m_kategoriIndex; }
    static QStringList kategoriler();
    Govde govde() const;
    SonSatir sonSatir() const;
    QString hataYazisi() const { return m_hataYazisi; }
    QStringList araniyor() const { return m_araniyor; } // ads whose owner is being looked up
    KeptNotice* kept() const { return m_kept; }
    const IlanlarPost& sorgu() const { return m_sorgu; }
    const ItemDetails& itemDetails() const { return m_itemDetails; }
    // The province that the next restart of the list sends; empty for all provinces.
    void setIl(const QString& requestForm);

    // Requests the first page without category and province; the view calls it once it is shown.
    Q_INVOKABLE void ac();
    Q_INVOKABLE void kategoriSec(int i);
    Q_INVOKABLE void getir();
    Q_INVOKABLE void yenidenDene();
    // A row of the list was built: the row five before the end asks for the next page.
    Q_INVOKABLE void satirKuruldu(int row);
    // Looks the ad's owner up and shows the contact dialog; a failed lookup says so in a message
    // bar. A second press for the same ad while its lookup runs is ignored.
    Q_INVOKABLE void _userDetay(const QString& id);
    Q_INVOKABLE void ekle();
    Q_INVOKABLE void back();

    // Requests page sayfaNo, unless the list has ended or a page is already on its way.
    void fetchPhotos();

Q_SIGNALS:
    void changed();
    // A page could not be fetched (the view brings its header back).
    void sayfaGetirilemedi();

private:
    // Empties the list and asks for page 1 with the query as it now stands.
    void yenidenBasla(const QString& getirYazisi, const QString& bosYazisi);
    QFuture<PagedListModel<IlanRow>::Page> sayfaGetir(int page);
    // Opens the contact dialog with the owner a lookup returned.
    void goster(const ItemDetails& owner);
    static QString veriGetirilemedi();
    // Shows the first page kept for the query as it stands, if any, while the fresh one is asked.
    void keptIlkSayfa();

    Services m_services;
    PagedListModel<IlanRow>* m_ilanlar;
    IlIlceSecimi* m_secim;
    IlanlarPost m_sorgu;
    ItemDetails m_itemDetails;
    int m_sayfaNo = 1;
    bool m_sonSayfaTam = true;
    bool m_istekIzni = true;
    bool m_yukleniyor = true;
    bool m_hata = false;
    QString m_getirYazisi = tr("Getir");
    QString m_bosYazisi = tr("İlanlar Yükleniyor...");
    int m_kategoriIndex = 0;
    QString m_hataYazisi;
    QStringList m_araniyor;
    int m_satirlar = 0; // rows the list held before the page on its way
    KeptNotice* m_kept;
    int m_liste = 0; // counts restarts of the list: a kept page of an older query is dropped
};
