/*
 * Reads and writes the user's language choice in QSettings, resolves it to a Turkish or English
 * QLocale, and installs the translators that locale needs. A Language object loads the stored
 * choice when built, setChoice writes each change back, and restartNeeded compares the resolved
 * choice with the locale this run shows. The static stored, store, resolve and install work
 * without an instance.
 */
#include "app/Language.h"
#include "app/choice_setting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const QString choiceKey = QStringLiteral("ui/language");

// Kept in the enum's order (System, Turkish, English), so a name's position and the Choice value
// line up.
const QStringList choiceNames { QStringLiteral("system"), QStringLiteral("tr"), QStringLiteral("en") };

// Takes the first tag whose language part is tr or en. For example, ["de-DE", "en-US"] skips "de"
// and gives English. An empty list, or one with neither language, gives Turkish.
QLocale::Language systemLanguage(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        // Cuts off any region after either separator and lowercases the rest: "en_GB" gives "en"
        // and "TR-tr" gives "tr".
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("tr"))
            return QLocale::Turkish;
        if (language == QLatin1String("en"))
            return QLocale::English;
    }
    return QLocale::Turkish;
}

// The translator is parented to the app, so it lives as long as the app does. A failed load
// deletes it at once, so no empty translator is installed, and `loaded` lists only the files that
// actually loaded.
bool load(QCoreApplication& app, const QString& file, QStringList& loaded)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    loaded << file;
    return true;
}

} // namespace

Language::Language(QObject* parent)
    : QObject(parent)
    , m_choice(stored(QSettings()))
{
}

Language::Choice Language::stored(const QSettings& settings)
{
    return Choice(ChoiceSetting::read(settings, choiceKey, choiceNames, System));
}

void Language::store(QSettings& settings, Choice choice)
{
    ChoiceSetting::write(settings, choiceKey, choiceNames, choice);
}

QLocale Language::resolve(Choice choice, const QStringList& uiLanguages)
{
    switch (choice) {
    case Turkish:
        return QLocale(QLocale::Turkish);
    case English:
        return QLocale(QLocale::English);
    case System:
        break;
    }
    // System falls through to here and follows the system's UI languages.
    return QLocale(systemLanguage(uiLanguages));
}

QStringList Language::install(QCoreApplication& app, const QLocale& locale)
{
    QStringList loaded;
    // A catalogue that fails to load is skipped silently, because load's result is not checked, so
    // the returned list can hold fewer than two files.
    if (locale.language() == QLocale::Turkish) {
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& catalogue : { QStringLiteral("qtbase"), QStringLiteral("qtdeclarative") })
            load(app, dir + QStringLiteral("/") + catalogue + QStringLiteral("_tr.qm"), loaded);
    } else {
        load(app, QStringLiteral(":/i18n/kalvena_en.qm"), loaded);
    }
    return loaded;
}

void Language::setChoice(int choice)
{
    // Ignores ints from QML that are out of range, and ignores the current choice, so repeating a
    // choice neither writes nor emits.
    if (choice < System || choice > English || choice == m_choice)
        return;
    m_choice = Choice(choice);
    QSettings settings;
    store(settings, m_choice);
    Q_EMIT choiceChanged();
}

bool Language::restartNeeded() const
{
    // QLocale() is the process's default locale. For example, if the choice resolves to English
    // while this run shows Turkish, this returns true.
    return resolve(m_choice, QLocale::system().uiLanguages()).language() != QLocale().language();
}
