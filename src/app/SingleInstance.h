#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;
class QWindow;

// One running app per data folder: two windows would write the same local store. A second start
// tells the running one, over a local socket named after the folder, to come to the front, and
// leaves. On Linux the socket lives in the abstract namespace, so a killed run leaves nothing
// behind; elsewhere a socket file that nobody answers on is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    enum class Outcome {
        Claimed, // this process is the running instance now
        HandedOver, // another one runs and was told to come to the front: leave
        Unclaimed, // no socket could be made (logged): run without the guard
    };
    // What a second start asks of the running one.
    enum class Request {
        Raise, // come to the front
        DueBoard, // come to the front on the due board (a reminder's "Aç")
    };
    // Cheap when nothing runs: a connect to a name nobody listens on fails at once. Of two starts
    // at the same moment one claims the name and the other hands over to it.
    Outcome claim(Request request = Request::Raise);

    // The socket name: the same for every spelling of the same folder, another for another folder.
    static QString serverName(const QString& dataFolder);
    // Up from the task bar (keeping a maximized or full-screen state), in front, with the focus.
    static void bringToFront(QWindow* window);

Q_SIGNALS:
    // Another start of the app asked this one to come to the front.
    void activationRequested();
    // ... on the due board; comes right after activationRequested().
    void dueBoardRequested();

private:
    bool handOver(Request request);
    void serve(QLocalSocket* client);

    QString m_name;
    QLocalServer m_server;
};
