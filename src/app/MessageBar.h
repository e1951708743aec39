#pragma once

#include <QObject>
#include <QQmlEngine>

// Transient message bars at the bottom of the window. State classes call show(); Main.qml
// shows each text as a snackbar for a few seconds, one after another.
class MessageBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default argument: see Navigator.
    explicit MessageBar(QObject* parent)
        : QObject(parent)
    {
    }
    // QML's MessageBar: the one that the composition root hands over with serveToQml().
    static MessageBar* create(QQmlEngine*, QJSEngine*);
    static void serveToQml(MessageBar* bar);

    Q_INVOKABLE void show(const QString& text) { Q_EMIT shown(text); }

Q_SIGNALS:
    void shown(const QString& text);
};
