#pragma once

#include "app/Services.h"
#include "location/IlIlceSecimi.h"
#include "tenders/Ihale.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>

// The tender screen: province (sent as its plate code) and date range into the query, "Getir",
// the tenders of the last fetch that succeeded, and tracking a tender in the agenda.
class IhalelerPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IlIlceSecimi* secim READ secim CONSTANT)
    Q_PROPERTY(QString butonYazisi READ butonYazisi NOTIFY changed)
    Q_PROPERTY(bool getirildi READ getirildi NOTIFY changed)
    // One map per tender, in the texts the card shows: name, altBaslik, aciklama, bag.
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY changed)
public:
    explicit IhalelerPageState(QObject* parent = nullptr)
        : IhalelerPageState(Services::ofApp(), parent)
    {
    }
    IhalelerPageState(const Services& services, QObject* parent);

    IlIlceSecimi* secim() const { return m_secim; }
    QString butonYazisi() const { return m_butonYazisi; }
    bool getirildi() const { return m_getirildi; }
    QVariantList satirlar() const;
    const IhalePost& query() const { return m_query; }
    const QList<IhaleResponse>& ihaleler() const { return m_ihaleler; }

    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    // "Hepsi": all districts, which is what is always asked for; it does nothing.
    Q_INVOKABLE void hepsi() { }
    Q_INVOKABLE void tarihAraligiSec();
    Q_INVOKABLE void getir();
    void akaryakitListesiDoldur();
    // " Detay": the tender's page in the browser (http and https links only).
    Q_INVOKABLE bool detay(int index) const;
    // "Takibe Al": adds the tender to the agenda and says how that went.
    Q_INVOKABLE void takibeAl(int index);

Q_SIGNALS:
    void changed();

private:
    Services m_services;
    IlIlceSecimi* m_secim;
    IhalePost m_query;
    QString m_butonYazisi = QStringLiteral("Getir");
    bool m_getirildi = false;
    QList<IhaleResponse> m_ihaleler;
};
