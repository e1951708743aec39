#pragma once

#include "vehicles/CarDialogState.h"

// The edit dialog ("Düzenle"): a copy of the card's record, sent whole, without checks.
class EditCarDialogBoxState : public CarDialogState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant arac READ arac WRITE setArac NOTIFY formChanged)
public:
    explicit EditCarDialogBoxState(QObject* parent = nullptr)
        : EditCarDialogBoxState(Services::ofApp(), parent)
    {
    }
    EditCarDialogBoxState(const Services& services, QObject* parent);

    static QStringList markalar();

    // Starts from a copy of the card's record; the captions come from its dates.
    void setRecord(const Araclarim& record);
    QVariant arac() const { return QVariant::fromValue(m_record); }
    void setArac(const QVariant& v);

    // The make and fuel pickers always show their hints; a choice still goes into the record.
    QString markaShown() const override { return m_markaHint; }
    QString yakitShown() const override { return tr("Yakıt"); }

    void save() override;
};
