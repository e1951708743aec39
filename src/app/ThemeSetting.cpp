/*
 * Keeps the light or dark choice in the settings as the word "light" or "dark" under ui/theme,
 * through ChoiceSetting, and reads it back once at construction.
 */
#include "app/ThemeSetting.h"
#include "app/choice_setting.h"

#include <QSettings>

namespace {

const QString choiceKey = QStringLiteral("ui/theme");

const QStringList choiceNames { QStringLiteral("light"), QStringLiteral("dark") };

} // namespace

ThemeSetting::ThemeSetting(QObject* parent)
    : QObject(parent)
    , m_choice(stored(QSettings()))
{
}

ThemeSetting::Choice ThemeSetting::stored(const QSettings& settings)
{
    return Choice(ChoiceSetting::read(settings, choiceKey, choiceNames, Light));
}

void ThemeSetting::store(QSettings& settings, Choice choice)
{
    ChoiceSetting::write(settings, choiceKey, choiceNames, choice);
}

void ThemeSetting::setChoice(int choice)
{
    // Values outside the enum from QML, and a repeat of the current choice, are ignored: nothing
    // is written and no change is signalled.
    if (choice < Light || choice > Dark || choice == m_choice)
        return;
    m_choice = Choice(choice);
    QSettings settings;
    store(settings, m_choice);
    Q_EMIT choiceChanged();
}
