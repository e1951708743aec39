#pragma once

#include "app/Services.h"
#include "components/KeptNotice.h"
#include "components/RowModel.h"
#include "export/FileExport.h"
#include "location/IlIlceSecimi.h"
#include "tenders/Ihale.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>

#include <functional>

// The tender screen: province (sent as its plate code) and date range into the query, "Getir",
// the tenders of the last fetch that succeeded, and tracking a tender in the agenda.
class IhalelerPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> takipBekleyenler READ takipBekleyenler NOTIFY takipBekleyenlerChanged)
    Q_PROPERTY(IlIlceSecimi* secim READ secim CONSTANT)
    Q_PROPERTY(QString butonYazisi READ butonYazisi NOTIFY changed)
    Q_PROPERTY(bool getirildi READ getirildi NOTIFY changed)
    // The tenders of the last fetch that succeeded, as the card shows them: name, altBaslik,
    // aciklama, bag, and takipBekliyor while its "Takibe Al" request is on its way.
    Q_PROPERTY(RowModelBase* satirlar READ satirlar CONSTANT)
    // The kept answer of a query that could not be fetched now.
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
    // "Dışa Aktar": the shown tenders as a spreadsheet.
    Q_PROPERTY(FileExport* disaAktarma READ disaAktarma CONSTANT)
public:
    struct Satir {
        IhaleResponse ihale;
        bool takipBekliyor = false;
    };

    explicit IhalelerPageState(QObject* parent = nullptr)
        : IhalelerPageState(Services::ofApp(), parent)
    {
    }
    IhalelerPageState(const Services& services, QObject* parent);

    IlIlceSecimi* secim() const { return m_secim; }
    QString butonYazisi() const { return m_butonYazisi; }
    bool getirildi() const { return m_getirildi; }
    RowModel<Satir>* satirlar() const { return m_satirlar; }
    KeptNotice* kept() const { return m_kept; }
    FileExport* disaAktarma() const { return m_disaAktarma; }
    const IhalePost& query() const { return m_query; }
    const QList<IhaleResponse>& ihaleler() const { return m_ihaleler; }

    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    // "Hepsi": all districts, which is what is always asked for; it does nothing.
    Q_INVOKABLE void hepsi() { }
    Q_INVOKABLE void tarihAraligiSec();
    Q_INVOKABLE void getir();
    void akaryakitListesiDoldur();
    // "Dışa Aktar": asks where, then saves the shown tenders as "ihaleler-<today>.xlsx".
    Q_INVOKABLE void disaAktar();
    // " Detay": the tender's page in the browser (http and https links only).
    Q_INVOKABLE bool detay(int index) const;
    // "Takibe Al": adds the tender to the agenda and says how that went. The button of a tender
    // whose request is on its way is disabled (takipBekleyenler).
    Q_INVOKABLE void takibeAl(int index);
    QList<int> takipBekleyenler() const { return m_takipBekleyenler; }

Q_SIGNALS:
    void changed();
    void takipBekleyenlerChanged();

private:
    Services m_services;
    IlIlceSecimi* m_secim;
    IhalePost m_query;
    QString m_butonYazisi = tr("Getir");
    bool m_getirildi = false;
    QList<IhaleResponse> m_ihaleler;
    QList<int> m_takipBekleyenler;
    // The rows of a fetched or kept answer; tracking marks of the rows before are dropped.
    void showRows(const QList<IhaleResponse>& rows);

    RowModel<Satir>* m_satirlar;
    KeptNotice* m_kept = new KeptNotice(this);
    FileExport* m_disaAktarma;
    int m_settled = 0; // fetches that have ended, either way
    int m_nesil = 0; // counts the fetches that replaced the rows

    void setTakipBekliyor(int index, bool bekliyor);
};
