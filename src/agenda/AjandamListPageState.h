#pragma once

#include "agenda/Ajandam.h"
#include "app/Services.h"
#include "components/KeptNotice.h"
#include "components/RowModel.h"
#include "network/kept.h"
#include "session/Parent.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QQmlEngine>

#include <functional>

// The agenda page: fetches the current user's entries whenever the page is built, shows them
// as cards with their day countdown, and deletes an entry after asking.
class AjandamListPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool bos READ bos NOTIFY changed) // fetched, and no entries
    Q_PROPERTY(QString hata READ hata NOTIFY changed) // why the last fetch failed, while nothing is shown
    // The entries, in the texts their cards show: baslik, end, gun, kirmizi. The countdown is
    // worked out when a card asks for it, so a card made later counts from its own moment.
    Q_PROPERTY(RowModelBase* kartlar READ kartlar CONSTANT)
    // Entries from the local store while the fresh list is on its way or could not be had.
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
public:
    explicit AjandamListPageState(QObject* parent = nullptr)
        : AjandamListPageState(Services::ofApp(), parent)
    {
    }
    AjandamListPageState(const Services& services, QObject* parent);

    bool yukleniyor() const { return m_yukleniyor; }
    bool bos() const { return m_getirildi && kayitlar().isEmpty(); }
    QString hata() const { return m_hata; }
    RowModel<Ajandam>* kartlar() const { return m_kartlar; }
    KeptNotice* kept() const { return m_kept; }
    const QList<Ajandam>& kayitlar() const { return m_kartlar->rows(); }

    // The present moment, read each time a card is drawn; tests fix it.
    std::function<QDateTime()> simdi = [] { return QDateTime::currentDateTime(); };

    // Fetches the list; the page calls it whenever it is built, and "Yeniden Dene" again.
    Q_INVOKABLE void fetchAjandamList();
    // The description for the detail dialog.
    Q_INVOKABLE QString aciklama(int index) const;
    // The user opened this entry: its change badge goes, for good.
    Q_INVOKABLE void girdiAcildi(int index);
    // Asks "Onayla"; on "Evet" deletes the entry, and on success shows a fresh shell in place of
    // the whole history.
    Q_INVOKABLE void sil(int index);

    // The countdown text of a card ("1 Gün\n   Kaldı") and whether it is drawn red.
    static QString gunYazisi(const std::optional<qint64>& gun);

Q_SIGNALS:
    void changed();

private:
    std::optional<qint64> kalanGun(const Ajandam& a) const;
    // Notes what changed against the kept list of the fetch that brought `now`, then shows the
    // badges of every change not yet seen.
    void degisiklikleriIsle(const QList<Ajandam>& now);

    Services m_services;
    Parent m_parent;
    RowModel<Ajandam>* m_kartlar;
    KeptNotice* m_kept = new KeptNotice(this);
    std::optional<QList<Ajandam>> m_onceki; // the kept list as the latest fetch began, once read
    std::optional<QList<Ajandam>> m_yeniGelen; // a fresh list that came before it was read
    QHash<QString, QString> m_rozetler; // entry id -> change badge
    bool m_getirildi = false;
    bool m_yukleniyor = false;
    QString m_hata;
    int m_nesil = 0; // the answer of an older fetch is dropped
};
