#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

// The one navigation stack, as verbs. State classes and views ask; Main.qml carries the
// requests out on its StackView. Screens are named by their QML file under pages/.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Transition {
        Standard, // the platform's page transition
        Fade, // 950 ms linear fade-in, opaque
    };
    Q_ENUM(Transition)

    // No default argument: on Qt 6.4 a default-constructible singleton is constructed by QML
    // instead of being taken from create(), which would give QML a second Navigator.
    explicit Navigator(QObject* parent)
        : QObject(parent)
    {
    }
    static Navigator* create(QQmlEngine*, QJSEngine*);

    // Shows a screen above the current one; the current one stays beneath.
    Q_INVOKABLE void push(const QString& screen, Navigator::Transition transition = Standard,
        const QVariantMap& properties = {});
    // Puts a screen in place of the whole history.
    Q_INVOKABLE void replaceAll(const QString& screen, Navigator::Transition transition = Standard,
        const QVariantMap& properties = {});
    // Puts a screen in place of the top one.
    Q_INVOKABLE void replaceTop(const QString& screen, Navigator::Transition transition = Standard,
        const QVariantMap& properties = {});
    Q_INVOKABLE void back();

    Q_INVOKABLE static QUrl screenUrl(const QString& screen);

Q_SIGNALS:
    void pushRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceAllRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceTopRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void backRequested();
};
