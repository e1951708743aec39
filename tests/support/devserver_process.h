#pragma once

#include "support/fake_backend.h"

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QUrl>

// Starts the local back end on a free port with the test certificates and returns the base URL
// it prints ("listening on https://127.0.0.1:<port>/"); empty when it did not start.
inline QUrl startDevServer(QProcess& server, const QString& program, const QStringList& extraArguments = {})
{
    const QString certs = FakeBackend::certDir();
    server.start(program,
        QStringList { "--cert", certs + "/server.pem", "--key", certs + "/server.key", "--port", "0" }
            + extraArguments);
    if (!server.waitForStarted() || !QTest::qWaitFor([&] { return server.canReadLine(); }, 10000))
        return {};
    const QString line = QString::fromUtf8(server.readLine()).trimmed();
    if (!line.startsWith(QLatin1String("listening on https://127.0.0.1:")))
        return {};
    return QUrl(line.section(QLatin1Char(' '), 2));
}
