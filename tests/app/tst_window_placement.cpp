#include "app/Services.h"
#include "app/WindowPlacement.h"
#include "shell/HomeState.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Placement = WindowPlacement::Placement;
Q_DECLARE_METATYPE(std::optional<Placement>)

// Where the window opens: the rules over saved places and screens, and a real window kept and
// brought back through a settings file.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restoreRules_data()
    {
        QTest::addColumn<std::optional<Placement>>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<Placement>("expected");

        const QRect laptop(0, 0, 1280, 800);
        const QRect right(1280, 0, 1920, 1080); // a second screen to the right of the first
        const QRect small(0, 0, 1024, 600);
        // clang-format off
        QTest::newRow("nothing saved: desktop size, centred") << std::optional<Placement>() << QList { laptop } << Placement { { 40, 0, 1200, 800 }, false };
        QTest::newRow("nothing saved, small screen: fits it") << std::optional<Placement>() << QList { small } << Placement { { 0, 0, 1024, 600 }, false };
        QTest::newRow("saved inside: as it was") << std::optional(Placement { { 100, 50, 900, 600 }, false }) << QList { laptop } << Placement { { 100, 50, 900, 600 }, false };
        QTest::newRow("saved on the second screen") << std::optional(Placement { { 1500, 100, 1000, 700 }, false }) << QList { laptop, right } << Placement { { 1500, 100, 1000, 700 }, false };
        QTest::newRow("second screen gone: centred") << std::optional(Placement { { 1500, 100, 1000, 700 }, false }) << QList { laptop } << Placement { { 140, 50, 1000, 700 }, false };
        QTest::newRow("far off every screen: centred") << std::optional(Placement { { -5000, -3000, 800, 600 }, false }) << QList { laptop, right } << Placement { { 240, 100, 800, 600 }, false };
        QTest::newRow("barely on a screen: centred") << std::optional(Placement { { 1230, 760, 800, 600 }, false }) << QList { laptop } << Placement { { 240, 100, 800, 600 }, false };
        QTest::newRow("partly off: moved inside") << std::optional(Placement { { 900, -40, 800, 600 }, false }) << QList { laptop } << Placement { { 480, 0, 800, 600 }, false };
        QTest::newRow("larger than its screen: shrunk to it") << std::optional(Placement { { 10, 10, 1600, 1000 }, false }) << QList { small } << Placement { { 0, 0, 1024, 600 }, false };
        QTest::newRow("saved maximised: maximised, normal place kept") << std::optional(Placement { { 100, 50, 900, 600 }, true }) << QList { laptop } << Placement { { 100, 50, 900, 600 }, true };
        QTest::newRow("maximised on a screen now gone") << std::optional(Placement { { 1500, 100, 1000, 700 }, true }) << QList { laptop } << Placement { { 140, 50, 1000, 700 }, true };
        // clang-format on
    }

    void restoreRules()
    {
        QFETCH(std::optional<Placement>, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(Placement, expected);
        const Placement got = WindowPlacement::restored(saved, screens);
        QCOMPARE(got.geometry, expected.geometry);
        QCOMPARE(got.maximised, expected.maximised);
    }

    // The drawer entry the user left comes back in the first shell of the next start only; a
    // fresh shell after that (as after a write) shows the dashboard, and is then what is kept.
    void drawerEntryOncePerStart()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("placement.ini"), QSettings::IniFormat);
        {
            WindowPlacement placement(&settings);
            Services services;
            services.placement = &placement;
            HomeState shell(services, nullptr);
            QCOMPARE(shell.selectedDrawerIndex(), 0); // nothing kept yet: the dashboard
            shell._onSelectItem(3);
        }
        WindowPlacement placement(&settings);
        Services services;
        services.placement = &placement;
        HomeState restored(services, nullptr);
        QCOMPARE(restored.selectedDrawerIndex(), 3);
        QCOMPARE(restored.title(), QStringLiteral("Araclarım"));
        HomeState fresh(services, nullptr);
        QCOMPARE(fresh.selectedDrawerIndex(), 0);
        QCOMPARE(WindowPlacement(&settings).takeDrawerEntry(), 0);

        // A kept entry the drawer no longer has: the dashboard.
        settings.setValue("window/drawerEntry", 42);
        WindowPlacement stale(&settings);
        services.placement = &stale;
        QCOMPARE(HomeState(services, nullptr).selectedDrawerIndex(), 0);
    }

    // A real window: moved and resized, then maximised; a new start reads both back.
    void realWindowKeptAndRestored()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("placement.ini");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect normal(available.topLeft() + QPoint(30, 40), QSize(700, 500));
        {
            QSettings settings(file, QSettings::IniFormat);
            WindowPlacement placement(&settings);
            QVERIFY(!placement.saved());
            QCOMPARE(placement.initial().geometry.size(), WindowPlacement::firstSize.boundedTo(available.size()));

            QQuickWindow window;
            window.setGeometry(placement.initial().geometry);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            placement.follow(&window);
            window.setGeometry(normal);
            QTRY_COMPARE(placement.saved().value_or(Placement()).geometry, window.geometry());
            QVERIFY(!placement.saved()->maximised);

            window.showMaximized();
            QTRY_VERIFY(placement.saved().value_or(Placement()).maximised);
            // The geometry it goes back to is the normal one, not the maximised one.
            QCOMPARE(placement.saved()->geometry, normal);
            settings.sync();
        }
        QSettings settings(file, QSettings::IniFormat);
        WindowPlacement next(&settings);
        QCOMPARE(next.initial(), (Placement { normal, true }));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
