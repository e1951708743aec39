/*
 * Drives one screen's province and district choice. _illeriGetir decodes the data set on a worker
 * thread and, back on this object's thread, stores the provinces and builds the name lists; only
 * then can the province picker open. Choosing a province records it, sends its request value and
 * resets any district. The district picker is built from the chosen province's districts and
 * answers an index into that sorted list. Each change of state ends with changed().
 */
#include "location/IlIlceSecimi.h"

#include "app/Navigator.h"
#include "app/Screens.h"

#include <QFile>
#include <QtConcurrent>

IlIlceSecimi::IlIlceSecimi(Yapilandirma yapilandirma, Navigator* navigator, QObject* parent)
    : QObject(parent)
    , m_yapilandirma(std::move(yapilandirma))
    , m_navigator(navigator)
    , m_ilYazisi(m_yapilandirma.ilYazisi)
    , m_ilceYazisi(m_yapilandirma.ilceYazisi)
{
}

QFuture<void> IlIlceSecimi::_illeriGetir()
{
    const QString path = assetPath;
    // Only the path is captured, so the worker never touches this object; the continuation runs on
    // this object's thread, and a read or decode failure is swallowed, leaving illerHazir false.
    return QtConcurrent::run([path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw DecodeError(QStringLiteral("Cannot read %1").arg(path));
        return Konum::decodeIller(QString::fromUtf8(file.readAll()));
    })
        .then(this,
            [this](const QList<Il>& iller) {
                m_iller = iller;
                _ilIsimleriniGetir();
            })
        .onFailed(this, [](const std::exception&) {});
}

void IlIlceSecimi::_ilIsimleriniGetir()
{
    m_ilIsimleri.clear();
    m_plakaKodlari.clear();
    for (const Il& il : m_iller) {
        m_ilIsimleri.append(il.ilAdi.value_or(QString()));
        // Plate codes are gathered only when the province travels as its code, and then stay
        // parallel to the names.
        if (m_yapilandirma.plakaKodu)
            m_plakaKodlari.append(il.plakaKodu.value_or(QString()));
    }
    m_illerHazir = true;
    Q_EMIT changed();
}

void IlIlceSecimi::_ilSecmeSayfasinaGit()
{
    // Does nothing until the names are built, or without a navigator.
    if (!m_illerHazir || !m_navigator)
        return;
    // An empty answer leaves the choice as it was.
    m_sonSecim = m_navigator->ask<int>(Screens::IlSecimiSayfasi, { { QStringLiteral("names"), m_ilIsimleri } }, this)
                     .then(this, [this](const std::optional<int>& i) {
                         if (i)
                             ilUygula(*i);
                     });
}

void IlIlceSecimi::ilUygula(int i)
{
    // An index outside the names is ignored.
    if (i < 0 || i >= m_ilIsimleri.size())
        return;
    m_secilenIlIndex = i;
    m_ilSecildi = true;
    m_ilYazisi = m_ilIsimleri[i];
    // With plakaKodu the request value is the plate code at the same index, which relies on both
    // lists being built together.
    const QString& kaynak = m_yapilandirma.plakaKodu ? m_plakaKodlari[i] : m_ilIsimleri[i];
    if (m_yapilandirma.ilDegeri)
        m_yapilandirma.ilDegeri(Konum::requestForm(kaynak));
    // A new province invalidates the district: its index, caption and request value are reset.
    if (m_yapilandirma.ilceVar) {
        m_secilenIlceIndex.reset();
        m_ilceSecildi = false;
        m_ilceYazisi = m_yapilandirma.ilceYazisi;
        if (m_yapilandirma.ilceDegeri)
            m_yapilandirma.ilceDegeri(std::nullopt);
    }
    Q_EMIT changed();
}

void IlIlceSecimi::_secilenIlinIlceleriniGetir(const QString& ilAdi)
{
    // Districts of every province with this name are gathered, in file order.
    m_ilceIsimleri = QStringList();
    for (const Il& il : m_iller) {
        if (il.ilAdi != ilAdi)
            continue;
        for (const Ilce& ilce : il.ilceler)
            m_ilceIsimleri.append(ilce.ilceAdi.value_or(QString()));
    }
}

void IlIlceSecimi::_ilceSecmeSayfasinaGit()
{
    if (!m_ilSecildi || !m_yapilandirma.ilceVar || !m_navigator || !m_secilenIlIndex)
        return;
    // The list is rebuilt on each opening from the chosen province's name.
    _secilenIlinIlceleriniGetir(m_ilIsimleri[*m_secilenIlIndex]);
    // The picker lists the caller's names in code-unit order and answers an index into them.
    Konum::sortByCodeUnits(m_ilceIsimleri);
    Q_EMIT changed();
    m_sonSecim = m_navigator->ask<int>(Screens::IlceSecmeSayfasi, { { QStringLiteral("names"), m_ilceIsimleri } }, this)
                     .then(this, [this](const std::optional<int>& j) {
                         if (j)
                             ilceUygula(*j);
                     });
}

void IlIlceSecimi::ilceUygula(int j)
{
    if (j < 0 || j >= m_ilceIsimleri.size())
        return;
    m_secilenIlceIndex = j;
    m_ilceSecildi = true;
    // j indexes the sorted list the picker was given, so it is resolved against that same list.
    m_ilceYazisi = m_ilceIsimleri[j];
    if (m_yapilandirma.ilceDegeri)
        m_yapilandirma.ilceDegeri(Konum::requestForm(m_ilceIsimleri[j]));
    Q_EMIT changed();
}
