// Memory over a working day. The real window, signed in as the demo user against the local back
// end (started as a process, real TLS on loopback), goes through every drawer entry of the main
// shell once a round: each list page fetches (fuel and tenders with a province and a date range
// picked through their state classes, the pickers answered through the modal channel), its list
// is scrolled to the end and back, and the next entry replaces it; the dashboard also opens the
// ads board and comes back. The resident memory (VmRSS) is read after every round, once the
// window is back on the dashboard and the deletions that round asked for have run. Nothing else
// is cleaned up by hand: the QML garbage collector runs only when the engine decides to, unless
// --collect-garbage asks for one after each round (to tell the engine's heap from real growth).
// Usage: bench_soak [--rounds 300] [--renderer default|software] [--collect-garbage]
#include "bench_report.h"

#include "accounts/AuthService.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "components/pickers.h"
#include "fuel/AkaryakitPageState.h"
#include "session/Utils.h"
#include "shell/HomePageState.h"
#include "shell/HomeState.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "tenders/IhalelerPageState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include <sys/prctl.h>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

namespace {

struct Options {
    int rounds = 300;
    bool software = false;
    bool collectGarbage = false;
};

// The judged growth runs from this round (the caches the app fills once are full by then).
constexpr int baselineRound = 20;
constexpr double growthTargetMb = 5;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return 0;
}

QByteArray loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').mid(0, 3).join(' ') : QByteArray("-");
}

int itemCount(QQuickItem* item)
{
    int n = 1;
    for (QQuickItem* child : item->childItems())
        n += itemCount(child);
    return n;
}

// Answers the pickers in place of a person: a province or district by its name, a date range as set.
class Picker : public QObject {
public:
    explicit Picker(Navigator* navigator)
    {
        connect(navigator, &Navigator::modalRequested, this, [this](ModalRequest* r) {
            const QStringList names = r->properties().value(QStringLiteral("names")).toStringList();
            const QString dialog = QFileInfo(r->source().path()).baseName();
            if (dialog == QLatin1String("IlSecimiSayfasi") && names.contains(province))
                r->answer(names.indexOf(province));
            else if (dialog == QLatin1String("IlceSecmeSayfasi") && names.contains(district))
                r->answer(names.indexOf(district));
            else if (range)
                r->answer(QVariant::fromValue(*range));
            else
                r->dismiss();
        });
    }
    QString province;
    QString district;
    std::optional<DateRange> range;
};

std::atomic<int> framesSwapped = 0;

class Soak {
public:
    explicit Soak(ViewHarness& ui)
        : m_ui(ui)
        , m_picker(ui.app.navigator())
    {
        // frameSwapped comes from the render thread: counted there into a counter that outlives the
        // window (a connection made and dropped per frame races with a frame being reported).
        QObject::connect(m_ui.window, &QQuickWindow::frameSwapped, m_ui.window, [] { ++framesSwapped; },
            Qt::DirectConnection);
    }

    bool round()
    {
        return dashboardAndAdsBoard() && tenders() && fuel() && listPage(3, "araclarimListPage", "vehicleList")
            && listPage(4, "ajandamListPage", "ajandaList") && listPage(5, "ilanlarimListPage", "ownAdsList")
            && news() && select(7, "about") && select(0, "homePage");
    }

    QString failure;

private:
    bool fail(const QString& why)
    {
        failure = why;
        return false;
    }

    QQuickItem* body() const
    {
        auto* loader = m_ui.find(QStringLiteral("drawerBody"));
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // The drawer entry's page, the way a tap on its row picks it.
    bool select(int index, const char* page)
    {
        auto* home = m_ui.find(QStringLiteral("home"));
        auto* shell = home ? home->findChild<HomeState*>() : nullptr;
        if (!shell)
            return fail(QStringLiteral("no shell"));
        shell->_onSelectItem(index);
        if (!QTest::qWaitFor([&] { return body() && body()->objectName() == QLatin1String(page); }, 10000)
            || !ViewHelpers::settle(m_ui.window))
            return fail(QStringLiteral("%1 did not show").arg(QLatin1String(page)));
        return frame();
    }

    // Waits for one frame on screen after the change before it.
    bool frame()
    {
        const int before = framesSwapped;
        for (int tries = 0; tries < 5 && framesSwapped == before; ++tries) {
            m_ui.window->update();
            (void)QTest::qWaitFor([&] { return framesSwapped != before; }, 2000);
        }
        return framesSwapped != before || fail(QStringLiteral("no frame"));
    }

    // Scrolls a list (or any Flickable) to its end a screen at a time, a frame each, and back.
    bool scrollThrough(const char* name)
    {
        QQuickItem* list = ViewHelpers::findItem(m_ui.window, QString::fromLatin1(name));
        if (!list)
            return fail(QStringLiteral("no %1").arg(QLatin1String(name)));
        const auto y = [&] { return list->property("contentY").toDouble(); };
        const auto end = [&] {
            return list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                + list->property("bottomMargin").toDouble() - list->height();
        };
        const double top = y();
        const double step = std::max(100.0, list->height() * 0.9);
        // A list that asks for further pages at its end grows while it is scrolled; it still ends.
        for (int steps = 0; y() < end() - 0.5 && steps < 1000; ++steps) {
            list->setProperty("contentY", std::min(y() + step, end()));
            if (!frame())
                return false;
        }
        while (y() > top + 0.5) {
            list->setProperty("contentY", std::max(y() - step, top));
            if (!frame())
                return false;
        }
        return true;
    }

    bool filled(const char* list, int timeoutMs = 20000)
    {
        const bool ok = QTest::qWaitFor(
            [&] {
                QQuickItem* l = ViewHelpers::findItem(m_ui.window, QString::fromLatin1(list));
                return l && l->property("count").toInt() > 0;
            },
            timeoutMs);
        return (ok && ViewHelpers::settle(m_ui.window)) || fail(QStringLiteral("%1 stayed empty").arg(QLatin1String(list)));
    }

    bool dashboardAndAdsBoard()
    {
        auto* dashboard = body() ? body()->findChild<HomePageState*>() : nullptr;
        if (!dashboard)
            return fail(QStringLiteral("no dashboard"));
        dashboard->openIlanlar();
        if (!m_ui.waitForScreen(QStringLiteral("ilanPage"), 10000))
            return fail(QStringLiteral("the ads board did not show"));
        if (!filled("adList") || !scrollThrough("adList"))
            return false;
        m_ui.app.navigator()->back();
        return m_ui.waitForScreen(QStringLiteral("home"), 10000) || fail(QStringLiteral("no way back from the board"));
    }

    // A province (and district) from the pickers, a date range, "Getir", until the rows are in.
    template <typename State>
    bool fetchWithPickers(const QString& province, const QString& district, DateRange range, const char* list)
    {
        auto* state = body() ? body()->findChild<State*>() : nullptr;
        if (!state)
            return fail(QStringLiteral("no state for %1").arg(QLatin1String(list)));
        IlIlceSecimi* secim = state->secim();
        if (!QTest::qWaitFor([&] { return secim->illerHazir(); }, 10000))
            return fail(QStringLiteral("provinces not loaded"));
        m_picker.province = province;
        m_picker.district = district;
        m_picker.range = range;
        secim->_ilSecmeSayfasinaGit();
        if (!QTest::qWaitFor([&] { return secim->ilSecildi() && secim->sonSecim().isFinished(); }))
            return fail(QStringLiteral("no province"));
        if (!district.isEmpty()) {
            secim->_ilceSecmeSayfasinaGit();
            if (!QTest::qWaitFor([&] { return secim->ilceSecildi() && secim->sonSecim().isFinished(); }))
                return fail(QStringLiteral("no district"));
        }
        state->tarihAraligiSec();
        if (!QTest::qWaitFor([&] { return state->query().bit.has_value(); }))
            return fail(QStringLiteral("no date range"));
        state->getir();
        if (!filled(list))
            return false;
        return QTest::qWaitFor([&] { return state->butonYazisi() == QLatin1String("Getir"); })
            || fail(QStringLiteral("%1 still waiting").arg(QLatin1String(list)));
    }

    bool tenders()
    {
        const QDate today = QDate::currentDate();
        return select(1, "ihalelerPage")
            && fetchWithPickers<IhalelerPageState>(
                QStringLiteral("İzmir"), {}, DateRange { today, today.addMonths(1) }, "ihaleList")
            && scrollThrough("ihaleList");
    }

    bool fuel()
    {
        const QDate today = QDate::currentDate();
        return select(2, "akaryakitPage")
            && fetchWithPickers<AkaryakitPageState>(
                QStringLiteral("Ankara"), QStringLiteral("Çankaya"), DateRange { today.addDays(-7), today }, "fiyatList")
            && scrollThrough("fiyatList");
    }

    // Pages that fetch by themselves when they are built.
    bool listPage(int index, const char* page, const char* list)
    {
        return select(index, page) && filled(list) && scrollThrough(list);
    }

    bool news()
    {
        return select(6, "haberAnaPage") && filled("latestList") && scrollThrough("homeTab");
    }

    ViewHarness& m_ui;
    Picker m_picker;
};

} // namespace

int main(int argc, char* argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--renderer" && i + 1 < argc)
            o.software = QByteArray(argv[++i]) == "software";
        else if (a == "--collect-garbage")
            o.collectGarbage = true;
    }
    if (o.software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));

    QProcess server;
    // The back end goes with this process, also when a round crashes it.
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const QUrl base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
    if (base.isEmpty()) {
        std::fprintf(stderr, "the local back end did not start\n");
        return 1;
    }
    Settings settings = Settings::compiledIn();
    settings.apiBaseUrl = base;
    settings.webHost = base;
    settings.extraCaFile = FakeBackend::caFile();

    int status = 0;
    {
        ViewHarness ui(settings);
        auto login = AuthService(ui.app.mobileApi()).login(LoginRequestModel { "demo", "demo1234" });
        try {
            if (!QTest::qWaitFor([&] { return login.isFinished(); }, 20000))
                throw std::runtime_error("no answer");
            Utils::_parent = login.result().user;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the demo user could not sign in: %s\n", e.what());
            return 1;
        }
        if (!ui.show(QStringLiteral("Home")) || !ui.waitForScreen(QStringLiteral("home"), 10000)) {
            std::fprintf(stderr, "the shell did not show\n");
            return 1;
        }

        std::printf("soak: %d rounds, %s renderer, QML garbage collected %s\n", o.rounds,
            o.software ? "software" : "default", o.collectGarbage ? "by hand after each round" : "by the engine only");
        std::printf("load average before: %s\n", loadAverage().constData());
        std::printf("%6s %10s %8s %8s %8s\n", "round", "RSS MB", "items", "objects", "seconds");
        std::fflush(stdout);

        Soak soak(ui);
        std::vector<double> rss;
        QElapsedTimer clock;
        for (int r = 1; r <= o.rounds; ++r) {
            clock.start();
            if (!soak.round()) {
                std::fprintf(stderr, "round %d: %s\n", r, qPrintable(soak.failure));
                ui.screenshot(QStringLiteral("bench-soak-failed"));
                status = 1;
                break;
            }
            // What the event loop does between two of the user's taps: run the pending deletions.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (o.collectGarbage)
                ui.engine.collectGarbage();
            rss.push_back(residentMb());
            std::printf("%6d %10.1f %8d %8lld %8.1f\n", r, rss.back(), itemCount(ui.window->contentItem()),
                static_cast<long long>(ui.window->findChildren<QObject*>().size() + ui.app.findChildren<QObject*>().size()),
                static_cast<double>(clock.elapsed()) / 1000.0);
            std::fflush(stdout);
        }

        if (!rss.empty()) {
            std::printf("load average after: %s\n", loadAverage().constData());
            const int last = static_cast<int>(rss.size());
            if (last > baselineRound) {
                BenchReport::Table table("resident memory over a soak run");
                const double growth = rss.back() - rss[baselineRound - 1];
                table.bound("growth, round " + std::to_string(baselineRound) + " to round " + std::to_string(last),
                    growth, 0, "MB", growthTargetMb);
                // One reading swings by several MB with the engine's garbage collections: the median
                // of twenty rounds around the baseline against that of the last twenty, for information.
                constexpr int window = 20;
                if (last >= baselineRound + window / 2 + window) {
                    const auto at = rss.begin() + (baselineRound - window / 2);
                    const double before = BenchReport::median(std::vector<double>(at, at + window));
                    const double after = BenchReport::median(std::vector<double>(rss.end() - window, rss.end()));
                    table.ratio("median growth, rounds " + std::to_string(baselineRound - window / 2 + 1) + "-"
                            + std::to_string(baselineRound + window / 2) + " to last " + std::to_string(window),
                        after - before, 0, "MB");
                }
                table.print("round 1 " + std::to_string(rss.front()).substr(0, 6) + " MB, round "
                    + std::to_string(baselineRound) + " " + std::to_string(rss[baselineRound - 1]).substr(0, 6)
                    + " MB, round " + std::to_string(last) + " " + std::to_string(rss.back()).substr(0, 6) + " MB");
            } else {
                std::printf("%d rounds: growth not judged (it is judged from round %d on)\n", last, baselineRound);
            }
        }
    }
    server.terminate();
    server.waitForFinished();
    return status;
}
