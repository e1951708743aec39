#include "app/Navigator.h"
#include "app/ScreenRegistry.h"
#include "shell/HomePageState.h"
#include "shell/HomeState.h"
#include "shell/ShellScreens.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QApplication>
#include <QFileDialog>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QtTest>

// The screen registry and the one channel for modal dialogs.
class TestNavigator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every registered screen and dialog compiles and builds without a QML warning.
    void everyRegisteredScreenLoads()
    {
        ViewHarness ui;
        QVERIFY(ui.window);
        QVERIFY(ScreenRegistry::names().contains("ConfirmDialog"));
        for (const QString& name : ScreenRegistry::names()) {
            const QUrl url = Navigator::screenUrl(name);
            QVERIFY2(!url.isEmpty(), qPrintable(name));
            QList<QQmlError> warnings;
            auto recorder = connect(
                &ui.engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& list) { warnings += list; });
            QQmlComponent component(&ui.engine, url);
            QVERIFY2(component.isReady(), qPrintable(name + ": " + component.errorString()));
            std::unique_ptr<QObject> object(component.beginCreate(ui.engine.rootContext()));
            QVERIFY2(object, qPrintable(name + ": " + component.errorString()));
            // Screens sit in the window; dialogs (popups) over it.
            if (auto* item = qobject_cast<QQuickItem*>(object.get()))
                item->setParentItem(ui.window->contentItem());
            else
                object->setProperty("parent", QVariant::fromValue(ui.window->contentItem()));
            object->setProperty("title", "T");
            component.completeCreate();
            QCoreApplication::processEvents();
            object.reset();
            disconnect(recorder);
            if (!warnings.isEmpty())
                QFAIL(qPrintable(name + ": " + warnings.constFirst().toString()));
        }
    }

    // A screen asked for while another is still fading in waits for it: back again, the screen
    // beneath is whole, not left transparent by a fade cut short.
    void aChangeWaitsForTheOneUnderWay()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Önce" } }));
        ui.app.navigator()->push("PlaceholderPage", Navigator::Fade, { { "title", "Altta" } });
        ui.app.navigator()->push("PlaceholderPage", Navigator::Standard, { { "title", "Üstte" } });
        QTRY_COMPARE_WITH_TIMEOUT(ui.depth(), 4, 5000);
        QTRY_VERIFY(!ui.find("stack")->property("busy").toBool());
        QCOMPARE(ui.currentScreen()->property("title").toString(), QStringLiteral("Üstte"));
        ui.app.navigator()->back();
        QTRY_COMPARE(ui.depth(), 3);
        QTRY_VERIFY(!ui.find("stack")->property("busy").toBool());
        QQuickItem* beneath = ui.currentScreen();
        QCOMPARE(beneath->property("title").toString(), QStringLiteral("Altta"));
        QVERIFY(beneath->isVisible());
        QCOMPARE(beneath->opacity(), 1.0);
    }

    void unknownScreensOpenNothing()
    {
        Navigator nav(nullptr);
        QSignalSpy pushed(&nav, &Navigator::pushRequested);
        QTest::ignoreMessage(QtWarningMsg, "No screen is registered as NoSuchPage");
        nav.push("NoSuchPage");
        QCOMPARE(pushed.size(), 0);
    }

    // The shell's drawer and the dashboard's buttons lead only to registered screens.
    void shellTargetsAreRegistered()
    {
        for (int t = int(ShellScreens::Target::Dashboard); t <= int(ShellScreens::Target::PostAd); ++t) {
            const auto screen = ShellScreens::screenFor(ShellScreens::Target(t));
            QVERIFY2(ScreenRegistry::names().contains(screen.name), qPrintable(screen.name));
        }
    }

    // Answered, dismissed and abandoned requests each complete their future once, through the
    // real dialog host.
    void modalRequestsCompleteOnce()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Soru" } }));
        Navigator* nav = ui.app.navigator();

        auto ask = [&](QObject* owner) { return nav->confirm("Onayla", "Emin misiniz?", "Hayır", "Evet", owner); };
        auto dialog = [&] { return ViewHelpers::findItem(ui.window, "confirmYes"); };

        // Answered with the yes button.
        QFuture<bool> answered = ask(nullptr);
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        ViewHelpers::click(ui.window, dialog());
        QTRY_VERIFY(answered.isFinished());
        QCOMPARE(answered.results(), QList<bool> { true });
        QTRY_VERIFY(!dialog());

        // Dismissed with Esc.
        QFuture<std::optional<QVariant>> dismissed = nav->ask("ConfirmDialog", { { "title", "T" } }, nullptr);
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(dismissed.isFinished());
        QCOMPARE(dismissed.resultCount(), 1);
        QCOMPARE(dismissed.result(), std::nullopt);
        QTRY_VERIFY(!dialog());
        QCOMPARE(ui.depth(), 2); // Esc closed the dialog, not the screen

        // Abandoned: the asking object goes away, and its dialog closes.
        auto* owner = new QObject;
        QFuture<std::optional<QVariant>> abandoned = nav->ask("ConfirmDialog", { { "title", "T" } }, owner);
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        delete owner;
        QVERIFY(abandoned.isFinished());
        QCOMPARE(abandoned.resultCount(), 1);
        QCOMPARE(abandoned.result(), std::nullopt);
        QTRY_VERIFY(!dialog());

        // The host goes on with the next request after one was abandoned.
        QFuture<bool> later = ask(nullptr);
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        // Clicked only once the dialog has finished opening: during its enter transition the
        // click could land on the screen beneath.
        QTRY_VERIFY(
            ui.find<QObject>("confirmDialog") && ui.find<QObject>("confirmDialog")->property("opened").toBool());
        ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "confirmNo"));
        QTRY_VERIFY(later.isFinished());
        QCOMPARE(later.results(), QList<bool> { false });
    }

    // The save dialog is the platform's: a chosen name comes back as a path, cancelling and an
    // asker that went away meanwhile give no result.
    void saveFileAnswersOnce()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Soru" } }));
        Navigator* nav = ui.app.navigator();
        QTemporaryDir folder;
        const SaveFileQuestion question { "Dışa Aktar", "araclarim.xlsx", "Excel çalışma kitabı (*.xlsx)" };
        auto openDialog = [] {
            QFileDialog* found = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                    found = dialog;
            return found;
        };

        QFuture<std::optional<QString>> chosen = nav->askSaveFile(question, nullptr);
        QTRY_VERIFY(openDialog());
        QCOMPARE(openDialog()->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(openDialog()->windowTitle(), question.title);
        openDialog()->setOption(QFileDialog::DontConfirmOverwrite);
        openDialog()->setDirectory(folder.path());
        openDialog()->selectFile(folder.filePath("filo.xlsx"));
        QMetaObject::invokeMethod(openDialog(), "accept");
        QTRY_VERIFY(chosen.isFinished());
        QCOMPARE(chosen.result(), std::optional<QString>(folder.filePath("filo.xlsx")));
        QTRY_VERIFY(!openDialog());

        QFuture<std::optional<QString>> cancelled = nav->askSaveFile(question, nullptr);
        QTRY_VERIFY(openDialog());
        openDialog()->reject();
        QTRY_VERIFY(cancelled.isFinished());
        QCOMPARE(cancelled.result(), std::nullopt);

        auto* owner = new QObject;
        QFuture<std::optional<QString>> abandoned = nav->askSaveFile(question, owner);
        QTRY_VERIFY(openDialog());
        delete owner;
        openDialog()->selectFile(folder.filePath("yarim.xlsx"));
        QMetaObject::invokeMethod(openDialog(), "accept");
        QTRY_VERIFY(abandoned.isFinished());
        QCOMPARE(abandoned.result(), std::nullopt);
    }

    // A question asked from inside the dialog on top (its owner lives in that dialog) opens above
    // it at once; any other waits until the dialogs on screen have closed.
    void aDialogsOwnQuestionOpensAboveIt()
    {
        ViewHarness ui;
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Soru" } }));
        Navigator* nav = ui.app.navigator();
        const auto openTitles = [&] {
            QStringList titles;
            for (QObject* d : ui.window->findChildren<QObject*>("confirmDialog"))
                if (d->property("opened").toBool())
                    titles << d->property("title").toString();
            titles.sort();
            return titles;
        };
        const auto dialogTitled = [&](const QString& title) -> QObject* {
            for (QObject* d : ui.window->findChildren<QObject*>("confirmDialog"))
                if (d->property("title").toString() == title)
                    return d;
            return nullptr;
        };

        QFuture<bool> outer = nav->confirm("Dış", "Birinci?", "Hayır", "Evet", nullptr);
        QTRY_COMPARE(openTitles(), QStringList { "Dış" });
        QFuture<bool> unrelated = nav->confirm("Sonra", "Üçüncü?", "Hayır", "Evet", nullptr);
        auto* insideOuter = new QObject(dialogTitled("Dış"));
        QFuture<bool> inner = nav->confirm("İç", "İkinci?", "Hayır", "Evet", insideOuter);
        QTRY_COMPARE(openTitles(), (QStringList { "Dış", "İç" }));

        QTest::keyClick(ui.window, Qt::Key_Escape); // closes the top one only
        QTRY_VERIFY(inner.isFinished());
        QCOMPARE(inner.result(), false);
        QTRY_COMPARE(openTitles(), QStringList { "Dış" });
        QVERIFY(!outer.isFinished());

        QMetaObject::invokeMethod(dialogTitled("Dış"), "reply", Q_ARG(QVariant, true));
        QTRY_VERIFY(outer.isFinished());
        QCOMPARE(outer.result(), true);
        QTRY_COMPARE(openTitles(), QStringList { "Sonra" });
        QMetaObject::invokeMethod(dialogTitled("Sonra"), "reply", Q_ARG(QVariant, false));
        QTRY_VERIFY(unrelated.isFinished());
        QCOMPARE(unrelated.result(), false);
        QTRY_COMPARE(openTitles(), QStringList {});
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
