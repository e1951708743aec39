#pragma once

#include "ads/Ilanlar.h"
#include "app/Services.h"
#include "location/IlIlceSecimi.h"

#include <QDate>

#include <functional>

#include <QObject>
#include <QQmlEngine>

// Composing a new ad and sending it for approval. The start texts of the date and time buttons
// are also the values sent when the user leaves them untouched.
class IlanGonderPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IlIlceSecimi* secim READ secim CONSTANT)
    Q_PROPERTY(int kategoriIndex READ kategoriIndex WRITE setKategoriIndex NOTIFY changed)
    Q_PROPERTY(QStringList kategoriler READ kategoriler CONSTANT)
    Q_PROPERTY(QString tarihYazisi READ tarihYazisi NOTIFY changed)
    Q_PROPERTY(QString gidisYazisi READ gidisYazisi NOTIFY changed)
    Q_PROPERTY(QString donusYazisi READ donusYazisi NOTIFY changed)
    Q_PROPERTY(QString mahalle READ mahalle WRITE setMahalle NOTIFY changed)
    Q_PROPERTY(QString ucret READ ucret WRITE setUcret NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik WRITE setBaslik NOTIFY changed)
    Q_PROPERTY(QString mesaj READ mesaj WRITE setMesaj NOTIFY changed)
    Q_PROPERTY(QString mahalleHata READ mahalleHata NOTIFY changed)
    Q_PROPERTY(QString baslikHata READ baslikHata NOTIFY changed)
    Q_PROPERTY(QString mesajHata READ mesajHata NOTIFY changed)
    Q_PROPERTY(QString gonderYazisi READ gonderYazisi NOTIFY changed)
    Q_PROPERTY(bool gonderildi READ gonderildi NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // How long the success stays on screen before the main shell replaces everything.
    Q_PROPERTY(int donusGecikmesi MEMBER m_donusGecikmesi NOTIFY changed)
public:
    explicit IlanGonderPageState(QObject* parent = nullptr)
        : IlanGonderPageState(Services::ofApp(), parent)
    {
    }
    IlanGonderPageState(const Services& services, QObject* parent);

    const IlanlarResponse& yeniIlan() const { return m_yeniIlan; }
    IlIlceSecimi* secim() const { return m_secim; }
    // Today, for the date-range picker's start range and last day; tests fix it.
    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    int kategoriIndex() const { return m_kategoriIndex; }
    void setKategoriIndex(int i);
    static QStringList kategoriler();
    QString tarihYazisi() const;
    QString gidisYazisi() const;
    QString donusYazisi() const;
    QString mahalle() const { return m_yeniIlan.mahalleadib.value_or(QString()); }
    void setMahalle(const QString& v);
    QString ucret() const { return m_yeniIlan.ucret.value_or(QString()); }
    void setUcret(const QString& v);
    QString baslik() const { return m_yeniIlan.baslik.value_or(QString()); }
    void setBaslik(const QString& v);
    QString mesaj() const { return m_yeniIlan.mesaj.value_or(QString()); }
    void setMesaj(const QString& v);
    QString mahalleHata() const { return m_mahalleHata; }
    QString baslikHata() const { return m_baslikHata; }
    QString mesajHata() const { return m_mesajHata; }
    QString gonderYazisi() const { return m_gonderYazisi; }
    bool gonderildi() const { return m_gonderildi; }
    bool busy() const { return m_busy; }
    int donusGecikmesi() const { return m_donusGecikmesi; }

    // A chosen period and times, written in the ad's text forms (2021-12-28, 9:5).
    void setTarihAraligi(const QDate& first, const QDate& last);
    void setGidis(const QTime& t);
    void setDonus(const QTime& t);

    // The date-range picker (start range: the last seven days) and the two time pickers.
    Q_INVOKABLE void tarihSec();
    Q_INVOKABLE void gidisSec();
    Q_INVOKABLE void donusSec();

    // Validates the three required fields (messages only now) and sends.
    Q_INVOKABLE void gonder();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    Services m_services;
    IlanlarResponse m_yeniIlan;
    IlIlceSecimi* m_secim;
    int m_kategoriIndex = 0;
    QString m_mahalleHata;
    QString m_baslikHata;
    QString m_mesajHata;
    QString m_gonderYazisi = tr("Gonder");
    bool m_gonderildi = false;
    bool m_busy = false;
    int m_donusGecikmesi = 3000;
};
