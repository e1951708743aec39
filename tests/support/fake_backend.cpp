#include "support/fake_backend.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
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
        return "Status";
    }
}

} // namespace

QString FakeBackend::certDir() { return QStringLiteral(KALVENA_TEST_CERTS); }
QString FakeBackend::caFile() { return certDir() + QStringLiteral("/ca.pem"); }

QByteArray FakeBackend::Request::header(const QByteArray& name) const
{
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
    tls.setPrivateKey(QSslKey(readFile(certDir() + QStringLiteral("/server.key")), QSsl::Rsa));
    m_server.setSslConfiguration(tls);
    answer(200, "[]");
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (m_server.hasPendingConnections())
            serve(static_cast<QSslSocket*>(m_server.nextPendingConnection()));
    });
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeBackend could not listen");
}

FakeBackend::~FakeBackend() = default;

QUrl FakeBackend::baseUrl() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port())); }

Settings FakeBackend::settings() const
{
    Settings s = Settings::compiledIn();
    s.apiBaseUrl = baseUrl();
    s.extraCaFile = caFile();
    return s;
}

void FakeBackend::serve(QSslSocket* socket)
{
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            r.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
            if (line.left(colon).compare("content-length", Qt::CaseInsensitive) == 0)
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        if (buffer->size() < end + 4 + length)
            return; // body still arriving
        r.body = buffer->mid(end + 4, length);
        buffer->clear();
        requests.append(r);

        const Answer a = m_handler(r);
        if (m_holding)
            m_held.append({ socket, a });
        else
            reply(socket, a);
    });
}

void FakeBackend::release()
{
    m_holding = false;
    for (const auto& [socket, a] : std::exchange(m_held, {}))
        if (socket)
            reply(socket, a);
}

void FakeBackend::reply(QSslSocket* socket, const Answer& a)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status) + "\r\n";
    if (!a.contentType.isEmpty())
        out += "Content-Type: " + a.contentType + "\r\n";
    for (const auto& [k, v] : a.extraHeaders)
        out += k + ": " + v + "\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
    socket->write(out);
    socket->disconnectFromHost();
}
