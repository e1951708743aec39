#pragma once

#include <QByteArray>
#include <QHash>
#include <QHttpServer>
#include <QList>
#include <QString>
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

class DevServer {
public:
    explicit DevServer(const QString& seedDir);

    // Listens on 127.0.0.1 with TLS; returns the port (0 on failure).
    quint16 listen(const QByteArray& certPem, const QByteArray& keyPem, quint16 port);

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

private:
    void addAccountEndpoints();
    void addNewsEndpoints();

    // The blog: WordPress-shaped records of the seed, pictures under uploads().
    QString uploads() const;
    boost::json::object postJson(const boost::json::object& post, bool embed) const;
    boost::json::object categoryJson(const boost::json::object& category) const;

    QString m_seedDir;
    QString m_origin = QStringLiteral("https://127.0.0.1/"); // set by listen()
    boost::json::object m_news;
    QHttpServer m_server;
};

// Small JSON helpers for handlers.
namespace dev {
QString text(const boost::json::object& o, const char* key); // empty for missing or not text
bool isText(const boost::json::object& o, const char* key);
boost::json::string str(const QString& s);
boost::json::object message(const char* key, const QString& text);
QString qstr(const boost::json::string& s);
} // namespace dev
