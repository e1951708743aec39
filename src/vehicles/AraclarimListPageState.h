#pragma once

#include "app/Services.h"
#include "components/KeptNotice.h"
#include "export/FileExport.h"
#include "session/Parent.h"
#include "vehicles/Araclarim.h"
#include "vehicles/vehicle_card.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlEngine>

#include <functional>

// The user's vehicles, one card each. The list is fetched anew each time the page is built;
// changes are never made in place: after a successful write a fresh main shell takes over.
class AraclarimListPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY listChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)
    // One card per record, in the texts and flags the card shows (VehicleCard::roles).
    Q_PROPERTY(RowModelBase* cards READ cards CONSTANT)
    Q_PROPERTY(QString deletingId READ deletingId NOTIFY deletingIdChanged)
    // Rows from the local store while the fresh list is on its way or could not be had.
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
    // "Dışa Aktar" and "PDF Raporu": the register as a spreadsheet or a printable report.
    Q_PROPERTY(FileExport* disaAktarma READ disaAktarma CONSTANT)
public:
    using Clock = std::function<QDateTime()>;

    explicit AraclarimListPageState(QObject* parent = nullptr)
        : AraclarimListPageState(Services::ofApp(), parent)
    {
    }
    AraclarimListPageState(const Services& services, QObject* parent);

    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool empty() const { return !m_loading && !m_failed && m_records.isEmpty(); }
    RowModel<VehicleCard::Card>* cards() const { return m_cards; }
    QString deletingId() const { return m_deletingId; }
    KeptNotice* kept() const { return m_kept; }
    FileExport* disaAktarma() const { return m_disaAktarma; }
    const QList<Araclarim>& records() const { return m_records; }

    // The countdowns read this clock once per build of the cards (tests fix it).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Fetches the list for the page's user; the answer of the latest fetch is shown.
    Q_INVOKABLE void fetch();
    // "Ekle": the add dialog over the page.
    Q_INVOKABLE void ekle();
    // The pencil of a card: the edit dialog works on a copy; the card's record takes the
    // changes once the back end has accepted them.
    Q_INVOKABLE void duzenle(int index);
    // The bin of a card: asks, then deletes; on success a fresh main shell takes over.
    Q_INVOKABLE void sil(int index);
    // "Dışa Aktar": the register with every due date and its days left, "araclarim-<today>.xlsx".
    Q_INVOKABLE void disaAktar();
    // "PDF Raporu": the same for printing, "araclarim-<today>.pdf".
    Q_INVOKABLE void pdfRaporu();

Q_SIGNALS:
    void listChanged();
    void deletingIdChanged();

private:
    void buildCards();
    void setDeletingId(const QString& id);

    Services m_services;
    Parent m_user;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
    QList<Araclarim> m_records;
    RowModel<VehicleCard::Card>* m_cards;
    KeptNotice* m_kept;
    FileExport* m_disaAktarma;
    bool m_loading = false;
    bool m_failed = false;
    int m_fetchNumber = 0;
    QString m_deletingId;
};
