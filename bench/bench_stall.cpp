// The longest stall of the user-interface thread while a list answer is fetched over TLS from
// the fake back end and decoded: a 1 ms precise timer on that thread notes how late each tick
// comes, and how much CPU time the thread itself spent between two ticks. The floor is the same
// timer on an idle loop for as long. The back end
// runs on a thread of its own so that its encryption is not counted against the app. Each family is
// then fetched as often again with a user signed in, so that the app also keeps every answer in its
// local store (a file in a temporary folder), and timed until the store has written it.
// Usage: bench_stall [--bytes N] [--runs 5]
#include "bench_report.h"
#include "list_answers.h"

#include "app/App.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Stall {
    double lateMs = 0; // the heartbeat's worst lateness
    double busyMs = 0; // the most this thread itself worked between two ticks
};

// Runs the event loop until `done` (or 60 s) with a 1 ms heartbeat. On a machine shared with
// other work a tick may also come late because the thread was not scheduled: the thread's own
// CPU time between two ticks tells its work from that.
template <typename Done> Stall heartbeat(Done done, double* elapsedMs = nullptr)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    double lastCpu = threadCpuMs();
    Stall worst;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = threadCpuMs();
        worst.lateMs = std::max(worst.lateMs, static_cast<double>(now - last - 1'000'000) / 1e6);
        worst.busyMs = std::max(worst.busyMs, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
        if (done())
            loop.quit();
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    clock.start();
    ticks.start();
    loop.exec();
    if (elapsedMs)
        *elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return worst;
}

// The same fetches with a user signed in: the app keeps each answer in its store, and the timer
// runs until the store has written it. Nothing when a fetch failed or the store does not hold the
// answer afterwards. The blog's pages are not kept.
std::optional<Stall> keepingStall(App& app, const ListAnswers::Family& family, const QByteArray& body, int runs)
{
    const std::optional<QString> before = Utils::_parent.userId;
    Utils::_parent.userId = QStringLiteral("7");
    Stall worst;
    bool fetched = true;
    for (int run = 0; run < runs && fetched; ++run) {
        QFuture<qsizetype> answer = family.fetch(app);
        std::optional<QFuture<void>> written;
        const Stall s = heartbeat([&] {
            if (!answer.isFinished())
                return false;
            if (!written)
                written = app.localStore()->settled();
            return written->isFinished();
        });
        worst = { std::max(worst.lateMs, s.lateMs), std::max(worst.busyMs, s.busyMs) };
        fetched = !answer.isCanceled() && answer.resultCount() > 0 && answer.result() > 0;
    }
    const std::optional<AnswerKey> key = app.mobileApi()->keyOf(QString::fromLatin1(family.endpoint), {});
    const std::optional<StoredAnswer> kept
        = key ? app.localStore()->lastAnswer(*key).result() : std::optional<StoredAnswer>();
    Utils::_parent.userId = before;
    if (!fetched || !kept || kept->body != body) {
        std::fprintf(stderr, "%s: %s\n", family.name, fetched ? "the answer was not kept" : "the fetch failed");
        return std::nullopt;
    }
    return worst;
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
    // The app loads the TLS library after its first frame, off this thread, before any request;
    // so does this run, or the first family would count that once-only load.
    app.tls()->get();
    // Answers are kept only while a user is signed in: none is, but for keepingStall.
    QTemporaryDir storeDir;
    app.useLocalStore(storeDir.filePath(QStringLiteral("store.sqlite")));
    Utils::_parent.userId.reset();

    BenchReport::Table table("longest stall of the UI thread while a list answer is fetched over TLS and decoded");
    int failures = 0;
    for (const ListAnswers::Family& family : ListAnswers::families()) {
        const QByteArray body = ListAnswers::answer(family, bytes).body;
        QMetaObject::invokeMethod(
            &serverContext, [&] { backend->answer(200, body); }, Qt::BlockingQueuedConnection);
        Stall worst;
        double busyMs = 0;
        for (int run = 0; run < runs; ++run) {
            QFuture<qsizetype> fetched = family.fetch(app);
            double ms = 0;
            const Stall s = heartbeat([&] { return fetched.isFinished(); }, &ms);
            worst = { std::max(worst.lateMs, s.lateMs), std::max(worst.busyMs, s.busyMs) };
            busyMs += ms;
            if (fetched.isCanceled() || fetched.resultCount() == 0 || fetched.result() == 0) {
                std::fprintf(stderr, "%s: the fetch failed\n", family.name);
                ++failures;
                break;
            }
        }
        QElapsedTimer idle;
        idle.start();
        const Stall floor = heartbeat([&] { return idle.elapsed() >= busyMs; });
        table.bound(std::string(family.name) + ": tick lateness", worst.lateMs, floor.lateMs, "ms", 4);
        table.bound(std::string(family.name) + ": UI thread's own work", worst.busyMs, floor.busyMs, "ms", 4);
        if (*family.endpoint == '\0')
            continue;
        const std::optional<Stall> keeping = keepingStall(app, family, body, runs);
        if (!keeping) {
            ++failures;
            continue;
        }
        table.bound(std::string(family.name) + ": tick lateness, kept", keeping->lateMs, floor.lateMs, "ms", 4);
        table.bound(std::string(family.name) + ": UI thread's own work, kept", keeping->busyMs, floor.busyMs, "ms", 4);
    }
    table.print(std::to_string(bytes / 1024) + " KB answers, worst of " + std::to_string(runs)
        + " fetches; floor: the same timer on an idle loop");

    QMetaObject::invokeMethod(
        &serverContext, [&] { delete backend; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return failures ? 1 : 0;
}
