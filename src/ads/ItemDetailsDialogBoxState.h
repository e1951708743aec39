#pragma once

#include "app/Services.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The owner-contact dialog's state: the notify button's caption and whether the back end took the
// notification. Every dialog starts not sent.
class ItemDetailsDialogBoxState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fcmtoken MEMBER m_fcmtoken NOTIFY changed)
    Q_PROPERTY(QString durumYazisi READ durumYazisi NOTIFY changed)
    Q_PROPERTY(bool gonderildi READ gonderildi NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit ItemDetailsDialogBoxState(QObject* parent = nullptr)
        : ItemDetailsDialogBoxState(Services::ofApp(), parent)
    {
    }
    ItemDetailsDialogBoxState(const Services& services, QObject* parent);

    QString durumYazisi() const { return m_durumYazisi; }
    bool gonderildi() const { return m_gonderildi; }
    bool busy() const { return m_busy; }
    void setFcmtoken(const QString& token) { m_fcmtoken = token; }

    // Sends the interest notification to the owner's push token. Ignored while one is on its way
    // or after the back end took one.
    Q_INVOKABLE void bildir();

    // Contact actions: copy to the clipboard ("Kopyalandı"), or open the mail program / dialler
    // ("Bağlantı açılamadı" when the desktop has nothing to open it with).
    Q_INVOKABLE void kopyala(const QString& text);
    Q_INVOKABLE bool epostaAc(const QString& email);
    Q_INVOKABLE bool telefonAc(const QString& phone);

Q_SIGNALS:
    void changed();

private:
    bool ac(const QUrl& url);

    Services m_services;
    QString m_fcmtoken;
    QString m_durumYazisi = tr("İlgilendiğini İlet");
    bool m_gonderildi = false;
    bool m_busy = false;
};
