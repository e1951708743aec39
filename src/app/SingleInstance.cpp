#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

constexpr QByteArrayView raiseRequest = "raise\n";
constexpr QByteArrayView dueBoardRequest = "due-board\n";
constexpr QByteArrayView raisedAnswer = "raised\n";
// A connect to a live local server completes at once; the bounds only guard against a run that hangs.
constexpr int connectMs = 1000;
constexpr int answerMs = 2000;

#ifdef Q_OS_LINUX
constexpr auto serverOptions = QLocalServer::AbstractNamespaceOption;
constexpr auto socketOptions = QLocalSocket::AbstractNamespaceOption;
#else
constexpr auto serverOptions = QLocalServer::UserAccessOption;
constexpr auto socketOptions = QLocalSocket::NoOptions;
#endif

// A name in the abstract namespace has no file and so no permissions: any local user can take it or
// connect to it. Only a process of this same user counts as the running app, or as a second start.
bool sameUserAtOtherEnd([[maybe_unused]] const QLocalSocket& socket)
{
#ifdef Q_OS_LINUX
    ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == geteuid();
#else
    return true; // the socket file itself is limited to this user (UserAccessOption)
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_name(serverName(dataFolder))
{
    m_server.setSocketOptions(serverOptions);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server.nextPendingConnection())
            serve(client);
    });
    // While the app winds down a new start must not hand over to a window that is going away.
    connect(qApp, &QCoreApplication::aboutToQuit, &m_server, &QLocalServer::close);
}

QString SingleInstance::serverName(const QString& dataFolder)
{
    QString path = QDir::cleanPath(QDir(dataFolder).absolutePath());
#ifdef Q_OS_WIN
    path = path.toLower(); // one folder, however its letters are cased
#endif
    return QStringLiteral("kalvena-")
        + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

SingleInstance::Outcome SingleInstance::claim(Request request)
{
#ifndef Q_OS_LINUX
    // Taking over a socket file that nobody answers on is a look, a removal and a listen: two starts
    // at once would each remove the other's fresh file. The lock lets one of them through at a time.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock")));
    lock.tryLock(connectMs + answerMs);
#endif
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (handOver(request))
            return Outcome::HandedOver;
        if (m_server.listen(m_name))
            return Outcome::Claimed;
        if (m_server.serverError() != QAbstractSocket::AddressInUseError)
            break;
#ifndef Q_OS_LINUX
        // Taken, yet nobody answered: what a run that crashed left behind.
        QLocalServer::removeServer(m_name);
#endif
        // On Linux another start took the name between our connect and our listen: ask that one.
    }
    qWarning("kalvena: cannot guard against a second window: %s", qPrintable(m_server.errorString()));
    return Outcome::Unclaimed;
}

bool SingleInstance::handOver(Request request)
{
    QLocalSocket socket;
    socket.setSocketOptions(socketOptions);
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(connectMs))
        return false;
    if (!sameUserAtOtherEnd(socket)) {
        qWarning("kalvena: another user holds this app's instance name; not handing over to it");
        return false;
    }
#ifdef Q_OS_WIN
    // Windows lets only the process the user just started bring a window to the front: pass that on.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    const QByteArrayView line = request == Request::DueBoard ? dueBoardRequest : raiseRequest;
    socket.write(line.data(), line.size());
    socket.waitForBytesWritten(connectMs);
    // The answer says the window came up. A run that is too busy to answer still has the folder,
    // and reads the request once it gets to it.
    socket.waitForReadyRead(answerMs);
    return true;
}

void SingleInstance::serve(QLocalSocket* client)
{
    if (!sameUserAtOtherEnd(*client)) {
        client->abort();
        client->deleteLater();
        return;
    }
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (!client->canReadLine()) {
            if (client->bytesAvailable() > dueBoardRequest.size())
                client->abort(); // not one of ours
            return;
        }
        const QByteArray line = client->readLine();
        if (line == raiseRequest || line == dueBoardRequest) {
            Q_EMIT activationRequested();
            if (line == dueBoardRequest)
                Q_EMIT dueBoardRequested();
            client->write(raisedAnswer.data(), raisedAnswer.size());
        }
        client->disconnectFromServer();
    });
}

void SingleInstance::bringToFront(QWindow* window)
{
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}
