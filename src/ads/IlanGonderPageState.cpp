/*
 * Holds a new ad while it is composed and sends it for approval. The constructor seeds the
 * category and the three start captions into the ad itself, wires an IlIlceSecimi whose callbacks
 * write into the ad, and starts loading its list. Pickers and setters then fill the ad. gonder()
 * checks three fields, forgets the user's stored "userilanget" list and posts the ad. After
 * acceptance the page locks, and after donusGecikmesi milliseconds the navigator replaces
 * everything with Home.
 */
#include "ads/IlanGonderPageState.h"

#include "ads/IlanlarService.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "components/text_forms.h"
#include "fuel/TarihAraligi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"

#include <QTimer>

namespace {

// The new ad starts with these captions in its date and time fields and sends them as they are
// when they are left unpicked; the buttons show them in the app's language.
const char* const tarihBaslangici = QT_TRANSLATE_NOOP("IlanGonderPageState", "Tarih Aralığı Secin");
const char* const gidisBaslangici = QT_TRANSLATE_NOOP("IlanGonderPageState", "Gidiş");
const char* const donusBaslangici = QT_TRANSLATE_NOOP("IlanGonderPageState", "Donüs");

// The stored value is compared with the untranslated caption. An untouched field shows the caption
// translated, a picked value shows as stored, and an absent value shows empty.
QString shown(const std::optional<QString>& value, const char* start)
{
    if (!value)
        return {};
    return *value == QString::fromUtf8(start) ? IlanGonderPageState::tr(start) : *value;
}

} // namespace

IlanGonderPageState::IlanGonderPageState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
{
    // Category "1" matches kategoriIndex 0, because setKategoriIndex stores index + 1.
    m_yeniIlan.KategoriID = QStringLiteral("1");
    // bitTarih gets no caption, so it stays absent until a range is chosen.
    m_yeniIlan.basTarih = QString::fromUtf8(tarihBaslangici);
    m_yeniIlan.basSaat = QString::fromUtf8(gidisBaslangici);
    m_yeniIlan.bitSaat = QString::fromUtf8(donusBaslangici);
    IlIlceSecimi::Yapilandirma y;
    y.ilYazisi = tr("İl Seciniz");
    y.ilceYazisi = tr("İlçe Seciniz");
    y.ilceVar = true;
    y.ilDegeri = [this](const std::optional<QString>& v) { m_yeniIlan.Iladib = v; };
    y.ilceDegeri = [this](const std::optional<QString>& v) { m_yeniIlan.ilceadib = v; };
    // Parented to this, so it is deleted with the page.
    m_secim = new IlIlceSecimi(std::move(y), m_services.navigator, this);
    m_secim->_illeriGetir();
}

void IlanGonderPageState::tarihSec()
{
    // The same bounds as the fuel and tender queries, so that the coming school year can be chosen.
    TarihAraligi::sec(m_services.navigator, this, bugun(), [this](const QString& bas, const QString& bit) {
        m_yeniIlan.basTarih = bas;
        m_yeniIlan.bitTarih = bit;
        Q_EMIT changed();
    });
}

void IlanGonderPageState::gidisSec()
{
    // The picker starts at the current time. A cancelled picker yields an empty optional and
    // leaves the value alone.
    m_services.navigator->pickTime(QTime::currentTime(), this).then(this, [this](const std::optional<QTime>& t) {
        if (t)
            setGidis(*t);
    });
}

void IlanGonderPageState::donusSec()
{
    m_services.navigator->pickTime(QTime::currentTime(), this).then(this, [this](const std::optional<QTime>& t) {
        if (t)
            setDonus(*t);
    });
}

QStringList IlanGonderPageState::kategoriler()
{
    QStringList labels;
    // Category ids are 1-based: id i appears at index i - 1, as setKategoriIndex expects.
    for (int i = 1; i <= IlanKategori::count; ++i)
        labels << IlanKategori::label(QString::number(i));
    return labels;
}

void IlanGonderPageState::setKategoriIndex(int i)
{
    // An out-of-range index is ignored, and no signal is emitted.
    if (i < 0 || i >= IlanKategori::count)
        return;
    m_yeniIlan.KategoriID = QString::number(i + 1);
    m_kategoriIndex = i;
    Q_EMIT changed();
}

void IlanGonderPageState::setMahalle(const QString& v)
{
    m_yeniIlan.mahalleadib = v;
    Q_EMIT changed();
}

void IlanGonderPageState::setUcret(const QString& v)
{
    m_yeniIlan.ucret = v;
    Q_EMIT changed();
}

void IlanGonderPageState::setBaslik(const QString& v)
{
    m_yeniIlan.baslik = v;
    Q_EMIT changed();
}

void IlanGonderPageState::setMesaj(const QString& v)
{
    m_yeniIlan.mesaj = v;
    Q_EMIT changed();
}

void IlanGonderPageState::setTarihAraligi(const QDate& first, const QDate& last)
{
    m_yeniIlan.basTarih = TextForms::dateRequestForm(first);
    m_yeniIlan.bitTarih = TextForms::dateRequestForm(last);
    Q_EMIT changed();
}

void IlanGonderPageState::setGidis(const QTime& t)
{
    m_yeniIlan.basSaat = TextForms::timeRequestForm(t);
    Q_EMIT changed();
}

void IlanGonderPageState::setDonus(const QTime& t)
{
    m_yeniIlan.bitSaat = TextForms::timeRequestForm(t);
    Q_EMIT changed();
}

void IlanGonderPageState::gonder()
{
    // Ignored once accepted or while a send runs. After a failure or a refusal the ad can be sent
    // again.
    if (m_gonderildi || m_busy)
        return;
    m_mahalleHata = mahalle().isEmpty() ? tr("İl ilce mahalle!") : QString();
    m_baslikHata = baslik().isEmpty() ? tr("Başlık Boş gecilemez!") : QString();
    m_mesajHata = mesaj().isEmpty() ? tr("Acıklama Boş gecilemez") : QString();
    const bool valid = m_mahalleHata.isEmpty() && m_baslikHata.isEmpty() && m_mesajHata.isEmpty();
    // Busy is set only for a valid ad, but changed fires either way so the error texts show.
    m_busy = valid;
    Q_EMIT changed();
    if (!valid)
        return;
    // The stored list is forgotten before sending, even if the send then fails.
    LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("userilanget"));
    IlanlarService(m_services.api)
        .ilanGonder(m_yeniIlan)
        .then(this,
            [this](const boost::json::value& answer) {
                m_busy = false;
                // A refused answer only clears busy; no message is shown.
                if (IlanlarService::accepted(answer)) {
                    m_services.messageBar->show(
                        tr("İlan gönderildi. Onaylanınca yayına alınacaktır. anasayfaya dönebilirsiniz"));
                    m_gonderYazisi = tr("Gonderildi");
                    m_gonderildi = true;
                    // The timer has this as its context, so it does not fire once the page is
                    // gone.
                    QTimer::singleShot(m_donusGecikmesi, this,
                        [this] { m_services.navigator->replaceAll(Screens::Home, Navigator::Fade); });
                }
                Q_EMIT changed();
            })
        .onFailed(this, [this] {
            // A failed send clears busy silently, without showing a message.
            m_busy = false;
            Q_EMIT changed();
        });
}

void IlanGonderPageState::back() { m_services.navigator->back(); }

// Each button text compares its own field with that field's start caption.
QString IlanGonderPageState::tarihYazisi() const { return shown(m_yeniIlan.basTarih, tarihBaslangici); }
QString IlanGonderPageState::gidisYazisi() const { return shown(m_yeniIlan.basSaat, gidisBaslangici); }
QString IlanGonderPageState::donusYazisi() const { return shown(m_yeniIlan.bitSaat, donusBaslangici); }
