/*
 * Drives the limit value screen. It keeps the chosen work type and its coefficient and relays the
 * bloc's validity as the button text. On calculate it lets the bloc compute and call back
 * showResult, which stores the dialog texts and steps.
 */
#include "calculators/DynamicFieldsPageState.h"

#include "calculators/sinir_deger_calc.h"

DynamicFieldsPageState::DynamicFieldsPageState(QObject* parent, DynamicFieldsBloc* bloc)
    : QObject(parent)
    , m_bloc(bloc ? bloc : DynamicFieldsBloc::bloc())
    , m_katsayi(SinirDeger::initialKatsayi)
{
    // Relaying formValidChanged lets calculateText flip between "Hesapla" and "Veri Gir" whenever
    // validity changes.
    connect(m_bloc, &DynamicFieldsBloc::formValidChanged, this, &DynamicFieldsPageState::calculateTextChanged);
}

void DynamicFieldsPageState::chooseWorkType(int index)
{
    const auto& types = SinirDeger::workTypes();
    // An out-of-range index, including -1, is ignored and keeps the previous type and coefficient.
    if (index < 0 || index >= types.size())
        return;
    m_workTypeIndex = index;
    m_katsayi = types[index].katsayi;
    Q_EMIT katsayiChanged();
}

void DynamicFieldsPageState::calculate()
{
    if (m_bloc->formValid())
        m_bloc->submit(this, m_katsayi);
}

void DynamicFieldsPageState::showResult(
    const QString& title, const QString& description, const QString& buttonText, const QList<HesapAdimi>& adimlar)
{
    // All values are stored before dialogRequested, the notify signal of every dialog property, so
    // listeners read the new ones.
    m_adimlar = adimlar;
    m_dialogTitle = title;
    m_dialogDescription = description;
    m_dialogButtonText = buttonText;
    Q_EMIT dialogRequested();
}

QString DynamicFieldsPageState::rowLabel(int index)
{
    // Row 0 reads "Y", row 3 reads "3:".
    return index == 0 ? QStringLiteral("Y") : QString::number(index) + QLatin1Char(':');
}

QString DynamicFieldsPageState::nameLabel(int index)
{
    return index == 0 ? tr("Yaklasik Maliyet:") : tr("Firma Adı:");
}

QString DynamicFieldsPageState::nameInitialText(int index)
{
    return index == 0 ? tr("Yaklasık Maliyet") : QString::number(index) + tr(". Firma");
}

QString DynamicFieldsPageState::amountLabel(int index)
{
    return index == 0 ? tr("Tutar:") : tr("Tutar");
}

QStringList DynamicFieldsPageState::workTypes()
{
    QStringList out;
    for (const auto& t : SinirDeger::workTypes())
        out << t.text;
    return out;
}

QString DynamicFieldsPageState::workTypeText() const
{
    return m_workTypeIndex < 0 ? SinirDeger::initialWorkTypeText() : SinirDeger::workTypes()[m_workTypeIndex].text;
}

QString DynamicFieldsPageState::calculateText() const
{
    return m_bloc->formValid() ? tr("Hesapla") : tr("Veri Gir");
}
