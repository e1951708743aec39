// The control port: plain HTTP on 127.0.0.1, for the demo and the tests.
//   POST /control/offline       the API port refuses connections, open ones are dropped
//   POST /control/online        the API port accepts again, on the same port
//   POST /control/tender-date   {"id": "2026/418233", "date": "2027-01-19 10:30", "description": "..."}
//                               moves a tender, and every agenda entry tracking it, to another date
//                               ("yyyy-MM-dd" keeps each one's time of day); the description is optional
// Bodies are JSON and must say so (Content-Type: application/json): a web page cannot send that to
// another origin without asking first, and this port never agrees.
#include "DevServer.h"

#include <QHttpServerRequest>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

Reply failed(int status, const QString& why) { return { status, dev::message("error", why) }; }

Reply changeTenderDate(DevServer& server, const boost::json::object& body)
{
    const QString id = dev::text(body, "id");
    const QString date = dev::text(body, "date");
    if (id.isEmpty() || !dev::isText(body, "date"))
        return failed(400, QStringLiteral("\"id\" and \"date\" are required text"));
    TenderChange change;
    if (const QDateTime when = QDateTime::fromString(date, QStringLiteral("yyyy-MM-dd HH:mm")); when.isValid()) {
        change.day = when.date();
        change.time = when.time();
    } else {
        change.day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    }
    if (!change.day.isValid())
        return failed(400, QStringLiteral("\"date\" is yyyy-MM-dd or yyyy-MM-dd HH:mm"));
    if (dev::isText(body, "description"))
        change.description = dev::text(body, "description");
    const int tenders = server.changeTender(id, change);
    const int entries = server.changeTrackedTender(id, change);
    if (tenders + entries == 0)
        return failed(404, QStringLiteral("no tender or agenda entry has this id"));
    boost::json::object done;
    done["tenders"] = tenders;
    done["agenda"] = entries;
    return { 200, done };
}

} // namespace

quint16 DevServer::listenControl(quint16 port)
{
    const auto route = [this](const char* path, std::function<Reply(const boost::json::object&)> handler) {
        m_control.route(QString::fromLatin1(path), QHttpServerRequest::Method::Post,
            [handler = std::move(handler)](const QHttpServerRequest& request) {
                if (!request.value("Content-Type").startsWith("application/json"))
                    return dev::response(failed(415, QStringLiteral("send Content-Type: application/json")));
                const QByteArray bytes = request.body().trimmed();
                const auto body = bytes.isEmpty() ? std::optional(boost::json::object()) : dev::jsonObject(bytes);
                return dev::response(body ? handler(*body) : failed(400, QStringLiteral("not a JSON object")));
            });
    };
    const auto online = [this](bool wanted) {
        boost::json::object state;
        state["online"] = wanted;
        return setOnline(wanted) ? Reply { 200, state } : failed(500, QStringLiteral("the port is taken"));
    };
    route("/control/offline", [online](const boost::json::object&) { return online(false); });
    route("/control/online", [online](const boost::json::object&) { return online(true); });
    route("/control/tender-date", [this](const boost::json::object& body) { return changeTenderDate(*this, body); });
    return m_control.listen(QHostAddress::LocalHost, port);
}

bool DevServer::setOnline(bool online)
{
    bool ok = true;
    for (QTcpServer* listener : m_server.servers()) {
        if (online) {
            ok = (listener->isListening() || listener->listen(QHostAddress::LocalHost, m_port)) && ok;
            continue;
        }
        listener->close();
        // A kept-alive connection would go on answering: the app must see the server gone.
        for (QTcpSocket* connection : listener->findChildren<QTcpSocket*>())
            connection->abort();
    }
    return ok;
}
