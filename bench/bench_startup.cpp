// Start-up and memory of the app against a bare Qt Quick Controls window, each a child process
// on the same display, in alternating runs:
//   start-up:  time from starting the process to its first frame on screen, and the process's
//              peak resident memory (getrusage of the child) up to then;
//   dashboard: resident memory once the dashboard of a signed-in user is shown (the app) or the
//              bare window's first screen is (the floor).
// The app reports its frames with --report-frames. Usage:
//   bench_startup --app <kalvena> --bare <bench_bare_window> [--runs 10] [--skip-dashboard]
// The dashboard figure signs a user in through the OS key store, so it runs only inside a
// throw-away HOME whose path is in KALVENA_BENCH_SCRATCH_HOME (scripts/bench sets it up).
#include "bench_report.h"

#include "app/App.h"
#include "session/Parent.h"
#include "session/storage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Resident memory of a running process in MB (VmRSS), 0 when it cannot be read.
double residentMb(pid_t pid)
{
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

struct Run {
    bool ok = false;
    double ms = 0; // start to the awaited line
    double rssMb = 0; // VmRSS when the line came
    double peakMb = 0; // ru_maxrss of the whole run
    double cpuMs = 0; // user and system time of the whole run: what load on the machine does not change
};

// Starts the program, waits for `line` on its stdout (60 s at most), then ends it.
Run runUntil(const std::vector<std::string>& argv, const std::string& line)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Run r;
    pid_t pid = 0;
    const double started = nowMs();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return r;
    }
    FILE* in = fdopen(out[0], "r");
    char buffer[512];
    alarm(60); // a child that never reports ends the read with EINTR
    while (std::fgets(buffer, sizeof buffer, in)) {
        if (std::string(buffer) == line + "\n") {
            r.ms = nowMs() - started;
            r.rssMb = residentMb(pid);
            r.ok = true;
            break;
        }
    }
    alarm(0);
    kill(pid, SIGKILL);
    std::fclose(in);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return r;
}

// The demo user as a login would have stored it, in the app's own key store.
bool signIn()
{
    const QByteArray scratch = qgetenv("KALVENA_BENCH_SCRATCH_HOME");
    if (scratch.isEmpty() || scratch != qgetenv("HOME")) {
        std::fprintf(stderr, "dashboard: not in a throw-away HOME (run scripts/bench); skipped\n");
        return false;
    }
    KeyValueStore store(QStringLiteral("Kalvena"));
    // The key store answers through the event loop.
    QDeadlineTimer deadline(10000);
    while (!store.isLoaded() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!store.persistent()) {
        std::fprintf(stderr, "dashboard: no usable key store; skipped\n");
        return false;
    }
    const Parent user { QStringLiteral("1"), QStringLiteral("Mehmet"), QStringLiteral("Yıldırım"),
        QStringLiteral("4be1c9d2a7f03e6b8c5d1a2f9e7b0c3d"), {}, QStringLiteral("demo"), QStringLiteral("5324443322"),
        QStringLiteral("demo@kalvena.com.tr") };
    store.write(QStringLiteral("parent"), user.toJsonText());
    return store.waitUntilIdle(10000);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::string app, bare;
    int runs = 10;
    bool dashboard = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--app" && i + 1 < argc)
            app = argv[++i];
        else if (a == "--bare" && i + 1 < argc)
            bare = argv[++i];
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--skip-dashboard")
            dashboard = false;
    }
    if (app.empty() || bare.empty()) {
        std::fprintf(
            stderr, "usage: bench_startup --app <kalvena> --bare <bare window> [--runs N] [--skip-dashboard]\n");
        return 2;
    }
    struct sigaction onAlarm { };
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, nullptr); // no SA_RESTART: a blocked read returns

    // One run of each first: font caches, the shader cache and the page cache warm up.
    runUntil({ bare }, "first frame");
    runUntil({ app, "--report-frames" }, "first frame");

    // Alternating runs of the bare window and the app, each until its line; take() gets each pair
    // where both reported in time.
    int failures = 0;
    const auto alternate = [&](const char* bareLine, const char* appLine, const auto& take) {
        for (int i = 0; i < runs; ++i) {
            const Run b = runUntil({ bare }, bareLine);
            const Run a = runUntil({ app, "--report-frames" }, appLine);
            failures += !a.ok + !b.ok;
            if (a.ok && b.ok)
                take(a, b);
        }
    };

    std::vector<double> appMs, bareMs, appPeak, barePeak, appCpu, bareCpu;
    alternate("first frame", "first frame", [&](const Run& a, const Run& b) {
        appMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        appPeak.push_back(a.peakMb);
        barePeak.push_back(b.peakMb);
        appCpu.push_back(a.cpuMs);
        bareCpu.push_back(b.cpuMs);
    });
    BenchReport::Table startup("start-up: process start to first frame, alternating runs, median");
    startup.ratio("first frame", BenchReport::median(appMs), BenchReport::median(bareMs), "ms", 1.05);
    startup.ratio("CPU time to first frame", BenchReport::median(appCpu), BenchReport::median(bareCpu), "ms");
    startup.ratio("peak memory to first frame", BenchReport::median(appPeak), BenchReport::median(barePeak), "MB");
    startup.print(std::to_string(appMs.size()) + " runs each");

    if (dashboard && signIn()) {
        std::vector<double> appRss, bareRss;
        alternate("shown bare", "shown home", [&](const Run& a, const Run& b) {
            appRss.push_back(a.rssMb);
            bareRss.push_back(b.rssMb);
        });
        BenchReport::Table memory("memory: resident set once the dashboard (signed in) / the bare window is shown");
        memory.ratio("resident memory", BenchReport::median(appRss), BenchReport::median(bareRss), "MB", 1.3);
        memory.print(std::to_string(appRss.size()) + " runs each");
    }
    if (failures)
        std::fprintf(stderr, "%d runs did not report in time\n", failures);
    return failures ? 1 : 0;
}
