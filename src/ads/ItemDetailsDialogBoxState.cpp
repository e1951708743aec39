#include "ads/ItemDetailsDialogBoxState.h"

#include "ads/IlanlarService.h"
#include "ads/contact_links.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

ItemDetailsDialogBoxState::ItemDetailsDialogBoxState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
{
}

void ItemDetailsDialogBoxState::bildir()
{
    if (m_busy || m_gonderildi)
        return;
    bildirim note;
    note.to = m_fcmtoken;
    m_busy = true;
    Q_EMIT changed();
    IlanlarService(m_services.api)
        .bildirimGonder(note)
        .then(this,
            [this](const boost::json::value& answer) {
                m_busy = false;
                if (IlanlarService::accepted(answer)) {
                    m_durumYazisi = QStringLiteral("Bilgiler Gonderildi");
                    m_gonderildi = true;
                } else {
                    m_durumYazisi = QStringLiteral("!Bilgiler gönderilemedi");
                }
                Q_EMIT changed();
            })
        .onFailed(this, [this] {
            // A failed request leaves the dialog as it was, ready for another press.
            m_busy = false;
            Q_EMIT changed();
        });
}

void ItemDetailsDialogBoxState::kopyala(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool ItemDetailsDialogBoxState::epostaAc(const QString& email)
{
    const QUrl url = ContactLinks::mailto(email);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool ItemDetailsDialogBoxState::telefonAc(const QString& phone)
{
    const QUrl url = ContactLinks::tel(phone);
    return url.isValid() && QDesktopServices::openUrl(url);
}
