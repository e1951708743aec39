#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json.hpp>

#include <functional>
#include <optional>

// One account of the back end. Passwords are kept as salted SHA-256 only.
struct Account {
    QString userId;
    QString fname;
    QString lname;
    QString username;
    QString email;
    QString tel;
    QByteArray salt;
    QByteArray passwordHash; // hex

    bool checkPassword(const QString& password) const;
    static QByteArray hash(const QByteArray& salt, const QString& password);
};

// What a handler answers: a status and a JSON value, sent as UTF-8 JSON.
struct Reply {
    int status = 200;
    boost::json::value body;
};

// A tender moved to another day, at `time` or at the time of day it had; with a new description
// when one is given.
struct TenderChange {
    QDate day;
    std::optional<QTime> time;
    std::optional<QString> description;

    QDateTime applied(const QDateTime& old) const { return { day, time.value_or(old.time()) }; }
};

class DevServer {
public:
    explicit DevServer(const QString& seedDir);

    // Listens on 127.0.0.1 with TLS; returns the port (0 on failure).
    quint16 listen(const QByteArray& certPem, const QByteArray& keyPem, quint16 port);

    // Run-time controls for the demo and the tests (control.cpp), on a plain-HTTP port of their
    // own on 127.0.0.1, so that they answer while the API is offline. Returns the port (0 on failure).
    quint16 listenControl(quint16 port);
    // Offline: the API port refuses connections and the open ones are dropped. Online: the same
    // port accepts again; false when it cannot be had back.
    bool setOnline(bool online);
    // The tender `no` and every agenda entry that tracks it, as the next fetch shows them.
    // Each returns how many of its records changed.
    int changeTender(const QString& no, const TenderChange& change);
    int changeTrackedTender(const QString& no, const TenderChange& change);

    // POST api/mobil/<endpoint> with a JSON object body.
    using Handler = std::function<Reply(const boost::json::object& body)>;
    void endpoint(const QString& name, Handler handler);

    // Shared state of the endpoints.
    QList<Account> accounts;
    QHash<QString, QString> tokens; // token -> user id
    QString newToken(const QString& userId);
    // The account a request acts for, when its id and token belong together.
    const Account* authorised(const QString& userId, const QString& token) const;

    static boost::json::value readSeed(const QString& seedDir, const QString& file);

    // The ads board: every ad as its 27-key record, newest first; owners' contact records by user id;
    // the interest notifications received. Posted ads are approved after adApprovalSeconds.
    QList<boost::json::object> ads;
    QHash<QString, boost::json::object> adOwners;
    QList<boost::json::object> notifications;
    int adApprovalSeconds = 8;

    // Provinces and districts of the app's location data set, in file order.
    struct Province {
        QString name;
        QString plate;
        QStringList districts;
    };
    QList<Province> provinces;
    // Tenders (generated at start) and the agenda entries of every user.
    QList<boost::json::object> tenders;
    QList<boost::json::object> agenda;
    int nextAgendaId = 1;

    // The users' vehicles, each with its "user_id", in the order they were added.
    QList<boost::json::object> vehicles;
    int nextVehicleId = 1;

private:
    void addAccountEndpoints();
    void addFuelEndpoints();
    void addTenderEndpoints();
    void addAgendaEndpoints();
    void addVehicleEndpoints();
    void addNewsEndpoints();

    // The blog: WordPress-shaped records of the seed, pictures under uploads().
    QString uploads() const;
    boost::json::object postJson(const boost::json::object& post, bool embed) const;
    boost::json::object categoryJson(const boost::json::object& category) const;
    void addAdEndpoints();

    QString m_seedDir;
    QString m_origin = QStringLiteral("https://127.0.0.1/"); // set by listen()
    boost::json::object m_news;
    QHttpServer m_server;
    quint16 m_port = 0;
    QHttpServer m_control;
    int m_lastAdId = 0;
};

// Small JSON helpers for handlers.
namespace dev {
QString text(const boost::json::object& o, const char* key); // empty for missing or not text
bool isText(const boost::json::object& o, const char* key);
boost::json::string str(const QString& s);
boost::json::object message(const char* key, const QString& text);
// Compact JSON, with every double in a form that keeps its fraction (7.0, 47.35).
std::string serialize(const boost::json::value& v);
// How the app sends place names: upper case, Ş Ğ Ç İ Ö Ü as S G C I O U.
QString requestForm(const QString& name);
// A query date as the app sends it (2021-3-5); invalid for anything else.
QDate queryDate(const QString& text);
QString qstr(const boost::json::string& s);
// A request body that is a JSON object; nothing for anything else.
std::optional<boost::json::object> jsonObject(const QByteArray& bytes);
QHttpServerResponse response(const Reply& reply);
} // namespace dev
