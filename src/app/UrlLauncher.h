#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

class MessageBar;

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
    // As open(); when the link cannot be opened (not a web link, or no browser could be started),
    // the message bar says so instead of leaving the tap without an answer.
    static bool open(const QUrl& url, MessageBar* bar);

    // A link as the back end writes it. One that starts with a host name and has no scheme
    // ("www.example.com/ihale") is taken as https; anything else stays as written.
    static QUrl fromBackEnd(const QString& link);
};
