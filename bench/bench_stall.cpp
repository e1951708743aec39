// The longest stall of the user-interface thread while a list answer is fetched over TLS from
// the fake back end and decoded: a 1 ms precise timer on that thread notes how late each tick
// comes. The floor is the same timer's worst lateness on an idle loop for as long. The back end
// runs on a thread of its own so that its encryption is not counted against the app.
// Usage: bench_stall [--bytes N] [--runs 5]
#include "bench_report.h"
#include "list_answers.h"

#include "app/App.h"
#include "support/fake_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {

// Runs the event loop until `done` (or 60 s) with a 1 ms heartbeat; gives its worst lateness in ms.
template <typename Done> double worstLateness(Done done, double* elapsedMs = nullptr)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last - 1'000'000);
        last = now;
        if (done())
            loop.quit();
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    clock.start();
    heartbeat.start();
    loop.exec();
    if (elapsedMs)
        *elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return static_cast<double>(std::max<qint64>(worst, 0)) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qsizetype bytes = 5 * 1024 * 1024;
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--bytes") == 0)
            bytes = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
    }

    QThread serverThread;
    serverThread.start();
    QObject serverContext;
    serverContext.moveToThread(&serverThread);
    FakeBackend* backend = nullptr;
    QMetaObject::invokeMethod(
        &serverContext, [&] { backend = new FakeBackend; }, Qt::BlockingQueuedConnection);
    Settings settings = backend->settings();
    settings.webHost = backend->baseUrl();
    App app(settings, QString());

    BenchReport::Table table("longest stall of the UI thread while a list answer is fetched over TLS and decoded");
    int failures = 0;
    for (const ListAnswers::Family& family : ListAnswers::families()) {
        const QByteArray body = ListAnswers::answer(family, bytes).body;
        QMetaObject::invokeMethod(
            &serverContext, [&] { backend->answer(200, body); }, Qt::BlockingQueuedConnection);
        double worst = 0;
        double busyMs = 0;
        for (int run = 0; run < runs; ++run) {
            QFuture<qsizetype> fetched = family.fetch(app);
            double ms = 0;
            worst = std::max(worst, worstLateness([&] { return fetched.isFinished(); }, &ms));
            busyMs += ms;
            if (!fetched.isValid() || fetched.isCanceled() || fetched.resultCount() == 0 || fetched.result() == 0) {
                std::fprintf(stderr, "%s: the fetch failed\n", family.name);
                ++failures;
                break;
            }
        }
        QElapsedTimer idle;
        idle.start();
        const double floor = worstLateness([&] { return idle.elapsed() >= busyMs; });
        table.bound(family.name, worst, floor, "ms", 8);
    }
    table.print(std::to_string(bytes / 1024) + " KB answers, worst of " + std::to_string(runs)
        + " fetches; floor: the same timer on an idle loop");

    QMetaObject::invokeMethod(
        &serverContext, [&] { delete backend; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return failures ? 1 : 0;
}
