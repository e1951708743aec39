#include "app/Navigator.h"
#include "app/Startup.h"
#include "session/Utils.h"
#include "shell/HomeState.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"
#include "vehicles/vehicle_fixtures.h"

#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::click;
using ViewHelpers::findItem;

// The "Dışa Aktar" buttons of the fuel, tender and vehicle pages in the real window: where they
// stand, that mouse and keyboard reach them, and that a click ends in a saved file and a message.
class TestExportViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    static void answerSaveWith(ViewHarness& ui, const QString& path)
    {
        ui.app.navigator()->setSaveFileChooser(
            [path](const SaveFileQuestion&, std::function<void(std::optional<QString>)> answer) { answer(path); });
    }
    // Takes the range picker's initial range with Enter, then "Getir".
    static bool fetch(ViewHarness& ui)
    {
        if (!click(ui.window, findItem(ui.window, "tarihButton")))
            return false;
        if (!QTest::qWaitFor([&] {
                auto* keys = findItem(ui.window, "calendarKeys");
                return keys && keys->hasActiveFocus();
            }))
            return false;
        QTest::keyClick(ui.window, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !ui.find<QObject>("dateRangePicker"); }))
            return false;
        return click(ui.window, findItem(ui.window, "getirButton"));
    }
    static QString accessibleName(QQuickItem* item)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
        return a ? a->text(QAccessible::Name) : QString();
    }
    // Clicks the button and waits for the message that says where the file went.
    static bool savedBy(ViewHarness& ui, QQuickItem* button, const QString& path)
    {
        answerSaveWith(ui, path);
        const qsizetype before = ui.messages.size();
        if (!click(ui.window, button))
            return false;
        return QTest::qWaitFor([&] { return ui.messages.size() > before; }, 30000)
            && ui.messages.last() == "Kaydedildi: " + QDir::toNativeSeparators(path) && QFile::exists(path);
    }

private Q_SLOTS:
    // The fonts the app registers at start-up.
    void initTestCase() { QVERIFY(Startup::registerFonts() >= 0); }
    void init() { Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" }; }
    void cleanup() { Utils::clearCurrentUser(); }

    // The page's list panels: the button comes with the first rows, after "Getir".
    void listPagesOfferExport_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("firstRow");
        // clang-format off
        QTest::newRow("fuel") << "AkaryakitPage"
            << QByteArray(R"([{"sira":1,"adi":"Motorin","ilce":"Çankaya","kdvsiz":40.95,"kdvli":49.14,"bas":"2026-12-10","bit":"2026-12-16"}])")
            << "fiyatSatiri-0";
        QTest::newRow("tenders") << "IhalelerPage"
            << QByteArray(R"([{"no":"1","name":"Öğrenci Taşıma İşi","bag":"Ankara","tar":"2026-12-20 10:30","aciklama":"-","link":null}])")
            << "ihaleKarti-0";
        // clang-format on
    }
    void listPagesOfferExport()
    {
        QFETCH(QString, screen);
        QFETCH(QByteArray, answer);
        QFETCH(QString, firstRow);
        backend.answer(200, answer);
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show(screen));
        auto* button = findItem(ui.window, "disaAktarButton");
        QVERIFY(button);
        QVERIFY(!button->isVisible()); // nothing to hand out yet
        QVERIFY(fetch(ui));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, firstRow), 10000);
        QTRY_VERIFY(button->isVisible());
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(button->property("text").toString(), QStringLiteral("Dışa Aktar"));
        QVERIFY(button->property("activeFocusOnTab").toBool());
        QVERIFY(accessibleName(button).contains("dışa aktar"));
        QVERIFY(ui.screenshot(screen == "AkaryakitPage" ? "fuel-export-button" : "tenders-export-button"));

        QTemporaryDir folder;
        QVERIFY(savedBy(ui, button, folder.filePath("liste.xlsx")));
    }

    // Beside the floating "Ekle": the spreadsheet and the printable report, by mouse and keyboard.
    void vehiclePageOffersSpreadsheetAndReport()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home") && ui.waitForScreen("home"));
        ui.find("home")->findChild<HomeState*>()->_onSelectItem(3);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(ui.window, "vehicleCard0"), 10000);
        QVERIFY(ViewHelpers::settle(ui.window));

        auto* xlsx = findItem(ui.window, "disaAktarButton");
        auto* pdf = findItem(ui.window, "pdfRaporuButton");
        auto* add = findItem(ui.window, "addButton");
        QVERIFY(xlsx && pdf && add);
        QVERIFY(xlsx->isVisible() && pdf->isVisible());
        const QRectF right = add->mapRectToScene(QRectF(0, 0, add->width(), add->height()));
        const QRectF left = pdf->mapRectToScene(QRectF(0, 0, pdf->width(), pdf->height()));
        QVERIFY(left.right() < right.left()); // clear of "Ekle" in the narrow window
        QCOMPARE(left.bottom(), right.bottom());
        QVERIFY(accessibleName(xlsx).contains("Excel"));
        QVERIFY(accessibleName(pdf).contains("PDF"));
        QVERIFY(ui.screenshot("vehicles-export-buttons"));

        QTemporaryDir folder;
        QVERIFY(savedBy(ui, xlsx, folder.filePath("filo.xlsx")));

        // Tab reaches the report button; Space starts it.
        const QString report = folder.filePath("filo.pdf");
        answerSaveWith(ui, report);
        pdf->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(pdf->hasActiveFocus());
        const qsizetype before = ui.messages.size();
        QTest::keyClick(ui.window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(ui.messages.size() > before, 30000);
        QCOMPARE(ui.messages.last(), "Kaydedildi: " + QDir::toNativeSeparators(report));
        QVERIFY(QFile::exists(report));
        QVERIFY(ui.screenshot("vehicles-export-saved"));
    }
};

QTEST_MAIN(TestExportViews)
#include "tst_export_views.moc"
