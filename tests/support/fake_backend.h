#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslServer>
#include <QString>
#include <QUrl>

#include "app/Settings.h"

#include <functional>

// An HTTPS server on 127.0.0.1 (port 0) inside the test process. It records every request as
// it arrived on the wire and answers what the test scripted, then closes the connection. An
// answer may also be delivered with a network fault.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    // How an answer leaves the server. Everything but Whole is a network fault.
    enum class Delivery {
        Whole, // the whole answer, then a clean close
        KeepAlive, // the whole answer; the connection stays open for the next request
        Truncated, // the headers announce the whole body; half of it comes, then a clean close
        ResetMidBody, // the headers and half of the body, then a TCP reset
        Drip, // the headers, then one body byte per drip interval; closes after drip bytes, short of the body
        ClosedUnanswered, // the request is read, then the connection closes with nothing sent
        ResetUnanswered, // the request is read, then a TCP reset with nothing sent
        Never, // the request is read and never answered; the connection stays open
    };
    Q_ENUM(Delivery)
    struct Request {
        QByteArray method;
        QByteArray target; // path as sent
        QList<std::pair<QByteArray, QByteArray>> headers; // as sent, in order
        QByteArray body;
        QByteArray header(const QByteArray& name) const; // first match, case-insensitive
        bool hasHeader(const QByteArray& name) const;
    };
    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json; charset=utf-8"; // empty: no Content-Type
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> extraHeaders;
        Delivery delivery = Delivery::Whole;
    };
    struct Drip {
        int bytes = 5;
        int intervalMs = 100;
    };

    FakeBackend();
    ~FakeBackend() override;

    QUrl baseUrl() const; // https://127.0.0.1:<port>/
    // The app's settings pointed at this server, trusting its CA.
    Settings settings() const;
    quint16 port() const { return m_server.serverPort(); }

    // Every request gets this answer until changed.
    void answer(Answer a)
    {
        m_handler = [a](const Request&) { return a; };
    }
    void answer(int status, const QByteArray& body, const QByteArray& contentType = "application/json; charset=utf-8")
    {
        answer(Answer { status, contentType, body, {} });
    }
    void handle(std::function<Answer(const Request&)> handler) { m_handler = std::move(handler); }

    // While held, requests are recorded but not answered; release() answers them.
    void hold() { m_holding = true; }
    void release();

    // Serves with this certificate and key (PEM files) from the next connection on.
    void useCertificate(const QString& certFile, const QString& keyFile);

    QList<Request> requests;
    Drip drip;
    int connectionsClosed = 0; // connections that ended, whichever side closed them

    // The CA that signed this server's certificate, for Settings::extraCaFile.
    static QString caFile();
    static QString certDir();

Q_SIGNALS:
    void connectionClosed();

private:
    void serve(QSslSocket* socket);
    void reply(QSslSocket* socket, const Answer& a);
    void dripBody(QSslSocket* socket, const QByteArray& body);

    QSslServer m_server;
    std::function<Answer(const Request&)> m_handler;
    bool m_holding = false;
    QList<std::pair<QPointer<QSslSocket>, Answer>> m_held;
};
