#pragma once

#include <QSettings>
#include <QStringList>

// A setting that holds one of a few choices, kept as a word so that a settings file read by hand
// says what it holds.
namespace ChoiceSetting {

// The index of the stored word among `names`, or `fallback` when none, or an unknown one, is stored.
inline int read(const QSettings& settings, const QString& key, const QStringList& names, int fallback)
{
    const qsizetype index = names.indexOf(settings.value(key).toString());
    return index < 0 ? fallback : int(index);
}

inline void write(QSettings& settings, const QString& key, const QStringList& names, int choice)
{
    settings.setValue(key, names.at(choice));
    settings.sync();
}

} // namespace ChoiceSetting
