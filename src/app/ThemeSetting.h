#pragma once

#include <QObject>
#include <QQmlEngine>

class QSettings;

// Light or dark: the user's choice of colours, kept in the app's settings. Unlike the language it
// takes effect at once: the window's Material theme and the Theme colours bind to `dark`. Read at
// construction, so the first frame is already drawn in the stored theme.
class ThemeSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY choiceChanged)
public:
    enum Choice { Light, Dark };
    Q_ENUM(Choice)

    explicit ThemeSetting(QObject* parent = nullptr);

    // The stored choice (Light when none, or an unknown one, is stored).
    static Choice stored(const QSettings& settings);
    static void store(QSettings& settings, Choice choice);

    int choice() const { return m_choice; }
    void setChoice(int choice);
    bool dark() const { return m_choice == Dark; }

Q_SIGNALS:
    void choiceChanged();

private:
    Choice m_choice;
};
