// Frames while scrolling a list screen of the real window end to end. Each screen is filled
// from the fake back end (real TLS on loopback) with `rows` rows; the list is then moved by a
// fixed step, one step per frame, from top to bottom, as a fast fling would. A frame's time runs
// from the step to that frame's frameSwapped. The floor is the same scroll over a bare ListView
// of plain text rows in a window of the same size. Software renderer unless --renderer default.
// Usage: bench_scroll [--rows 1000] [--step 150] [--renderer software|default] [--only <name>]
#include "bench_report.h"
#include "list_answers.h"
#include "screen_backend.h"

#include "app/Navigator.h"
#include "components/pickers.h"
#include "fuel/AkaryakitPageState.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "tenders/IhalelerPageState.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

namespace {

struct Options {
    int rows = 1000;
    double step = 150; // px per frame: 9000 px/s at 60 frames a second
    QString only;
};

// Picks a date range and presses "Getir" on a screen whose query needs one.
template <typename State> bool fetchWithDates(QQuickItem* screen, ModalScript& modals)
{
    auto* state = screen->findChild<State*>();
    if (!state)
        return false;
    modals.answers.append(QVariant::fromValue(DateRange { QDate(2026, 12, 1), QDate(2026, 12, 9) }));
    state->tarihAraligiSec();
    if (!QTest::qWaitFor([&] { return state->query().bit.has_value(); }))
        return false;
    state->getir();
    return true;
}

// The list screens, one line each: the family of its rows, the screen with its properties, the
// list that scrolls, and what starts the fetch when building the screen does not.
struct ListScreen {
    const char* family;
    const char* screen;
    QVariantMap properties;
    const char* list;
    std::function<bool(QQuickItem*, ModalScript&)> start;
};
const QList<ListScreen>& listScreens()
{
    static const QList<ListScreen> screens {
        { "fuel prices", "AkaryakitPage", {}, "fiyatList", fetchWithDates<AkaryakitPageState> },
        { "tenders", "IhalelerPage", {}, "ihaleList", fetchWithDates<IhalelerPageState> },
        { "agenda", "AjandamListPage", {}, "ajandaList", {} },
        { "vehicles", "AraclarimListPage", {}, "vehicleList", {} },
        { "ads", "IlanPage", {}, "adList", {} },
        { "ads", "IlanlarimListPage", {}, "ownAdsList", {} },
        { "news posts", "SingleCategory",
            { { "category", QVariantMap { { "name", QStringLiteral("Duyurular") }, { "id", 3 } } } }, "categoryPosts",
            {} },
    };
    return screens;
}

// Notes when the window starts drawing a frame (its update request arrives).
class FrameStart : public QObject {
public:
    FrameStart(QElapsedTimer& clock)
        : m_clock(clock)
    {
    }
    qint64 at = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest && at < 0)
            at = m_clock.nsecsElapsed();
        return false;
    }

private:
    QElapsedTimer& m_clock;
};

// Scrolls `list` from where it is to its end, one step a frame. A frame's time is the step's
// own work (the list makes the rows that come into view) plus the frame from its update request
// to frameSwapped; the wait between the two is the render loop's pacing, not work.
std::vector<double> scroll(QQuickWindow* window, QQuickItem* list, double step)
{
    std::vector<double> frames;
    QElapsedTimer clock;
    qint64 stepWork = 0;
    bool waiting = false;
    bool done = false;
    QObject context;
    FrameStart start(clock);
    window->installEventFilter(&start);
    std::function<void()> next = [&] {
        const double y = list->property("contentY").toDouble();
        const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
            + list->property("bottomMargin").toDouble() - list->height();
        if (y >= end - 0.5) {
            done = true;
            return;
        }
        waiting = true;
        start.at = -1;
        clock.start();
        list->setProperty("contentY", std::min(y + step, end));
        stepWork = clock.nsecsElapsed();
    };
    // frameSwapped may come from the render thread: note the time there, step on this thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &context,
        [&] {
            if (!waiting)
                return;
            waiting = false;
            const qint64 drawn = clock.nsecsElapsed() - (start.at < 0 ? stepWork : start.at);
            frames.push_back(static_cast<double>(stepWork + drawn) / 1e6);
            QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    next();
    // A step that changed nothing on screen gets no frame of its own: ask for one.
    while (!done && !QTest::qWaitFor([&] { return done; }, 2000))
        window->update();
    window->removeEventFilter(&start);
    return frames;
}

struct Figures {
    double worst = 0;
    double p99 = 0;
    double median = 0;
    std::size_t frames = 0;
};
Figures figures(const std::vector<double>& frames)
{
    return { frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()),
        BenchReport::percentile(frames, 0.99), BenchReport::median(frames), frames.size() };
}

// The floor: a bare ListView of plain text rows, as tall as the rows of the screens.
Figures bareList(int rows, double step)
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(412, 915);
    QQmlComponent component(view.engine());
    component.setData(R"(import QtQuick
        ListView { model: )"
            + QByteArray::number(rows)
            + R"(; delegate: Text { width: ListView.view.width; height: 120; text: "Satır " + index } })",
        QUrl());
    auto* list = qobject_cast<QQuickItem*>(component.create());
    if (!list)
        return {};
    view.setContent(QUrl(), &component, list);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !ViewHelpers::settle(&view))
        return {};
    return figures(scroll(&view, list, step));
}

} // namespace

int main(int argc, char* argv[])
{
    Options o;
    bool software = true;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--rows")
            o.rows = std::max(1, std::atoi(argv[++i]));
        else if (a == "--step")
            o.step = std::atof(argv[++i]);
        else if (a == "--renderer")
            software = QByteArray(argv[++i]) == "software";
        else if (a == "--only")
            o.only = QString::fromLocal8Bit(argv[++i]);
    }
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);

    FakeBackend backend;
    Settings settings = backend.settings();
    settings.webHost = backend.baseUrl();
    Utils::_parent = Parent { QStringLiteral("7"), QStringLiteral("Ali"), QStringLiteral("Demir"),
        QStringLiteral("tok-7"), {}, QStringLiteral("ali"), QStringLiteral("5324443322"), {} };

    const Figures floor = bareList(o.rows, o.step);
    BenchReport::Table table("frames while scrolling a list screen end to end");
    int failures = 0;
    for (const ListScreen& s : listScreens()) {
        if (!o.only.isEmpty() && o.only != QLatin1String(s.screen))
            continue;
        const auto family = std::find_if(ListAnswers::families().begin(), ListAnswers::families().end(),
            [&](const ListAnswers::Family& f) { return qstrcmp(f.name, s.family) == 0; });
        ScreenBackend::serve(backend, ListAnswers::rows(*family, o.rows));
        ViewHarness ui(settings);
        ModalScript modals(ui.app.navigator());
        QQuickItem* screen = ui.show(QString::fromLatin1(s.screen), s.properties);
        QQuickItem* list = screen ? ViewHelpers::findItem(ui.window, QString::fromLatin1(s.list)) : nullptr;
        const bool filled = list && (!s.start || s.start(screen, modals))
            && QTest::qWaitFor([&] { return list->property("count").toInt() >= o.rows; }, 30000)
            && ViewHelpers::settle(ui.window);
        if (!filled) {
            std::fprintf(stderr, "%s: the list did not fill\n", s.screen);
            ++failures;
            continue;
        }
        ui.screenshot(QStringLiteral("bench-scroll-") + QLatin1String(s.screen));
        const Figures f = figures(scroll(ui.window, list, o.step));
        const std::string name = std::string(s.screen) + " (" + std::to_string(f.frames) + " frames)";
        // No screen's worst frame above the bare list's (judged on the median of three runs), and
        // 99 frames in 100 within half a 60 Hz frame.
        table.ratio(name + " worst", f.worst, floor.worst, "ms", 1.0);
        table.bound(name + " 99th pct", f.p99, floor.p99, "ms", 8);
    }
    table.print(std::to_string(o.rows) + " rows, " + std::to_string(static_cast<int>(o.step)) + " px a frame, "
        + (software ? "software" : "default") + " renderer; floor: a bare ListView of text rows, worst "
        + std::to_string(floor.worst).substr(0, 5) + " ms over " + std::to_string(floor.frames) + " frames");
    return failures ? 1 : 0;
}
