#pragma once

#include "location/Il.h"

#include <QFuture>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <functional>
#include <optional>

class Navigator;

// The province and district selection that the fuel, tender and ad screens share. Each screen
// owns one, configured with its captions, whether the province travels as its plate code, and
// where the request values go. Names and operations are those of the data set's screens.
class IlIlceSecimi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's state")
    Q_PROPERTY(bool illerHazir READ illerHazir NOTIFY changed)
    Q_PROPERTY(bool ilSecildi READ ilSecildi NOTIFY changed)
    Q_PROPERTY(bool ilceSecildi READ ilceSecildi NOTIFY changed)
    Q_PROPERTY(QString ilYazisi READ ilYazisi NOTIFY changed)
    Q_PROPERTY(QString ilceYazisi READ ilceYazisi NOTIFY changed)
    Q_PROPERTY(int secilenIlIndex READ secilenIlIndex NOTIFY changed) // -1: none
    Q_PROPERTY(int secilenIlceIndex READ secilenIlceIndex NOTIFY changed) // -1: none
    Q_PROPERTY(QStringList ilIsimleri READ ilIsimleri NOTIFY changed)
    Q_PROPERTY(QStringList ilceIsimleri READ ilceIsimleri NOTIFY changed)
public:
    using Deger = std::function<void(const std::optional<QString>&)>;
    struct Yapilandirma {
        QString ilYazisi; // the province button's start caption
        QString ilceYazisi; // the district button's start caption
        bool ilceVar = false; // the screen has a district button
        bool plakaKodu = false; // the province travels as its plate code
        Deger ilDegeri; // receives the province's request value
        Deger ilceDegeri; // receives the district's request value (nothing: cleared)
    };

    IlIlceSecimi(Yapilandirma yapilandirma, Navigator* navigator, QObject* parent);

    // Where the data set is read from; tests point it at their own files.
    QString assetPath = QStringLiteral(":/assets/json/il-ilce.json");

    bool illerHazir() const { return m_illerHazir; }
    bool ilSecildi() const { return m_ilSecildi; }
    bool ilceSecildi() const { return m_ilceSecildi; }
    QString ilYazisi() const { return m_ilYazisi; }
    QString ilceYazisi() const { return m_ilceYazisi; }
    int secilenIlIndex() const { return m_secilenIlIndex.value_or(-1); }
    int secilenIlceIndex() const { return m_secilenIlceIndex.value_or(-1); }
    const QList<Il>& iller() const { return m_iller; }
    QStringList ilIsimleri() const { return m_ilIsimleri; }
    QStringList plakaKodlari() const { return m_plakaKodlari; }
    QStringList ilceIsimleri() const { return m_ilceIsimleri; }

    // Reads the data set off the UI thread, then builds the names. A data set that cannot be
    // read or decoded leaves the province button inert, without a message.
    QFuture<void> _illeriGetir();
    void _ilIsimleriniGetir();
    // Opens the province picker and applies its row; the future ends when that is done.
    Q_INVOKABLE void _ilSecmeSayfasinaGit();
    void _secilenIlinIlceleriniGetir(const QString& ilAdi);
    // Opens the district picker on the chosen province's districts, sorted by code unit.
    Q_INVOKABLE void _ilceSecmeSayfasinaGit();
    // The last picker opened, finished once its answer is applied.
    QFuture<void> sonSecim() const { return m_sonSecim; }

Q_SIGNALS:
    void changed();

private:
    void ilUygula(int i);
    void ilceUygula(int j);

    Yapilandirma m_yapilandirma;
    Navigator* m_navigator;
    QList<Il> m_iller;
    QStringList m_ilIsimleri, m_plakaKodlari, m_ilceIsimleri;
    bool m_illerHazir = false;
    bool m_ilSecildi = false;
    bool m_ilceSecildi = false;
    std::optional<int> m_secilenIlIndex, m_secilenIlceIndex;
    QString m_ilYazisi, m_ilceYazisi;
    QFuture<void> m_sonSecim;
};

// Type-to-jump for the pickers' lists.
class IsimAtlama : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE int jump(const QStringList& names, const QString& typed, int from) const
    {
        return Konum::jumpIndex(names, typed, from);
    }
};
