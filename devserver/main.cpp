// kalvena-devserver --cert server.pem --key server.key [--port N] [--seed DIR] [--approve-ads-after S]
//                   [--control-port N]
// Prints "listening on https://127.0.0.1:PORT/" once it accepts connections, then, with a control
// port, "control on http://127.0.0.1:PORT/" (see control.cpp).
#include "DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Reads the whole file or ends the process through qFatal, so an unreadable certificate or key
// stops startup before anything listens.
static QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return f.readAll();
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({ "cert", "Server certificate (PEM).", "file" });
    args.addOption({ "key", "Server private key (PEM).", "file" });
    // The default "0" lets the system choose a free port; the port actually bound is the one
    // printed below.
    args.addOption({ "port", "Port on 127.0.0.1; 0 picks a free one.", "port", "0" });
    // The default seed folder comes from the build-time definition KALVENA_DEVSERVER_SEED.
    args.addOption({ "seed", "Folder of seed data.", "dir", QStringLiteral(KALVENA_DEVSERVER_SEED) });
    args.addOption({ "approve-ads-after", "Seconds until a posted ad is approved.", "seconds", "8" });
    args.addOption({ "control-port",
        "Plain-HTTP control port on 127.0.0.1 (offline, online, tender dates); 0 picks one.", "port" });
    args.process(app);
    // showHelp prints the usage and exits with status 2, so the code below always has both files.
    if (!args.isSet("cert") || !args.isSet("key"))
        args.showHelp(2);

    DevServer server(args.value("seed"));
    // toInt yields 0 for text that is not a number.
    server.adApprovalSeconds = args.value("approve-ads-after").toInt();
    // listen returns the bound port, or 0 when it failed.
    const quint16 port
        = server.listen(readAll(args.value("cert")), readAll(args.value("key")), args.value("port").toUShort());
    if (port == 0) {
        std::fprintf(stderr, "kalvena-devserver: cannot listen\n");
        return 1;
    }
    std::printf("listening on https://127.0.0.1:%u/\n", port);
    // The control port exists only when the option is given; without it no control route is
    // reachable.
    if (args.isSet("control-port")) {
        const quint16 control = server.listenControl(args.value("control-port").toUShort());
        if (control == 0) {
            std::fprintf(stderr, "kalvena-devserver: cannot listen on the control port\n");
            return 1;
        }
        std::printf("control on http://127.0.0.1:%u/\n", control);
    }
    // Flushed by hand because stdout is fully buffered when piped, and a reader waiting for these
    // lines would otherwise hang once exec starts.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
