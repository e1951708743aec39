/*
 * Serves HTTPS on a loopback port for client tests. Each accepted socket gets its own buffer,
 * which gathers one request head and body, appends the request to requests and passes it to
 * m_handler for an Answer. The answer is sent at once, or held while m_holding is set until
 * release(). reply() can send whole or kept-alive answers, or misbehave in set ways: cut the body
 * short, reset mid-body, drip bytes, close or reset without answering, or never answer. The
 * constructor loads the test certificate and calls answer(200, "[]") before it listens.
 */
#include "support/fake_backend.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#ifdef Q_OS_WIN
#include <winsock2.h>
using NativeSocket = SOCKET;
#else
#include <sys/socket.h>
using NativeSocket = int;
#endif

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // Empty when the file cannot be read, leaving a null certificate or key.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // Any other code still gets a well-formed status line.
        return "Status";
    }
}

// A zero linger time makes closing the socket send a TCP reset instead of an orderly end.
void resetConnection(QSslSocket* socket)
{
    // Linger on with zero seconds.
    const linger now { 1, 0 };
    ::setsockopt(static_cast<NativeSocket>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
        reinterpret_cast<const char*>(&now), sizeof now);
    socket->abort();
}

} // namespace

// Fixed at build time by KALVENA_TEST_CERTS.
QString FakeBackend::certDir() { return QStringLiteral(KALVENA_TEST_CERTS); }
QString FakeBackend::caFile() { return certDir() + QStringLiteral("/ca.pem"); }

QByteArray FakeBackend::Request::header(const QByteArray& name) const
{
    // Names match without regard to case, and the first match wins. An absent header gives an
    // empty value, which hasHeader tells apart from a present but empty one.
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool FakeBackend::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

FakeBackend::FakeBackend()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(certDir() + QStringLiteral("/server.pem"))));
    // The key is read as RSA.
    tls.setPrivateKey(QSslKey(readFile(certDir() + QStringLiteral("/server.key")), QSsl::Rsa));
    m_server.setSslConfiguration(tls);
    answer(200, "[]");
    // Drains every pending connection, since one signal can stand for several.
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (m_server.hasPendingConnections())
            serve(static_cast<QSslSocket*>(m_server.nextPendingConnection()));
    });
    // Port 0 takes any free port; failing to listen aborts the whole run.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeBackend could not listen");
}

FakeBackend::~FakeBackend() = default;

QUrl FakeBackend::baseUrl() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port())); }

Settings FakeBackend::settings() const
{
    // The compiled-in settings, aimed at this server and trusting its test CA.
    Settings s = Settings::compiledIn();
    s.apiBaseUrl = baseUrl();
    s.extraCaFile = caFile();
    return s;
}

void FakeBackend::serve(QSslSocket* socket)
{
    // Shared with the readyRead handler, so the partial request outlives each call.
    auto buffer = std::make_shared<QByteArray>();
    // connectionsClosed counts every closed socket, whoever closed it.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        ++connectionsClosed;
        socket->deleteLater();
        Q_EMIT connectionClosed();
    });
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // Nothing is parsed until the blank line that ends the head has arrived.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        // Missing parts of the request line come out empty.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Lines were split on '\n' only, so a trailing '\r' is cut here.
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            r.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
            if (line.left(colon).compare("content-length", Qt::CaseInsensitive) == 0)
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // With the head ending at 100 and a length of 20, all 124 bytes must be buffered first.
        if (buffer->size() < end + 4 + length)
            return; // body still arriving
        r.body = buffer->mid(end + 4, length);
        // Cleared so the next request on a kept-alive connection starts from empty.
        buffer->clear();
        requests.append(r);

        const Answer a = m_handler(r);
        // While holding, answers queue with their sockets instead of being sent.
        if (m_holding)
            m_held.append({ socket, a });
        else
            reply(socket, a);
    });
}

void FakeBackend::useCertificate(const QString& certFile, const QString& keyFile)
{
    QSslConfiguration tls = m_server.sslConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(certFile)));
    tls.setPrivateKey(QSslKey(readFile(keyFile), QSsl::Rsa));
    m_server.setSslConfiguration(tls);
}

void FakeBackend::release()
{
    m_holding = false;
    // std::exchange empties m_held before the replies go out; entries whose socket tests false are
    // skipped.
    for (const auto& [socket, a] : std::exchange(m_held, {}))
        if (socket)
            reply(socket, a);
}

void FakeBackend::reply(QSslSocket* socket, const Answer& a)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status) + "\r\n";
    if (!a.contentType.isEmpty())
        head += "Content-Type: " + a.contentType + "\r\n";
    for (const auto& [k, v] : a.extraHeaders)
        head += k + ": " + v + "\r\n";
    // The full body size is always announced, so the truncated and dripped deliveries end short of
    // what was promised.
    head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    // Only KeepAlive leaves out Connection: close.
    head += a.delivery == Delivery::KeepAlive ? "\r\n" : "Connection: close\r\n\r\n";
    // A 10-byte body gives 5 bytes; a 1-byte body gives none.
    const QByteArray half = a.body.left(a.body.size() / 2);

    switch (a.delivery) {
    case Delivery::Whole:
        socket->write(head + a.body);
        socket->disconnectFromHost();
        break;
    case Delivery::KeepAlive:
        socket->write(head + a.body);
        break;
    case Delivery::Truncated:
        socket->write(head + half);
        socket->disconnectFromHost();
        break;
    case Delivery::ResetMidBody:
        socket->write(head + half);
        // Give the client time to read what was sent, so the reset comes in the middle of the body.
        QTimer::singleShot(200, socket, [socket] { resetConnection(socket); });
        break;
    case Delivery::Drip:
        socket->write(head);
        dripBody(socket, a.body);
        break;
    case Delivery::ClosedUnanswered:
        socket->disconnectFromHost();
        break;
    case Delivery::ResetUnanswered:
        resetConnection(socket);
        break;
    // The request stays unanswered while the socket stays open.
    case Delivery::Never:
        break;
    }
}

void FakeBackend::dripBody(QSslSocket* socket, const QByteArray& body)
{
    // Never the whole body: the drip ends in a close before the announced length.
    const qsizetype limit = qMin<qsizetype>(drip.bytes, body.size() - 1);
    auto* timer = new QTimer(socket);
    // sent lives in the mutable lambda, counting bytes across ticks.
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, limit, sent = qsizetype(0)]() mutable {
        if (sent >= limit) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        // One byte per tick.
        socket->write(body.mid(sent++, 1));
    });
    // The first byte goes out one interval after the head.
    timer->start(drip.intervalMs);
}
