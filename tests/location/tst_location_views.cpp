#include "app/Navigator.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The province and district pickers in the real window: whole-window lists answering a row,
// by mouse or keyboard.
class TestLocationViews : public QObject {
    Q_OBJECT

    // Waits for the picker to be fully open and focused for keys.
    static QQuickItem* openList(ViewHarness& ui)
    {
        QQuickItem* list = nullptr;
        if (!QTest::qWaitFor([&] {
                list = ViewHelpers::findItem(ui.window, "nameList");
                QObject* popup = ui.find<QObject>("ilSecimiSayfasi");
                popup = popup ? popup : ui.find<QObject>("ilceSecmeSayfasi");
                return list && list->hasActiveFocus() && popup && popup->property("opened").toBool();
            }))
            return nullptr;
        ViewHelpers::settle(ui.window);
        return list;
    }

private Q_SLOTS:
    void provincePickerFillsTheWindow()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Akaryakıt" } }));
        const QStringList names { "Adana", "Adıyaman", "Afyonkarahisar", "Ağrı", "Amasya", "Ankara", "Antalya",
            "Artvin", "Aydın", "Balıkesir", "Bilecik", "İstanbul", "İzmir", "Iğdır" };
        auto answer = ui.app.navigator()->ask<int>("IlSecimiSayfasi", { { "names", names } }, nullptr);
        QQuickItem* list = openList(ui);
        QVERIFY(list);
        const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QCOMPARE(area, QRectF(0, 0, ui.window->width(), ui.window->height()));
        QVERIFY(ui.screenshot("picker-province"));

        // Typing jumps by the request form: "i" finds İstanbul, then "iz" İzmir.
        QTest::keyClick(ui.window, 'i');
        QTest::keyClick(ui.window, 'z');
        QTRY_COMPARE(list->property("currentIndex").toInt(), 12);
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTest::keyClick(ui.window, Qt::Key_Up);
        QTest::keyClick(ui.window, Qt::Key_Return);
        QTRY_VERIFY(answer.isFinished());
        QCOMPARE(answer.result(), std::optional<int>(12));
        QTRY_VERIFY(!ui.find<QObject>("ilSecimiSayfasi"));

        // A click on a row answers it; Esc answers nothing and leaves the screen.
        auto clicked = ui.app.navigator()->ask<int>("IlSecimiSayfasi", { { "names", names } }, nullptr);
        QVERIFY(openList(ui));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "nameRow-3")));
        QTRY_VERIFY(clicked.isFinished());
        QCOMPARE(clicked.result(), std::optional<int>(3));
        QTRY_VERIFY(!ui.find<QObject>("ilSecimiSayfasi"));

        auto escaped = ui.app.navigator()->ask<int>("IlceSecmeSayfasi", { { "names", QStringList() } }, nullptr);
        QVERIFY(openList(ui));
        QVERIFY(ui.screenshot("picker-district-empty"));
        QTest::keyClick(ui.window, Qt::Key_Return); // nothing to pick
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(escaped.isFinished());
        QCOMPARE(escaped.result(), std::nullopt);
        QCOMPARE(ui.depth(), 2);
    }
};

QTEST_MAIN(TestLocationViews)
#include "tst_location_views.moc"
