/*
 * Backs the owner-contact dialog. bildir sends one interest notification to the owner's push token
 * and tracks the busy flag, the caption and the sent state, announcing each change through
 * changed(). The contact actions copy text, or open mailto and tel links built by ContactLinks,
 * and report the outcome on the message bar.
 */
#include "ads/ItemDetailsDialogBoxState.h"

#include "ads/IlanlarService.h"
#include "ads/contact_links.h"
#include "app/MessageBar.h"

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
    // A press while a request is running, or after the back end accepted one, does nothing, so a
    // dialog gets at most one accepted notification.
    if (m_busy || m_gonderildi)
        return;
    bildirim note;
    note.to = m_fcmtoken;
    // Busy is raised and announced before the request leaves, so the view can block the button at
    // once.
    m_busy = true;
    Q_EMIT changed();
    IlanlarService(m_services.api)
        .bildirimGonder(note)
        .then(this,
            [this](const boost::json::value& answer) {
                m_busy = false;
                if (IlanlarService::accepted(answer)) {
                    m_durumYazisi = tr("Bilgiler Gonderildi");
                    m_gonderildi = true;
                } else {
                    // A rejection keeps gonderildi false, so the button works again, now with the
                    // error caption.
                    m_durumYazisi = tr("!Bilgiler gönderilemedi");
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
    // Without a clipboard nothing is copied and no message appears.
    if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
        m_services.messageBar->show(tr("Kopyalandı"));
    }
}

bool ItemDetailsDialogBoxState::epostaAc(const QString& email) { return ac(ContactLinks::mailto(email)); }

bool ItemDetailsDialogBoxState::telefonAc(const QString& phone) { return ac(ContactLinks::tel(phone)); }

bool ItemDetailsDialogBoxState::ac(const QUrl& url)
{
    // An invalid link, which ContactLinks returns for unusable text, never reaches openUrl:
    // epostaAc("a b@c") shows the message and returns false.
    const bool opened = url.isValid() && QDesktopServices::openUrl(url);
    if (!opened)
        m_services.messageBar->show(tr("Bağlantı açılamadı"));
    return opened;
}
