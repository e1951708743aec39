#pragma once

#include "fuel/fiyat_grafigi.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The "Grafik" view of the fuel screen: the lines of the last fetch for one district, the price
// under the pointer or the arrow keys, and the districts ordered by price.
class FiyatGrafigiState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fuel screen makes its chart")
    // With VAT (the default) or without.
    Q_PROPERTY(bool kdvli READ kdvli WRITE setKdvli NOTIFY changed)
    Q_PROPERTY(QStringList ilceler READ ilceler NOTIFY changed)
    Q_PROPERTY(QString ilce READ ilce WRITE setIlce NOTIFY changed)
    // [{adi, parcalar: [[{x: ms since epoch, y: price}, ...], ...]}]: two points a step, at the
    // start of its first day and at the end of its last.
    Q_PROPERTY(QVariantList seriler READ seriler NOTIFY changed)
    Q_PROPERTY(QStringList adlar READ adlar NOTIFY changed)
    Q_PROPERTY(bool bos READ bos NOTIFY changed)
    Q_PROPERTY(QDateTime xMin READ xMin NOTIFY changed)
    Q_PROPERTY(QDateTime xMax READ xMax NOTIFY changed)
    Q_PROPERTY(double yMin READ yMin NOTIFY changed)
    Q_PROPERTY(double yMax READ yMax NOTIFY changed)
    Q_PROPERTY(int yTickCount READ yTickCount NOTIFY changed)
    Q_PROPERTY(QString yLabelFormat READ yLabelFormat NOTIFY changed) // "%.1f"
    // The price in focus: its line, its step, where it is drawn and what it says.
    Q_PROPERTY(int odakSeri READ odakSeri NOTIFY odakChanged)
    Q_PROPERTY(int odakAdim READ odakAdim NOTIFY odakChanged)
    Q_PROPERTY(double odakX READ odakX NOTIFY odakChanged)
    Q_PROPERTY(double odakY READ odakY NOTIFY odakChanged)
    Q_PROPERTY(QString odakMetni READ odakMetni NOTIFY odakChanged)
    // "En ucuz": only when the answer holds several districts.
    Q_PROPERTY(bool enUcuzVar READ enUcuzVar NOTIFY changed)
    Q_PROPERTY(QString enUcuzAdi READ enUcuzAdi WRITE setEnUcuzAdi NOTIFY changed)
    Q_PROPERTY(QString enUcuzGunu READ enUcuzGunu NOTIFY changed)
    Q_PROPERTY(QVariantList enUcuzSirasi READ enUcuzSirasi NOTIFY changed)
public:
    explicit FiyatGrafigiState(QObject* parent = nullptr);

    // The rows of a fetch and the range it asked for (request form, 2026-12-1).
    void doldur(
        const QList<AkaryakitResponse>& rows, const std::optional<QString>& bas, const std::optional<QString>& bit);

    bool kdvli() const { return m_kdvli; }
    void setKdvli(bool on);
    QStringList ilceler() const { return m_ilceler; }
    QString ilce() const { return m_ilce; }
    void setIlce(const QString& ilce);
    QVariantList seriler() const;
    QStringList adlar() const;
    bool bos() const { return m_seriler.isEmpty(); }
    QDateTime xMin() const;
    QDateTime xMax() const;
    double yMin() const;
    double yMax() const;
    int yTickCount() const;
    QString yLabelFormat() const;
    const QList<FiyatGrafigi::Seri>& cizgiler() const { return m_seriler; }

    int odakSeri() const { return m_odakSeri; }
    int odakAdim() const { return m_odakAdim; }
    double odakX() const;
    double odakY() const;
    QString odakMetni() const;
    // Arrow keys: along the line in focus, or to the next line at the same day.
    Q_INVOKABLE void sonrakiNokta() { adimla(1); }
    Q_INVOKABLE void oncekiNokta() { adimla(-1); }
    Q_INVOKABLE void sonrakiSeri() { seriDegistir(1); }
    Q_INVOKABLE void oncekiSeri() { seriDegistir(-1); }
    // The pointer over line `seri` at `xMs` (ms since epoch, local time): the step of that day.
    Q_INVOKABLE void uzerinde(int seri, double xMs);

    bool enUcuzVar() const { return m_ilceler.size() > 1; }
    QString enUcuzAdi() const { return m_enUcuzAdi; }
    void setEnUcuzAdi(const QString& adi);
    QString enUcuzGunu() const;
    QVariantList enUcuzSirasi() const;
    QList<FiyatGrafigi::IlceFiyati> enUcuzListesi() const;

Q_SIGNALS:
    void changed();
    void odakChanged();

private:
    void yenile();
    std::pair<double, double> fiyatAraligi() const; // the lowest and highest price drawn
    FiyatGrafigi::FiyatEkseni eksen() const;
    QList<FiyatGrafigi::Basamak> basamaklar(int seri) const;
    void odakla(int seri, int adim);
    void adimla(int yon);
    void seriDegistir(int yon);

    QList<AkaryakitResponse> m_rows;
    QDate m_bas;
    QDate m_bit;
    bool m_kdvli = true;
    QStringList m_ilceler;
    QString m_ilce;
    QString m_enUcuzAdi;
    QList<FiyatGrafigi::Seri> m_seriler;
    int m_odakSeri = -1;
    int m_odakAdim = -1;
};
