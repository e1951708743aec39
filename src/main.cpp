#include "app/App.h"
#include "app/Language.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "app/Navigator.h"
#include "app/Screens.h"
#include "due/DesktopNotifier.h"
#include "due/check_due.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "store/LocalStore.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

namespace {

// The due board over whatever is shown, for a signed-in user.
void openDueBoard(App& app)
{
    if (Utils::_parent.userId)
        app.navigator()->push(Screens::YaklasanTarihlerPage, Navigator::Standard, { { "standalone", true } });
}

} // namespace

int main(int argc, char* argv[])
{
    // The reminder check runs without a window, also where there is no display: no GUI
    // application object, no one-instance claim (it shares the store through its journal).
    if (CheckDue::requested(argc, argv)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Kalvena"));
        QCoreApplication::setOrganizationName(QStringLiteral("Kalvena"));
        // The reminders it shows speak the app's language.
        Language::install(application, Language::resolve(Language::stored(QSettings()), QLocale::system().uiLanguages()));
        return CheckDue::run();
    }
    // A widgets application: the save dialog is the platform's file dialog, and the charts and the
    // tray icon need one too.
    QApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kalvena"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kalvena"));
    const QStringList arguments = QCoreApplication::arguments();
    // One window per data folder; runs without a window neither claim it nor defer to it.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const bool windowless = arguments.contains(QStringLiteral("--self-test"));
    // Started from a reminder's "Aç": the due board, in the window that runs or in this one.
    const bool dueBoardAsked = arguments.contains(QStringLiteral("--due-board"));
    const auto request = dueBoardAsked ? SingleInstance::Request::DueBoard : SingleInstance::Request::Raise;
    if (!windowless && instance.claim(request) == SingleInstance::Outcome::HandedOver)
        return 0;
    Startup::prepareApplication(application);

    App app(Settings::fromEnvironment(), QStringLiteral("Kalvena"), nullptr, KeyValueStore::Opening::WhenAsked);
    QQmlApplicationEngine engine;
    Startup::prepareEngine(engine);

    if (QCoreApplication::arguments().contains(QStringLiteral("--self-test"))) {
        Startup::registerFonts();
        return Startup::selfTest(engine) ? 0 : 1;
    }

    // The splash screen needs neither the icon font nor the stored user (it reads it after 1 s).
    Startup::afterFirstFrame(engine, [&app, &engine] {
        Startup::registerFonts();
        Startup::setWindowIcon();
        app.sessionStore()->open();
        app.useLocalStore(LocalStore::defaultPath());
        // "Aç" on a reminder: the window comes to the front on the due board.
        QObject::connect(app.notifier(), &DesktopNotifier::opened, &engine, [&engine, &app](const QString&) {
            for (QObject* root : engine.rootObjects())
                if (auto* window = qobject_cast<QWindow*>(root))
                    SingleInstance::bringToFront(window);
            openDueBoard(app);
        });
        // The TLS library loads off this thread, before the first request needs it.
        QThreadPool::globalInstance()->start([tls = app.tls()] { tls->get(); });
    });
    if (QCoreApplication::arguments().contains(QStringLiteral("--report-frames")))
        Startup::reportFrames(engine);
    QObject::connect(&instance, &SingleInstance::dueBoardRequested, &engine, [&app] { openDueBoard(app); });
    if (dueBoardAsked) {
        // This start is the one window: the board goes over the main shell once that is reached
        // (after the splash, or after signing in).
        const QUrl home = Navigator::screenUrl(Screens::Home);
        auto* once = new QObject(&engine);
        QObject::connect(app.navigator(), &Navigator::pushRequested, once, [&app, home, once](const QUrl& page) {
            if (page != home)
                return;
            once->deleteLater();
            QTimer::singleShot(0, app.navigator(), [&app] { openDueBoard(app); });
        });
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &engine, [&engine] {
        for (QObject* root : engine.rootObjects())
            if (auto* window = qobject_cast<QWindow*>(root))
                SingleInstance::bringToFront(window);
        // The two-process test reads this line.
        if (QCoreApplication::arguments().contains(QStringLiteral("--report-frames"))) {
            std::puts("brought to front");
            std::fflush(stdout);
        }
    });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    // The window opens where it was left (or at a desktop size, centred, the first time).
    QSettings settings;
    WindowPlacement placement(&settings);
    app.setPlacement(&placement);
    const WindowPlacement::Placement initial = placement.initial();
    engine.setInitialProperties({ { QStringLiteral("x"), initial.geometry.x() },
        { QStringLiteral("y"), initial.geometry.y() }, { QStringLiteral("width"), initial.geometry.width() },
        { QStringLiteral("height"), initial.geometry.height() },
        { QStringLiteral("visibility"), initial.maximised ? QWindow::Maximized : QWindow::Windowed } });
    engine.load(QUrl(QStringLiteral("qrc:/Kalvena/app/Main.qml")));
    for (QObject* root : engine.rootObjects())
        if (auto* window = qobject_cast<QWindow*>(root))
            placement.follow(window);
    const int status = QGuiApplication::exec();
    app.sessionStore()->waitUntilIdle(5000);
    return status;
}
