#pragma once

#include "app/Services.h"
#include "vehicles/Araclarim.h"

#include <QDate>
#include <QFuture>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// What the add and the edit dialog share: one record that every input writes into at once,
// the five date tiles, the pickers' entries and the save button. Subclasses decide what the
// pickers show and what saving does.
class CarDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the add or the edit dialog's state")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString markaHint READ markaHint CONSTANT)
    Q_PROPERTY(QStringList markaEntries READ markaEntries CONSTANT)
    Q_PROPERTY(QStringList yakitEntries READ yakitEntries CONSTANT)
    Q_PROPERTY(QStringList yilEntries READ yilEntries CONSTANT)
    Q_PROPERTY(QString markaShown READ markaShown NOTIFY formChanged)
    Q_PROPERTY(QString yakitShown READ yakitShown NOTIFY formChanged)
    Q_PROPERTY(QString yiliShown READ yiliShown NOTIFY formChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY formChanged)
    Q_PROPERTY(QString plaka READ plaka WRITE setPlaka NOTIFY formChanged)
    Q_PROPERTY(QString bakimk READ bakimk WRITE setBakimk NOTIFY formChanged)
    Q_PROPERTY(QString odeneny READ odeneny WRITE setOdeneny NOTIFY formChanged)
    Q_PROPERTY(QString gidenk READ gidenk WRITE setGidenk NOTIFY formChanged)
    Q_PROPERTY(QString aciklama READ aciklama WRITE setAciklama NOTIFY formChanged)
    Q_PROPERTY(QString muayeneCaption MEMBER m_muayeneCaption NOTIFY formChanged)
    Q_PROPERTY(QString sigortaCaption MEMBER m_sigortaCaption NOTIFY formChanged)
    Q_PROPERTY(QString egsozCaption MEMBER m_egsozCaption NOTIFY formChanged)
    Q_PROPERTY(QString kaskoCaption MEMBER m_kaskoCaption NOTIFY formChanged)
    Q_PROPERTY(QString bakimCaption MEMBER m_bakimCaption NOTIFY formChanged)
    Q_PROPERTY(QString modelError MEMBER m_modelError NOTIFY formChanged)
    Q_PROPERTY(QString plakaError MEMBER m_plakaError NOTIFY formChanged)
    Q_PROPERTY(QString aciklamaError MEMBER m_aciklamaError NOTIFY formChanged)
    Q_PROPERTY(QString buttonCaption MEMBER m_buttonCaption NOTIFY formChanged)
    Q_PROPERTY(bool done MEMBER m_done NOTIFY formChanged)
    Q_PROPERTY(bool saving MEMBER m_saving NOTIFY formChanged)
    Q_PROPERTY(QDate lastPicked MEMBER m_lastPicked NOTIFY formChanged)
public:
    const Araclarim& record() const { return m_record; }
    QString title() const { return m_title; }
    QString markaHint() const { return m_markaHint; }
    QStringList markaEntries() const { return m_markaEntries; }
    static QStringList yakitEntries();
    // The present year down to 2003, newest first.
    static QStringList yilEntries(int presentYear);
    QStringList yilEntries() const { return yilEntries(m_today.year()); }

    virtual QString markaShown() const = 0;
    virtual QString yakitShown() const = 0;
    QString yiliShown() const { return m_record.aYili.value_or(tr("Yılı")); }

    QString model() const { return m_record.aModel.value_or(QString()); }
    QString plaka() const { return m_record.aPlaka.value_or(QString()); }
    QString bakimk() const { return m_record.aBakimk.value_or(QString()); }
    QString odeneny() const { return m_record.aOdeneny.value_or(QString()); }
    QString gidenk() const { return m_record.aGidenk.value_or(QString()); }
    QString aciklama() const { return m_record.aNot.value_or(QString()); }
    void setModel(const QString& t) { setField(m_record.aModel, t); }
    void setPlaka(const QString& t) { setField(m_record.aPlaka, t); }
    void setBakimk(const QString& t) { setField(m_record.aBakimk, t); }
    void setOdeneny(const QString& t) { setField(m_record.aOdeneny, t); }
    void setGidenk(const QString& t) { setField(m_record.aGidenk, t); }
    void setAciklama(const QString& t) { setField(m_record.aNot, t); }

    QString buttonCaption() const { return m_buttonCaption; }
    bool done() const { return m_done; }
    bool saving() const { return m_saving; }
    QDate lastPicked() const { return m_lastPicked; }
    QString caption(const QString& code) const;

    // The pickers' choices, by entry index.
    Q_INVOKABLE void chooseMarka(int index);
    Q_INVOKABLE void chooseYakit(int index);
    Q_INVOKABLE void chooseYili(int index);

    // A date tile: the picker opens on the last picked date, weekdays only, from 1 January five
    // years back to 1 January five years ahead; a picked date goes to the tile the code names.
    Q_INVOKABLE void _pickTime(const QString& helpText, const QString& code);
    static QDate firstPickable(const QDate& today) { return QDate(today.year() - 5, 1, 1); }
    static QDate lastPickable(const QDate& today) { return QDate(today.year() + 5, 1, 1); }
    static bool isPickable(const QDate& day) { return day.dayOfWeek() < Qt::Saturday; }
    // Where the picker opens: the last picked date, moved onto a day that may be picked.
    static QDate pickerStart(const QDate& lastPicked, const QDate& today);
    void datePicked(const QString& code, const QDate& day);

    Q_INVOKABLE virtual void save() = 0;

Q_SIGNALS:
    void formChanged();
    // The back end took the record (the dialog closes and hands it to its opener).
    void saved(const QVariant& record);

protected:
    CarDialogState(const Services& services, QString title, QString markaHint, QStringList markaEntries,
        QString buttonCaption, QObject* parent);

    void setField(std::optional<QString>& field, const QString& text);
    // After the write's answer: 1 gives the success caption and a fresh main shell; anything
    // else "Eklenemedi" with the button usable again. A failed request changes no caption.
    void send(QFuture<boost::json::value> request, const QString& doneCaption);

    Services m_services;
    Araclarim m_record;
    QDate m_today;
    QDate m_lastPicked;
    QString m_title;
    QString m_markaHint;
    QStringList m_markaEntries;
    QString m_muayeneCaption;
    QString m_sigortaCaption;
    QString m_egsozCaption;
    QString m_kaskoCaption;
    QString m_bakimCaption;
    QString m_modelError;
    QString m_plakaError;
    QString m_aciklamaError;
    QString m_buttonCaption;
    bool m_done = false;
    bool m_saving = false;

private:
    virtual QString storedMarka(int index) const { return m_markaEntries.value(index); }
};
