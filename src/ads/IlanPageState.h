#pragma once

#include "ads/Ilanlar.h"
#include "ads/ItemDetails.h"
#include "app/Services.h"

#include "components/PagedListModel.h"
#include "location/IlIlceSecimi.h"

#include <QObject>
#include <QQmlEngine>

// The public board: one category and optionally one province, page by page (10 ads a page, the
// next page asked for when the row five before the end is built), with the owner contact.
class IlanPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedListModel* ilanlar READ ilanlar CONSTANT)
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
public:
    // What getBody shows, decided in this order.
    enum Govde {
        BosKart, // no ads yet: the red card with bosYazisi
        Ilerleme, // the first request or a retry is outstanding
        YenidenDene, // the last request failed: the retry text
        Liste,
    };
    Q_ENUM(Govde)

    static constexpr int sayfaBoyu = 10;
    static constexpr int onGorus = 5;

    explicit IlanPageState(QObject* parent = nullptr)
        : IlanPageState(Services::ofApp(), parent)
    {
    }
    IlanPageState(const Services& services, QObject* parent);
    ~IlanPageState() override;

    PagedListModel* ilanlar() const { return m_ilanlar; }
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
    // Looks the ad's owner up and shows the contact dialog; a failed lookup shows nothing.
    Q_INVOKABLE void _userDetay(const QString& id);
    Q_INVOKABLE void ekle();
    Q_INVOKABLE void back();

    // Requests page sayfaNo, unless the list has ended or a page is already on its way.
    void fetchPhotos();

Q_SIGNALS:
    void changed();

private:
    // Empties the list and asks for page 1 with the query as it now stands.
    void yenidenBasla(const QString& getirYazisi, const QString& bosYazisi);
    QFuture<PagedListModel::Page> sayfaGetir(int page);

    Services m_services;
    PagedListModel* m_ilanlar;
    IlIlceSecimi* m_secim;
    IlanlarPost m_sorgu;
    ItemDetails m_itemDetails;
    int m_sayfaNo = 1;
    bool m_sonSayfaTam = true;
    bool m_istekIzni = true;
    bool m_yukleniyor = true;
    bool m_hata = false;
    QString m_getirYazisi = QStringLiteral("Getir");
    QString m_bosYazisi = QStringLiteral("İlanlar Yükleniyor...");
    int m_kategoriIndex = 0;
    int m_satirlar = 0; // rows the list held before the page on its way
};
