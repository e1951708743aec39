#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// Opens web pages in the system browser. Only http and https links are opened: links can come
// from the back end, and another scheme could start any program on the machine.
class UrlLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static bool isWebUrl(const QUrl& url);
    // False (and nothing opened) for anything but an http or https URL.
    Q_INVOKABLE static bool open(const QUrl& url);
};
