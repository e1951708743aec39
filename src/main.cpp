#include "app/App.h"
#include "app/Startup.h"
#include "session/storage.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QThreadPool>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kalvena"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kalvena"));
    Startup::prepareApplication(application);

    App app(Settings::fromEnvironment(), QStringLiteral("Kalvena"), nullptr, KeyValueStore::Opening::WhenAsked);
    QQmlApplicationEngine engine;
    Startup::prepareEngine(engine);

    if (QCoreApplication::arguments().contains(QStringLiteral("--self-test"))) {
        Startup::registerFonts();
        return Startup::selfTest(engine) ? 0 : 1;
    }

    // The splash screen needs neither the icon font nor the stored user (it reads it after 1 s).
    Startup::afterFirstFrame(engine, [&app] {
        Startup::registerFonts();
        Startup::setWindowIcon();
        app.sessionStore()->open();
        // The TLS library loads off this thread, before the first request needs it.
        QThreadPool::globalInstance()->start([tls = app.tls()] { tls->get(); });
    });
    if (QCoreApplication::arguments().contains(QStringLiteral("--report-frames")))
        Startup::reportFrames(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Kalvena/app/Main.qml")));
    const int status = QGuiApplication::exec();
    app.sessionStore()->waitUntilIdle(5000);
    return status;
}
