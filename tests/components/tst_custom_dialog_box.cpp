/*
 * Opens the shared CustomDialogBox in a real harness window, as a caller would, and checks its
 * named parts. open() builds the dialog from a one-line QML snippet and waits until it is fully
 * opened. part() finds a named item under the popup's content, and inWindow() turns an item's
 * rectangle into scene coordinates, so items with different parents can be compared. Each test
 * makes its own ViewHarness, checks layout, text and scrolling, and saves a screenshot.
 */
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked module so that the snippet's import Kalvena resolves.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The shared message dialog, opened in the real window as a caller opens it.
class TestCustomDialogBox : public QObject {
    Q_OBJECT

    static QObject* open(ViewHarness& ui, const QString& title, const QString& description, const QString& button)
    {
        QQmlComponent component(&ui.engine);
        component.setData("import Kalvena\nCustomDialogBox {}", QUrl("qrc:/tst_custom_dialog_box/Caller.qml"));
        // The window's content item is passed as the parent at creation, so the popup lays itself
        // out against the window.
        QObject* dialog = component.createWithInitialProperties({ { "title", title }, { "description", description },
            { "buttonText", button }, { "parent", QVariant::fromValue(ui.window->contentItem()) } });
        if (!dialog) {
            qWarning() << component.errors();
            return nullptr;
        }
        // As a QObject child of the window, the dialog is deleted with the harness at the end of
        // each test.
        dialog->setParent(ui.window);
        QMetaObject::invokeMethod(dialog, "open");
        // Gives null if the opened property stays false for the whole wait, so the caller's
        // QVERIFY fails rather than checking a popup that is still animating.
        return QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }) ? dialog : nullptr;
    }
    static QQuickItem* part(QObject* dialog, const char* objectName)
    {
        auto* content = dialog->property("contentItem").value<QQuickItem*>();
        // findChild searches only descendants, so the content item itself is checked first. Any
        // name not found gives null.
        return content->objectName() == objectName ? content : content->findChild<QQuickItem*>(objectName);
    }
    static QRectF inWindow(QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

private Q_SLOTS:
    // The icon font is registered once for all tests; addApplicationFont returns -1 on failure.
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0); }

    void showsTextsUnderThePicture()
    {
        ViewHarness ui;
        QObject* dialog = open(ui, "Acıklama", "Servis saat 07:30'da kapıda olacak.", "Çıkış");
        QVERIFY(dialog);
        QCOMPARE(part(dialog, "customDialogTitle")->property("text").toString(), QStringLiteral("Acıklama"));
        QCOMPARE(part(dialog, "customDialogButton")->property("text").toString(), QStringLiteral("Çıkış"));
        auto* image = part(dialog, "customDialogImage");
        auto* panel = part(dialog, "customDialogPanel");
        QCOMPARE(image->width(), 90.0);
        QCOMPARE(panel->y(), 45.0); // the picture overlaps the panel's upper edge
        // The picture's vertical centre lies on the panel's top edge at y 45, and its horizontal
        // centre matches the panel's in the window.
        QCOMPARE(image->y() + image->height() / 2, panel->y());
        QCOMPARE(inWindow(image).center().x(), inWindow(panel).center().x());
        QTRY_COMPARE(image->findChild<QQuickItem*>()->property("status").toInt(), 1); // Image.Ready
        QVERIFY(ui.screenshot("custom-dialog-box"));

        // Tapping the button must close the dialog.
        QVERIFY(ViewHelpers::click(ui.window, part(dialog, "customDialogButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void longDescriptionScrolls()
    {
        ViewHarness ui;
        QStringList words;
        // 400 words make the description far taller than the window, so the text must scroll.
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("açıklama%1").arg(i);
        QObject* dialog = open(ui, "Acıklama", words.join(' '), "Çıkış");
        QVERIFY(dialog);
        auto* flick = part(dialog, "customDialogFlick");
        QVERIFY(inWindow(flick).bottom() <= ui.window->height()); // fits the window
        // The flickable stays inside the window while its content is taller than itself.
        QVERIFY(flick->property("contentHeight").toReal() > flick->height());
        QVERIFY(ui.screenshot("custom-dialog-long"));

        // Dragging reaches the button at the end.
        const QPoint from = inWindow(flick).center().toPoint();
        QTest::mousePress(ui.window, Qt::LeftButton, {}, from);
        // The pointer moves in 20-pixel steps up to 400, so the Flickable sees a drag and not a
        // jump. After release, contentY must pass 100.
        for (int dy = 20; dy <= 400; dy += 20)
            QTest::mouseMove(ui.window, from - QPoint(0, dy));
        QTest::mouseRelease(ui.window, Qt::LeftButton, {}, from - QPoint(0, 400));
        QTRY_VERIFY(flick->property("contentY").toReal() > 100);
        // Scrolling straight to the end must bring the button fully inside the flickable's visible
        // rectangle.
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QVERIFY(inWindow(flick).contains(inWindow(part(dialog, "customDialogButton"))));
    }

    void emptyDescriptionKeepsTitleAndButton()
    {
        ViewHarness ui;
        // An empty description must still leave a visible title, with the button below it and both
        // inside the panel.
        QObject* dialog = open(ui, "Sınır Değer: 880.00₺", "", "Tamam");
        QVERIFY(dialog);
        const QRectF title = inWindow(part(dialog, "customDialogTitle"));
        const QRectF button = inWindow(part(dialog, "customDialogButton"));
        const QRectF panel = inWindow(part(dialog, "customDialogPanel"));
        QVERIFY(title.height() > 0 && button.height() > 0);
        QVERIFY(button.top() > title.bottom());
        QVERIFY(panel.contains(title) && panel.contains(button));
        QVERIFY(ui.screenshot("custom-dialog-empty"));
    }
};

QTEST_MAIN(TestCustomDialogBox)
#include "tst_custom_dialog_box.moc"
