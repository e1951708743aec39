#pragma once

#include "calculators/ObservableText.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>

class DynamicFieldsPageState;

// The rows of the limit value calculation: row 0 holds the approximate cost, every further row
// one firm's bid. One instance serves the whole process, so the rows outlive the screen.
class DynamicFieldsBloc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the page state's bloc")
    Q_PROPERTY(QList<QObject*> nameFields READ nameFieldObjects NOTIFY fieldsChanged)
    Q_PROPERTY(QList<QObject*> amountFields READ amountFieldObjects NOTIFY fieldsChanged)
    Q_PROPERTY(int count READ count NOTIFY fieldsChanged)
    // Either true or unset (false): unset until the first change after creation.
    Q_PROPERTY(bool formValid READ formValid NOTIFY formValidChanged)
public:
    explicit DynamicFieldsBloc(QObject* parent = nullptr);
    // The process-wide instance, created on first use.
    static DynamicFieldsBloc* bloc();
    // Drops the process-wide instance; the next bloc() starts with fresh rows (tests).
    static void reset();

    Q_INVOKABLE void newFields();
    Q_INVOKABLE void removeFields(int index);
    Q_INVOKABLE void checkForm();
    // Works out the limit value and the winner and shows them on the screen.
    void submit(DynamicFieldsPageState* screen, double katsayi);

    const QList<ObservableText*>& nameFields() const { return m_nameFields; }
    const QList<ObservableText*>& amountFields() const { return m_amountFields; }
    int count() const { return static_cast<int>(m_amountFields.size()); }
    bool formValid() const { return m_formValid; }

Q_SIGNALS:
    void fieldsChanged();
    void formValidChanged();

private:
    void append(std::optional<QString> name, std::optional<QString> amount);
    QList<QObject*> nameFieldObjects() const;
    QList<QObject*> amountFieldObjects() const;
    void setFormValid(bool valid);

    QList<ObservableText*> m_nameFields;
    QList<ObservableText*> m_amountFields;
    bool m_formValid = false;
};
