#include "app/ThemeSetting.h"

#include <QSettings>

namespace {

const QString choiceKey = QStringLiteral("ui/theme");

// Words, so that a settings file read by hand says what it holds.
const QStringList choiceNames { QStringLiteral("light"), QStringLiteral("dark") };

} // namespace

ThemeSetting::ThemeSetting(QObject* parent)
    : QObject(parent)
    , m_choice(stored(QSettings()))
{
}

ThemeSetting::Choice ThemeSetting::stored(const QSettings& settings)
{
    const qsizetype index = choiceNames.indexOf(settings.value(choiceKey).toString());
    return index < 0 ? Light : Choice(index);
}

void ThemeSetting::store(QSettings& settings, Choice choice)
{
    settings.setValue(choiceKey, choiceNames.at(choice));
    settings.sync();
}

void ThemeSetting::setChoice(int choice)
{
    if (choice < Light || choice > Dark || choice == m_choice)
        return;
    m_choice = Choice(choice);
    QSettings settings;
    store(settings, m_choice);
    Q_EMIT choiceChanged();
}
