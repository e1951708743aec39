/*
 * Edit dialog state: setRecord copies a card's record into the shared form and derives the five
 * date captions from it. save drops the kept vehicle list and sends the whole record to
 * aracduzenle without checks.
 */
#include "vehicles/EditCarDialogBoxState.h"

#include "session/Utils.h"
#include "store/LocalStore.h"
#include "vehicles/ChildrenService.h"

namespace {
// A date the card never filled in keeps a caption the user can tap.
QString captionOf(const std::optional<QString>& date, const QString& otherwise)
{
    // An absent or empty date shows its label; any stored text, readable or not, shows as itself.
    return date && !date->isEmpty() ? *date : otherwise;
}
} // namespace

EditCarDialogBoxState::EditCarDialogBoxState(const Services& services, QObject* parent)
    : CarDialogState(
        services, tr("Düzenle"), tr("Araciniz"), markalar(), tr("Düzenle"), parent)
{
    // An empty record, so every tile shows its label until QML sets arac.
    setRecord({});
}

QStringList EditCarDialogBoxState::markalar()
{
    return { "Ford", "BMC", "Citroen", "Diger", "Fiat", "Hyundai", "Iveco", "İsuzu", "MAN", "Mercedes", "Mitsubishi",
        "Neoplan", "Opel", "Otokar", "Otoyol", "Peugeot", "Renault", "Temsa", "Volkswagen", "Dacia", "Honda", "Toyota",
        "Kia" };
}

void EditCarDialogBoxState::setRecord(const Araclarim& record)
{
    m_record = record;
    m_muayeneCaption = captionOf(record.aMuayene, tr("Muayene Bitiş Tarihi"));
    m_sigortaCaption = captionOf(record.aSigorta, tr("Sigorta Bitiş Tarihi"));
    m_egsozCaption = captionOf(record.aEgsoz, tr("Egsoz Bitiş Tarihi"));
    m_kaskoCaption = captionOf(record.aKasko, tr("Kasko Tarihi"));
    m_bakimCaption = captionOf(record.aBakimt, tr("Bakım Tarihi"));
    Q_EMIT formChanged();
}

void EditCarDialogBoxState::setArac(const QVariant& v)
{
    // A value that is not an Araclarim is ignored and leaves the form as it was.
    if (v.canConvert<Araclarim>())
        setRecord(v.value<Araclarim>());
}

void EditCarDialogBoxState::save()
{
    if (m_done || m_saving)
        return;
    // Drops this user's kept aracget list before the write goes out.
    LocalStore::forgetList(m_services.store, Utils::_parent.userId, QStringLiteral("aracget"));
    send(ChildrenService(m_services.api).aracDuzenle(m_record), tr("Duzenlendi"));
}
