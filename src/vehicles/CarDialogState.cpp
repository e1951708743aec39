/*
 * Backs the add and edit vehicle dialog. The choose methods and setField write into the working
 * record m_record and emit formChanged, and each date picker writes a padded date text both into
 * the record and into the caption of the button with that code. Every picker opens on the last
 * date picked, moved onto a pickable day within the range. send posts a prepared request, and on a
 * confirmed write it replaces the navigation with the home screen, then emits saved with the
 * record.
 */
#include "vehicles/CarDialogState.h"

#include "app/Navigator.h"
#include "app/Screens.h"
#include "components/pickers.h"
#include "components/text_forms.h"
#include "vehicles/write_answer.h"

CarDialogState::CarDialogState(const Services& services, QString title, QString markaHint, QStringList markaEntries,
    QString buttonCaption, QObject* parent)
    : QObject(parent)
    , m_services(services.ownedBy(this))
    , m_today(QDate::currentDate())
    , m_lastPicked(m_today)
    , m_title(std::move(title))
    , m_markaHint(std::move(markaHint))
    , m_markaEntries(std::move(markaEntries))
    , m_buttonCaption(std::move(buttonCaption))
{
}

QStringList CarDialogState::yakitEntries()
{
    return { QStringLiteral("Mazot"), QStringLiteral("Benzin"), QStringLiteral("LPG") };
}

QStringList CarDialogState::yilEntries(int presentYear)
{
    QStringList years;
    // Years run newest first down to 2003; a present year before 2003 still gives the single entry
    // "2003". For example, 2025 gives 23 entries starting with "2025".
    for (int y = std::max(presentYear, 2003); y >= 2003; --y)
        years << QString::number(y);
    return years;
}

QString CarDialogState::caption(const QString& code) const
{
    // Maps the five date codes to the caption of their button; any other code gives an empty text.
    if (code == QLatin1String("M"))
        return m_muayeneCaption;
    if (code == QLatin1String("S"))
        return m_sigortaCaption;
    if (code == QLatin1String("E"))
        return m_egsozCaption;
    if (code == QLatin1String("K"))
        return m_kaskoCaption;
    if (code == QLatin1String("Y"))
        return m_bakimCaption;
    return {};
}

void CarDialogState::setField(std::optional<QString>& field, const QString& text)
{
    // An equal value emits nothing, but an absent field differs from any text, even an empty one.
    if (field == text)
        return;
    field = text;
    Q_EMIT formChanged();
}

void CarDialogState::chooseMarka(int index)
{
    if (index < 0 || index >= m_markaEntries.size())
        return;
    // The record takes storedMarka(index), not the entry text as shown.
    m_record.aMarka = storedMarka(index);
    Q_EMIT formChanged();
}

void CarDialogState::chooseYakit(int index)
{
    const QStringList entries = yakitEntries();
    if (index < 0 || index >= entries.size())
        return;
    m_record.aYakit = entries.at(index);
    Q_EMIT formChanged();
}

void CarDialogState::chooseYili(int index)
{
    // The index counts into the years newest first, so index 0 is the latest year.
    const QStringList entries = yilEntries();
    if (index < 0 || index >= entries.size())
        return;
    m_record.aYili = entries.at(index);
    Q_EMIT formChanged();
}

QDate CarDialogState::pickerStart(const QDate& lastPicked, const QDate& today)
{
    // The picker cannot open on a day that may not be picked (a weekend, or outside the range).
    QDate day = std::clamp(lastPicked, firstPickable(today), lastPickable(today));
    // An unpickable starting day moves forward to the next pickable one; if that walk reaches the
    // last day and it is not pickable, the second loop steps back to the nearest earlier pickable
    // day.
    while (!isPickable(day) && day < lastPickable(today))
        day = day.addDays(1);
    while (!isPickable(day))
        day = day.addDays(-1);
    return day;
}

void CarDialogState::_pickTime(const QString& helpText, const QString& code)
{
    DatePickerOptions options;
    options.initial = pickerStart(m_lastPicked, m_today);
    options.first = firstPickable(m_today);
    options.last = lastPickable(m_today);
    // This is the same predicate pickerStart uses, so the initial day is one the picker allows.
    options.selectable = &CarDialogState::isPickable;
    options.helpText = helpText;
    options.cancelText = tr("Çıkış");
    options.confirmText = tr("Tarihi Onayla");
    // A cancelled picker, which gives no date, changes nothing.
    m_services.navigator->pickDate(options, this).then(this, [this, code](const std::optional<QDate>& day) {
        if (day)
            datePicked(code, *day);
    });
}

void CarDialogState::datePicked(const QString& code, const QDate& day)
{
    // One text serves both the caption on the button and the record field sent to the back end.
    const QString text = TextForms::datePaddedForm(day);
    if (code == QLatin1String("M")) {
        m_muayeneCaption = text;
        m_record.aMuayene = text;
    } else if (code == QLatin1String("S")) {
        m_sigortaCaption = text;
        m_record.aSigorta = text;
    } else if (code == QLatin1String("E")) {
        m_egsozCaption = text;
        m_record.aEgsoz = text;
    } else if (code == QLatin1String("K")) {
        m_kaskoCaption = text;
        m_record.aKasko = text;
    } else if (code == QLatin1String("Y")) {
        m_bakimCaption = text;
        m_record.aBakimt = text;
    } else {
        // An unknown code returns before m_lastPicked changes, so the next picker still opens on
        // the earlier day.
        return;
    }
    // The next picker of any code opens on this day.
    m_lastPicked = day;
    Q_EMIT formChanged();
}

void CarDialogState::send(QFuture<boost::json::value> request, const QString& doneCaption)
{
    // m_saving stays true until one of the branches below ends.
    m_saving = true;
    Q_EMIT formChanged();
    request
        .then(this,
            [this, doneCaption](const boost::json::value& answer) {
                m_saving = false;
                // When isWriteDone rejects the answer, the dialog stays open with the button
                // saying the record could not be added, and m_done stays false.
                if (!isWriteDone(answer)) {
                    m_buttonCaption = tr("Eklenemedi");
                    Q_EMIT formChanged();
                    return;
                }
                m_buttonCaption = doneCaption;
                m_done = true;
                Q_EMIT formChanged();
                // The fresh shell replaces the whole history; the dialog hands the record over
                // and closes rather than staying behind it.
                m_services.navigator->replaceAll(Screens::Home, Navigator::Fade);
                // saved is emitted after replaceAll and carries m_record as it was written.
                Q_EMIT saved(QVariant::fromValue(m_record));
            })
        .onFailed(this, [this](const std::exception&) {
            m_saving = false;
            Q_EMIT formChanged();
        });
}
