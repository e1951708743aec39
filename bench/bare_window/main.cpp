// A bare Qt Quick Controls window, the floor of the start-up and memory benchmarks. It reports
// its frames exactly as the app does with --report-frames.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <utility>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    // The engine reports each root object it creates; a root that is not a QQuickWindow gets no
    // frame reporting.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window)
            return;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
            static bool reported = false;
            // std::exchange sets the flag and returns its old value, so only the first swapped
            // frame prints; every later frameSwapped returns here.
            if (std::exchange(reported, true))
                return;
            // The screen shown is the currentItem of the item named "stack"; without either, an
            // empty name is printed after "shown".
            const auto* stack = window->findChild<QQuickItem*>(QStringLiteral("stack"));
            const auto* top = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
            std::fprintf(stdout, "first frame\nshown %s\n", top ? qPrintable(top->objectName()) : "");
            // Flushed at once so that a process reading stdout through a pipe sees both lines
            // without waiting for buffering.
            std::fflush(stdout);
        });
    });
    // Queued, so the exit request is handled inside exec() rather than before the event loop
    // starts.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/bare_window/Main.qml")));
    return QGuiApplication::exec();
}
