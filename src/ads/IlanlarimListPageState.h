#pragma once

#include "ads/ilan_rows.h"
#include "app/Services.h"
#include "components/KeptNotice.h"
#include "session/Parent.h"

#include <QObject>
#include <QQmlEngine>

// The user's own ads, fetched anew every time the page is built, with their approval state and
// deletion. The user is taken once, when the page is made.
class IlanlarimListPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModelBase* ilanlar READ ilanlar CONSTANT)
    // Ads from the local store while the fresh list is on its way or could not be had.
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool yuklendi READ yuklendi NOTIFY changed)
    Q_PROPERTY(QString hata READ hata NOTIFY changed)
    Q_PROPERTY(QString siliniyor READ siliniyor NOTIFY changed)
public:
    explicit IlanlarimListPageState(QObject* parent = nullptr)
        : IlanlarimListPageState(Services::ofApp(), parent)
    {
    }
    IlanlarimListPageState(const Services& services, QObject* parent);

    RowModel<IlanRow>* ilanlar() const { return m_ilanlar; }
    KeptNotice* kept() const { return m_kept; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool yuklendi() const { return m_yuklendi; } // an answer arrived (possibly with no ads)
    QString hata() const { return m_hata; } // the last fetch's failure, empty otherwise
    QString siliniyor() const { return m_siliniyor; } // the id of the ad being deleted

    // Fetches the list; the page calls it whenever it is built, "Yeniden Dene" again.
    Q_INVOKABLE void yukle();
    // Asks for confirmation, then deletes; an accepted delete shows a fresh main shell.
    Q_INVOKABLE void sil(const QString& id);
    // Opens the post-an-ad screen.
    Q_INVOKABLE void ekle();

Q_SIGNALS:
    void changed();

private:
    Services m_services;
    Parent m_user;
    RowModel<IlanRow>* m_ilanlar;
    KeptNotice* m_kept = new KeptNotice(this);
    void showAds(const QList<IlanlarResponse>& ads);
    bool m_yukleniyor = false;
    bool m_yuklendi = false;
    QString m_hata;
    QString m_siliniyor;
    int m_generation = 0;
};
