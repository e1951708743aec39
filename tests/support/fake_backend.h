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
// it arrived on the wire and answers what the test scripted, then closes the connection.
class FakeBackend : public QObject {
    Q_OBJECT
public:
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

    QList<Request> requests;

    // The CA that signed this server's certificate, for Settings::extraCaFile.
    static QString caFile();
    static QString certDir();

private:
    void serve(QSslSocket* socket);
    static void reply(QSslSocket* socket, const Answer& a);

    QSslServer m_server;
    std::function<Answer(const Request&)> m_handler;
    bool m_holding = false;
    QList<std::pair<QPointer<QSslSocket>, Answer>> m_held;
};
