/*
 * Builds the table of network faults, finds one by name, makes the TLS faults' certificates into a
 * temporary folder with an external script, and sets a FakeBackend to answer with a chosen fault.
 * A test makes a Certificates first and checks ok(). It then calls apply for each fault from all()
 * or byName(). apply sets both the certificate served from the next connection on and the answer
 * to every request that follows.
 */
#include "support/network_faults.h"

#include <QFile>
#include <QProcess>

namespace NetworkFaults {

using Delivery = FakeBackend::Delivery;

// Rows that give only a name and a delivery keep Fault's defaults: status 200, a JSON Content-Type
// and no body. apply then pads the operation's good answer for them.
QList<Fault> all()
{
    const QByteArray html = "text/html; charset=utf-8";
    // clang-format off
    return {
        { "truncated body", Delivery::Truncated },
        { "reset mid-body", Delivery::ResetMidBody },
        { "slow drip, then close", Delivery::Drip },
        { "closed unanswered", Delivery::ClosedUnanswered },
        { "reset unanswered", Delivery::ResetUnanswered },
        { "502 HTML page", Delivery::Whole, 502, html, "<html><body><h1>502 Bad Gateway</h1><p>nginx</p></body></html>" },
        { "200 empty body", Delivery::Whole, 200, "application/json; charset=utf-8", QByteArray("") },
        { "200 wrong Content-Type", Delivery::Whole, 200, html, "<!DOCTYPE html><html><title>Giriş</title><body>Ağa bağlanmak için giriş yapın</body></html>" },
        { "certificate for another host", Delivery::Whole, 200, {}, std::nullopt, Certificate::OtherHost },
        { "expired certificate", Delivery::Whole, 200, {}, std::nullopt, Certificate::Expired },
    };
    // clang-format on
}

Fault byName(const QString& name)
{
    // This fault is built here because all() leaves it out.
    if (name == QLatin1String("never answers"))
        return { name, Delivery::Never };
    for (const Fault& f : all())
        if (f.name == name)
            return f;
    // A name that matches no fault ends the test process; no default fault is returned.
    qFatal("No network fault named %s", qPrintable(name));
}

Certificates::Certificates()
{
    QProcess make;
    // The script gets the temporary folder as its only argument and has up to a minute to finish.
    make.start(QStringLiteral(KALVENA_FAULT_CERTS_SCRIPT), { m_dir.path() });
    if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
        // On a crash, a timeout or a non-zero exit m_ok stays false, so ok() reports the failure.
        qWarning("make-fault-certs failed: %s", make.readAllStandardError().constData());
        return;
    }
    QFile ours(file(QStringLiteral("ca.pem")));
    QFile backends(FakeBackend::caFile());
    QFile trust(trustFile());
    // The back end's CA comes first, then the throw-away one, with a newline between them so the
    // two PEM blocks stay apart. m_ok is true only if both files were read and something was
    // written.
    m_ok = ours.open(QIODevice::ReadOnly) && backends.open(QIODevice::ReadOnly) && trust.open(QIODevice::WriteOnly)
        && trust.write(backends.readAll() + '\n' + ours.readAll()) > 0;
}

void apply(FakeBackend& backend, const Fault& fault, const QByteArray& goodBody, const Certificates& certificates)
{
    // Good also sets a certificate, so a back end that served a TLS fault before goes back to its
    // own certificate.
    switch (fault.certificate) {
    case Certificate::Good:
        backend.useCertificate(FakeBackend::certDir() + QStringLiteral("/server.pem"),
            FakeBackend::certDir() + QStringLiteral("/server.key"));
        break;
    case Certificate::OtherHost:
        backend.useCertificate(certificates.file("other-host.pem"), certificates.file("other-host.key"));
        break;
    case Certificate::Expired:
        backend.useCertificate(certificates.file("expired.pem"), certificates.file("expired.key"));
        break;
    }
    FakeBackend::Answer a;
    a.status = fault.status;
    // The certificate rows give {} here, which would mean no Content-Type, so an empty value falls
    // back to JSON.
    a.contentType = fault.contentType.isEmpty() ? QByteArray("application/json; charset=utf-8") : fault.contentType;
    // With no body in the fault, the good body gets 2n+16 blanks after it. A 10-byte body becomes
    // 10 + 36 = 46 bytes, and Truncated's half (23 bytes) still holds all of the good body.
    a.body = fault.body.value_or(goodBody + QByteArray(2 * goodBody.size() + 16, ' '));
    a.delivery = fault.delivery;
    backend.answer(a);
}

} // namespace NetworkFaults
