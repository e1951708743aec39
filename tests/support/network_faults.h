#pragma once

#include "support/fake_backend.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// The network faults that the request convention and the screens are tested against, one table
// for all of them. A fault is a way of (not) answering, or a certificate the client must refuse.
namespace NetworkFaults {

enum class Certificate { Good, OtherHost, Expired };

struct Fault {
    QString name;
    FakeBackend::Delivery delivery = FakeBackend::Delivery::Whole;
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    std::optional<QByteArray> body; // none: the operation's own good answer
    Certificate certificate = Certificate::Good;

    // Whether the request gets as far as the server (a refused certificate stops it before).
    bool reachesServer() const { return certificate == Certificate::Good; }
};

// Every fault but Never, which leaves the request waiting and is tested on its own.
QList<Fault> all();
Fault byName(const QString& name);

// The certificates of the TLS faults, made by a throw-away CA for this process (openssl).
class Certificates {
public:
    Certificates();
    bool ok() const { return m_ok; }
    // The fake back end's CA and the throw-away one, for Settings::extraCaFile.
    QString trustFile() const { return m_dir.filePath(QStringLiteral("trust.pem")); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Makes the back end answer the next requests with the fault. A good answer is padded with
// blanks, so that a cut-off answer could still parse as the good one: only an answer that is
// known to be incomplete may fail it.
void apply(FakeBackend& backend, const Fault& fault, const QByteArray& goodBody, const Certificates& certificates);

} // namespace NetworkFaults
