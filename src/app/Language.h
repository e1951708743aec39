#pragma once

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

class QCoreApplication;
class QSettings;

// The language of the app's texts: the system's (English for an English system, Turkish for any
// other), or one the user chose. The choice is kept in the app's settings and takes effect at the
// next start: texts computed by the screens' states would not follow a change while they run.
class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(bool restartNeeded READ restartNeeded NOTIFY choiceChanged)
public:
    enum Choice { System, Turkish, English };
    Q_ENUM(Choice)

    explicit Language(QObject* parent = nullptr);

    // The stored choice (System when none, or an unknown one, is stored).
    static Choice stored(const QSettings& settings);
    static void store(QSettings& settings, Choice choice);
    // English or Turkish, from the choice and the system's UI languages (as QLocale::system() gives them).
    static QLocale resolve(Choice choice, const QStringList& uiLanguages);
    // Installs the catalogues `locale` needs: for Turkish, Qt's own Turkish texts (the app's texts
    // are written in Turkish); for English, the app's English catalogue and none of Qt's. Returns
    // the files loaded.
    static QStringList install(QCoreApplication& app, const QLocale& locale);

    int choice() const { return m_choice; }
    void setChoice(int choice);
    // The stored choice asks for another language than the one this run shows.
    bool restartNeeded() const;

Q_SIGNALS:
    void choiceChanged();

private:
    Choice m_choice;
};
