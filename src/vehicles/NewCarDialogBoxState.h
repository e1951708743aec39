#pragma once

#include "vehicles/CarDialogState.h"

// The add dialog ("Araç Ekle"): a new record, checked and filled in before it is sent.
class NewCarDialogBoxState : public CarDialogState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NewCarDialogBoxState(QObject* parent = nullptr)
        : NewCarDialogBoxState(Services::ofApp(), parent)
    {
    }
    NewCarDialogBoxState(const Services& services, QObject* parent);

    static QStringList markalar();

    // The record's make and fuel once chosen, the hints before.
    QString markaShown() const override;
    QString yakitShown() const override;

    // Checks the form (all messages at once), then the dates, fills in the untouched values and
    // sends. Does nothing while a save is in flight or after a successful one.
    void save() override;

private:
    QString storedMarka(int index) const override;
};
