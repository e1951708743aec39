/*
 * Keeps the limit value rows as two parallel lists of ObservableText, names and amounts, so one
 * index is one row. Any field change reruns checkForm, which flags failing amounts and updates
 * formValid. Adding or removing a row emits fieldsChanged and then rechecks. submit parses the
 * amounts in row order and passes the outcome to the screen.
 */
#include "calculators/DynamicFieldsBloc.h"

#include "calculators/DynamicFieldsPageState.h"
#include "calculators/decimal_parse.h"
#include "calculators/sinir_deger_calc.h"

#include <QCoreApplication>
#include <QPointer>

DynamicFieldsBloc::DynamicFieldsBloc(QObject* parent)
    : QObject(parent)
{
    // C++ ownership keeps the QML engine from deleting this object once it has been handed to QML.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Both starting rows are added before anything can connect, so no signal goes out and
    // formValid stays false until the first edit.
    append(QStringLiteral("Yaklasık Maliyet"), QStringLiteral("1100"));
    append(QStringLiteral("Firma Teklifi"), QStringLiteral("1000"));
}

namespace {
// A QPointer turns null when the instance is deleted, by reset() or together with the application,
// so the next bloc() builds a fresh one.
QPointer<DynamicFieldsBloc> s_instance;
}

DynamicFieldsBloc* DynamicFieldsBloc::bloc()
{
    if (!s_instance)
        s_instance = new DynamicFieldsBloc(QCoreApplication::instance());
    return s_instance;
}

void DynamicFieldsBloc::reset() { delete s_instance.data(); }

void DynamicFieldsBloc::append(std::optional<QString> name, std::optional<QString> amount)
{
    auto* nameField = new ObservableText(std::move(name), this);
    auto* amountField = new ObservableText(std::move(amount), this);
    connect(nameField, &ObservableText::valueChanged, this, &DynamicFieldsBloc::checkForm);
    connect(amountField, &ObservableText::valueChanged, this, &DynamicFieldsBloc::checkForm);
    m_nameFields << nameField;
    m_amountFields << amountField;
}

void DynamicFieldsBloc::newFields()
{
    append(std::nullopt, std::nullopt);
    Q_EMIT fieldsChanged();
    checkForm();
}

void DynamicFieldsBloc::removeFields(int index)
{
    // Row 0 is the approximate cost: the screen offers no delete for it, and the calculation
    // needs it.
    if (index < 1 || index >= count())
        return;
    // deleteLater defers deletion to the event loop, so anything still using the row's objects in
    // the current call can finish with them.
    m_nameFields.takeAt(index)->deleteLater();
    m_amountFields.takeAt(index)->deleteLater();
    Q_EMIT fieldsChanged();
    checkForm();
}

void DynamicFieldsBloc::checkForm()
{
    bool valid = true;
    // The loop visits every amount rather than stopping at the first failure, so each bad row gets
    // its message; an absent amount blocks the form but gets no message.
    for (ObservableText* amount : std::as_const(m_amountFields)) {
        if (!amount->value()) {
            valid = false;
            continue;
        }
        if (const auto message = SinirDeger::amountMessage(amount->value())) {
            amount->addError(*message);
            valid = false;
        }
    }
    setFormValid(valid);
}

void DynamicFieldsBloc::setFormValid(bool valid)
{
    if (m_formValid == valid)
        return;
    m_formValid = valid;
    Q_EMIT formValidChanged();
}

void DynamicFieldsBloc::submit(DynamicFieldsPageState* screen, double katsayi)
{
    QList<double> amounts;
    for (const ObservableText* amount : std::as_const(m_amountFields))
        amounts << parseDecimal(amount->text()).value_or(0);
    const auto result = SinirDeger::calculate(amounts, katsayi);
    if (screen)
        screen->showResult(
            SinirDeger::dialogTitle(result), SinirDeger::dialogDescription(result), tr("Tamam"), result.adimlar);
}

QList<QObject*> DynamicFieldsBloc::nameFieldObjects() const { return { m_nameFields.cbegin(), m_nameFields.cend() }; }

QList<QObject*> DynamicFieldsBloc::amountFieldObjects() const
{
    return { m_amountFields.cbegin(), m_amountFields.cend() };
}
