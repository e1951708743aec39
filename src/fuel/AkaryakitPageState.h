#pragma once

#include "app/Services.h"
#include "components/KeptNotice.h"
#include "components/RowModel.h"
#include "export/FileExport.h"
#include "fuel/Akaryakit.h"
#include "fuel/FiyatGrafigiState.h"
#include "location/IlIlceSecimi.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

// The fuel price screen: province, district and date range into the query, "Getir", and the
// rows of the last fetch that succeeded.
class AkaryakitPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IlIlceSecimi* secim READ secim CONSTANT)
    Q_PROPERTY(QString butonYazisi READ butonYazisi NOTIFY changed)
    Q_PROPERTY(bool getirildi READ getirildi NOTIFY changed)
    // The rows of the last fetch that succeeded, as the row shows them: adi, altBaslik, kdvsiz,
    // kdvli, bit.
    Q_PROPERTY(RowModelBase* satirlar READ satirlar CONSTANT)
    // The kept answer of a query that could not be fetched now.
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
    // The same rows drawn as price lines over the range they were asked for.
    Q_PROPERTY(FiyatGrafigiState* grafik READ grafik CONSTANT)
    // "Dışa Aktar": the shown rows as a spreadsheet.
    Q_PROPERTY(FileExport* disaAktarma READ disaAktarma CONSTANT)
public:
    explicit AkaryakitPageState(QObject* parent = nullptr)
        : AkaryakitPageState(Services::ofApp(), parent)
    {
    }
    AkaryakitPageState(const Services& services, QObject* parent);

    IlIlceSecimi* secim() const { return m_secim; }
    QString butonYazisi() const { return m_butonYazisi; }
    bool getirildi() const { return m_getirildi; }
    RowModel<AkaryakitResponse>* satirlar() const { return m_satirlar; }
    KeptNotice* kept() const { return m_kept; }
    FiyatGrafigiState* grafik() const { return m_grafik; }
    FileExport* disaAktarma() const { return m_disaAktarma; }
    const AkaryakitPost& query() const { return m_query; }
    const QList<AkaryakitResponse>& fiyatlar() const { return m_satirlar->rows(); }

    // Today, for the picker's initial range and last day; tests fix it.
    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    // "Tarih Aralığı Sec"
    Q_INVOKABLE void tarihAraligiSec();
    // "Getir": needs a date range; the province and district may be missing.
    Q_INVOKABLE void getir();
    void akaryakitListesiDoldur();
    // "Dışa Aktar": asks where, then saves the shown rows as "akaryakit-<today>.xlsx".
    Q_INVOKABLE void disaAktar();

Q_SIGNALS:
    void changed();

private:
    Services m_services;
    IlIlceSecimi* m_secim;
    AkaryakitPost m_query;
    QString m_butonYazisi = tr("Getir");
    bool m_getirildi = false;
    RowModel<AkaryakitResponse>* m_satirlar;
    KeptNotice* m_kept = new KeptNotice(this);
    FiyatGrafigiState* m_grafik = new FiyatGrafigiState(this);
    FileExport* m_disaAktarma;
    int m_settled = 0; // fetches that have ended, either way
};
