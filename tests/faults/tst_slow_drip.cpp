#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/network_faults.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "vehicles/vehicle_fixtures.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::findItem;

// The vehicle list while its answer drips in, one byte every 100 ms for 30 s, and then breaks off:
// the user-interface thread keeps running the whole time (a 1 ms heartbeat's worst lateness stays
// far below the drip's pace), the list shows that it waits, and the break ends in the failure card.
class TestSlowDrip : public QObject {
    Q_OBJECT

    // How late a 1 ms heartbeat may run at worst. A user-interface thread that waited on the
    // network would stall for 100 ms per byte, or for the whole 30 s.
    static constexpr qint64 worstAllowedMs = 250;

private Q_SLOTS:
    void uiStaysResponsiveDuringASlowDrip()
    {
        FakeBackend backend;
        backend.drip = { 300, 100 };
        backend.answer({ 200, "application/json; charset=utf-8", VehicleFixtures::list(QDate::currentDate()), {},
            FakeBackend::Delivery::Drip });
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
        ViewHarness ui(backend.settings());
        QVERIFY(ui.window);

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 worst = 0;
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.setInterval(1);
        connect(&heartbeat, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            worst = qMax(worst, now - last - 1);
            last = now;
        });

        QVERIFY(ui.show("AraclarimListPage"));
        QVERIFY(ui.waitForScreen("araclarimListPage"));
        QTRY_COMPARE(backend.requests.size(), 1);
        clock.start();
        heartbeat.start();
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(findItem(ui.window, "listBusy")->isVisible());
        QVERIFY(ui.screenshot("fault-slow-drip-waiting"));

        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "failedCard")->isVisible(), 40000);
        heartbeat.stop();
        const qint64 took = clock.elapsed();
        qInfo("drip took %lld ms; worst heartbeat lateness %lld ms", took, worst);
        QVERIFY2(took >= 29000, "the answer broke off before the drip had run its course");
        QVERIFY2(worst < worstAllowedMs, qPrintable(QString("heartbeat late by %1 ms").arg(worst)));
        QVERIFY(!findItem(ui.window, "listBusy")->isVisible());
        QCOMPARE(ui.messages, QStringList { "Araçlarınız getirilemedi. Bağlantınızı kontrol edip yeniden deneyiniz." });
        QCOMPARE(backend.requests.size(), 1);
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("fault-slow-drip-failed"));
        Utils::clearCurrentUser();
    }
};

QTEST_MAIN(TestSlowDrip)
#include "tst_slow_drip.moc"
