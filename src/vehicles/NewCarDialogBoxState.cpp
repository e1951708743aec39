/*
 * Add dialog state: the constructor sets the five starting date captions, and storedMarka and
 * markaShown map the İsuzu entry to a stored "isuzu" and back. save checks the three text fields,
 * requires four dates, fills in defaults and sends through aracgonder. Kasko stays optional: while
 * its caption still reads its starting text, the record gets VehicleCard::kaskoPlaceholder.
 */
#include "vehicles/NewCarDialogBoxState.h"

#include "vehicles/vehicle_card.h"

#include "app/MessageBar.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "vehicles/ChildrenService.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {
const QString isuzuShown = QStringLiteral("İsuzu");
// The comprehensive-insurance caption until a date is picked (that date is optional).
const char* const kaskoStart = QT_TRANSLATE_NOOP("NewCarDialogBoxState", "Kasko Bitiş Tarihi");
} // namespace

NewCarDialogBoxState::NewCarDialogBoxState(const Services& services, QObject* parent)
    : CarDialogState(
        services, tr("Araç Ekle"), tr("Marka"), markalar(), tr("Ekle"), parent)
{
    m_muayeneCaption = tr("Muayene Bitiş Tarihi");
    m_sigortaCaption = tr("Sigorta Bitiş Tarihi");
    m_egsozCaption = tr("Egsoz Bitiş Tarihi");
    m_kaskoCaption = tr(kaskoStart);
    m_bakimCaption = tr("Yağ Bakım Tarihi");
}

QStringList NewCarDialogBoxState::markalar()
{
    return { "Ford", "BMC", "Citroen", "Diger", "Fiat", "Hyundai", "Iveco", isuzuShown, "MAN", "Mercedes", "Mitsubishi",
        "Opel", "Otokar", "Peugeot", "Renault", "Temsa", "Volkswagen", "Dacia", "Honda", "Toyota", "Kia" };
}

QString NewCarDialogBoxState::storedMarka(int index) const
{
    const QString shown = m_markaEntries.value(index);
    // Only the İsuzu entry is rewritten, to plain "isuzu"; every other make is stored exactly as
    // listed.
    return shown == isuzuShown ? QStringLiteral("isuzu") : shown;
}

QString NewCarDialogBoxState::markaShown() const
{
    if (!m_record.aMarka)
        return m_markaHint;
    // The reverse of storedMarka, so a stored "isuzu" shows with its dotted capital again, and no
    // make at all shows the hint.
    return *m_record.aMarka == QLatin1String("isuzu") ? isuzuShown : *m_record.aMarka;
}

QString NewCarDialogBoxState::yakitShown() const { return m_record.aYakit.value_or(tr("Yakıt")); }

void NewCarDialogBoxState::save()
{
    if (m_done || m_saving)
        return;
    const auto empty = [](const std::optional<QString>& v) { return !v || v->isEmpty(); };
    // All three messages are set before any return, so every empty field is marked at once; an
    // empty text counts as missing.
    m_modelError = empty(m_record.aModel) ? tr("Model Boş gecilemez") : QString();
    m_plakaError = empty(m_record.aPlaka) ? tr("Plaka Boş gecilemez") : QString();
    m_aciklamaError = empty(m_record.aNot) ? tr("Acıklama Boş gecilemez") : QString();
    Q_EMIT formChanged();
    if (!m_modelError.isEmpty() || !m_plakaError.isEmpty() || !m_aciklamaError.isEmpty())
        return;

    // Only the presence of these four dates is checked, not their text; kasko is not required.
    if (!m_record.aMuayene || !m_record.aSigorta || !m_record.aEgsoz || !m_record.aBakimt) {
        QGuiApplication::inputMethod()->hide();
        m_services.messageBar->show(tr("Kasko haric Tarihler boş gecilemez "));
        return;
    }
    // The caption, not the record, tells whether a kasko date was picked; an unchanged caption
    // gives the record the placeholder date.
    if (m_kaskoCaption == tr(kaskoStart))
        m_record.aKasko = QString::fromLatin1(VehicleCard::kaskoPlaceholder);
    // Only absent figures become "1", and empty ones stay empty. With paid 100 and an untouched
    // km, the card shows 100 / 1 = "100.00 Krş" rather than a dash.
    for (auto* figure : { &m_record.aOdeneny, &m_record.aGidenk, &m_record.aBakimk })
        if (!*figure)
            *figure = QStringLiteral("1");
    // Publishes the filled-in values before the request is sent.
    Q_EMIT formChanged();
    LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("aracget"));
    send(ChildrenService(m_services.api).aracGonder(m_record), tr("Eklendi"));
}
