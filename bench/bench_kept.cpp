// How soon a list screen shows the rows the local store kept for it. The answer is put in a real
// store file the way the app does it: the screen is opened once against the fake back end (real
// TLS on loopback), which answers with `rows` rows, and the app keeps that answer under its own
// key. Then, with the back end reading the list request and never answering it, the screen is
// opened `runs` times: from the push to the first frameSwapped on which the list has every row and
// has made its delegates. Before each of these openings the store is opened afresh (a new SQLite
// connection, its page cache empty; the file itself is in the system's cache). The floor is the
// same screen, in an app without a store, opened as often with the back end answering the same
// rows at once. The back end runs on a thread of its own, so that its encryption is not counted
// against the app. Software renderer unless --renderer default; the render loop runs on the
// interface thread, so a frame's state is the state of the moment it was swapped.
// Usage: bench_kept [--rows 1000] [--runs 10] [--renderer software|default] [--only <screen>]
#include "bench_report.h"
#include "list_answers.h"
#include "screen_backend.h"

#include "app/Navigator.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <ctime>
#include <optional>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

namespace {

// The screens that open with a kept answer, one line each: the family of its rows, the screen,
// the list that shows them.
struct KeptScreen {
    const char* family;
    const char* screen;
    const char* list;
};
const QList<KeptScreen>& keptScreens()
{
    static const QList<KeptScreen> screens {
        { "vehicles", "AraclarimListPage", "vehicleList" },
        { "agenda", "AjandamListPage", "ajandaList" },
        { "ads", "IlanlarimListPage", "ownAdsList" },
    };
    return screens;
}

// The fake back end on a thread of its own; everything that touches it runs there.
class Server {
public:
    Server()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this] { m_backend = new FakeBackend; });
        settings = m_backend->settings();
        settings.webHost = m_backend->baseUrl();
    }
    ~Server()
    {
        run([this] { delete m_backend; });
        m_thread.quit();
        m_thread.wait();
    }
    void serve(const QByteArray& rows, FakeBackend::Delivery lists)
    {
        run([&] { ScreenBackend::serve(*m_backend, rows, lists); });
    }

    Settings settings;

private:
    template <typename Job> void run(Job job)
    {
        QMetaObject::invokeMethod(&m_context, job, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    FakeBackend* m_backend = nullptr;
};

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall time from the push to the frame, and the interface thread's own CPU time over it (this
// render loop draws on that thread too): on a loaded machine the first also counts waiting for a
// core.
struct Opening {
    double ms = 0;
    double cpuMs = 0;
};

// Every row is in the list, it is on screen, and it has made the delegate of the first row.
bool showsRows(QQuickItem* list, int rows)
{
    QQuickItem* first = nullptr;
    return list->isVisible() && list->property("count").toInt() >= rows
        && QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)) && first;
}

// Pushes the screen and times it from the push to the first frame that shows the rows, then goes
// back. Nothing when the rows did not show within 30 s, or the kept banner said otherwise than
// expected (shown over kept rows, hidden over fresh ones).
std::optional<Opening> open(ViewHarness& ui, const KeptScreen& s, int rows, bool kept)
{
    auto* stack = ui.find("stack");
    const int depth = ui.depth();
    QElapsedTimer clock;
    std::optional<Opening> shown;
    double cpuAtPush = 0;
    QPointer<QQuickItem> list;
    QObject context;
    QObject::connect(
        ui.window, &QQuickWindow::frameSwapped, &context,
        [&] {
            if (shown || ui.depth() <= depth)
                return;
            QQuickItem* screen = ui.currentScreen();
            if (!list)
                list = ViewHelpers::findItem(screen, QString::fromLatin1(s.list));
            // The screen fades in as it is pushed: its first frame is not yet seen.
            if (list && screen->opacity() > 0 && showsRows(list, rows))
                shown = Opening { static_cast<double>(clock.nsecsElapsed()) / 1e6, threadCpuMs() - cpuAtPush };
        },
        Qt::DirectConnection);
    cpuAtPush = threadCpuMs();
    clock.start();
    ui.app.navigator()->push(QString::fromLatin1(s.screen));
    (void)QTest::qWaitFor([&] { return shown.has_value(); }, 30000);
    QQuickItem* banner = shown ? ViewHelpers::findItem(ui.currentScreen(), QStringLiteral("keptBanner")) : nullptr;
    const bool asExpected = banner && banner->isVisible() == kept;
    ui.app.navigator()->back();
    const bool closed
        = QTest::qWaitFor([&] { return ui.depth() == depth && !stack->property("busy").toBool(); }, 5000);
    if (!shown || !asExpected || !closed) {
        std::fprintf(stderr, "%s: %s\n", s.screen,
            !shown            ? "the rows did not show"
                : !asExpected ? (kept ? "the rows shown are not the kept ones" : "fresh rows under the kept banner")
                              : "the screen did not close");
        return std::nullopt;
    }
    return shown;
}

// `runs` openings of the screen; with a store file, the first (unmeasured) opening fills the store
// and the back end leaves the list requests of the measured ones unanswered. Empty on a failure.
std::vector<Opening> openings(Server& server, const KeptScreen& s, int rows, int runs, const QString& storeFile)
{
    const auto family = std::find_if(ListAnswers::families().begin(), ListAnswers::families().end(),
        [&](const ListAnswers::Family& f) { return qstrcmp(f.name, s.family) == 0; });
    const QByteArray answer = ListAnswers::rows(*family, rows);
    const bool kept = !storeFile.isEmpty();
    server.serve(answer, FakeBackend::Delivery::Whole);
    ViewHarness ui(server.settings);
    if (kept)
        ui.app.useLocalStore(storeFile);
    // Once unmeasured: the screen's QML is compiled and its pictures are in the cache.
    if (!open(ui, s, rows, false))
        return {};
    if (kept) {
        ui.app.localStore()->settled().waitForFinished();
        server.serve(answer, FakeBackend::Delivery::Never);
    }
    std::vector<Opening> times;
    for (int run = 0; run < runs; ++run) {
        if (kept) {
            ui.app.useLocalStore(storeFile);
            if (!ui.app.localStore()->usable().result()) {
                std::fprintf(stderr, "%s: the store file cannot be used\n", s.screen);
                return {};
            }
        }
        const std::optional<Opening> opened = open(ui, s, rows, kept);
        if (!opened)
            return {};
        times.push_back(*opened);
    }
    return times;
}

} // namespace

int main(int argc, char* argv[])
{
    int rows = 1000;
    int runs = 10;
    bool software = true;
    QString only;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--rows")
            rows = std::max(1, std::atoi(argv[++i]));
        else if (a == "--runs")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--renderer")
            software = QByteArray(argv[++i]) == "software";
        else if (a == "--only")
            only = QString::fromLocal8Bit(argv[++i]);
    }
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);

    Server server;
    // Signed in: the app keeps list answers only for a user.
    Utils::_parent = Parent { QStringLiteral("7"), QStringLiteral("Ali"), QStringLiteral("Demir"),
        QStringLiteral("tok-7"), {}, QStringLiteral("ali"), QStringLiteral("5324443322"), {} };

    BenchReport::Table table("from the push to the first frame showing the rows, opened with a kept answer");
    int failures = 0;
    for (const KeptScreen& s : keptScreens()) {
        if (!only.isEmpty() && only != QLatin1String(s.screen))
            continue;
        QTemporaryDir storeDir;
        const std::vector<Opening> kept
            = openings(server, s, rows, runs, storeDir.filePath(QStringLiteral("store.sqlite")));
        const std::vector<Opening> fresh = kept.empty() ? kept : openings(server, s, rows, runs, QString());
        if (fresh.empty()) {
            ++failures;
            continue;
        }
        const auto of = [](const std::vector<Opening>& v, double Opening::*figure) {
            std::vector<double> ms;
            for (const Opening& o : v)
                ms.push_back(o.*figure);
            return ms;
        };
        const auto wall = [&](const std::vector<Opening>& v) { return of(v, &Opening::ms); };
        const auto cpu = [&](const std::vector<Opening>& v) { return of(v, &Opening::cpuMs); };
        const std::string name = s.screen;
        table.bound(name + " median", BenchReport::median(wall(kept)), BenchReport::median(wall(fresh)), "ms", 50);
        table.ratio(name + " slowest", BenchReport::percentile(wall(kept), 1.0),
            BenchReport::percentile(wall(fresh), 1.0), "ms");
        table.ratio(name + " UI thread CPU, median", BenchReport::median(cpu(kept)), BenchReport::median(cpu(fresh)),
            "ms");
    }
    table.print(std::to_string(rows) + " rows, " + std::to_string(runs) + " openings each, "
        + (software ? "software" : "default")
        + " renderer; floor: the same screen without a store, the back end answering at once");
    return failures ? 1 : 0;
}
