#pragma once

#include "app/Services.h"

#include "app/Navigator.h"
#include "shell/ShellScreens.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <optional>

// The dashboard: the greeting and the buttons that open the feature screens.
class HomePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString welcomeText READ welcomeText CONSTANT)
    Q_PROPERTY(QVariantList tiles READ tileList CONSTANT)
public:
    struct Tile {
        QString image; // asset URL
        QString label;
        std::optional<ShellScreens::Target> opens; // none: the driver app's store page
    };

    // Reads the current user once: the greeting stays as it was when the page was built.
    explicit HomePageState(QObject* parent = nullptr)
        : HomePageState(Services::ofApp(), parent)
    {
    }
    HomePageState(const Services& services, QObject* parent);

    static const QList<Tile>& tiles();
    static QString displayName(const QString& fname, const QString& lname);

    QString name() const { return m_name; }
    QString welcomeText() const { return m_name + tr(" \n HOŞGELDİNİZ!"); }
    QVariantList tileList() const;

    Q_INVOKABLE void openTile(int index);
    Q_INVOKABLE void openIlanlar(); // bottom bar, list icon
    Q_INVOKABLE void openCalculator(); // bottom bar, calculator icon
    Q_INVOKABLE void openIlanGonder(); // floating button

private:
    void open(ShellScreens::Target target, Navigator::Transition transition);

    Services m_services;
    QString m_name;
};
