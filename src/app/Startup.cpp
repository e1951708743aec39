#include "app/Startup.h"

#include "app/App.h"
#include "app/Language.h"
#include "export/pdf_report.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <utility>

namespace Startup {

QLocale resolveLocale(const QStringList& uiLanguages) { return Language::resolve(Language::System, uiLanguages); }

void prepareApplication(QGuiApplication& app)
{
    const QLocale locale = Language::resolve(Language::stored(QSettings()), QLocale::system().uiLanguages());
    QLocale::setDefault(locale);
    Language::install(app, locale);
    // Ties the window to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("tr.com.kalvena.app"));
}

void setWindowIcon() { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/splashlogo.png"))); }

int registerFonts()
{
    // Fonts are added before any text is shown: adding one later clears font engines that text
    // items still use.
    registerReportFonts();
    return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
}

void afterFirstFrame(QQmlApplicationEngine& engine, std::function<void()> work)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [pending](QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window)
            return;
        // frameSwapped may come from the render thread: the context object brings it to this one.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [pending] {
            if (auto run = std::exchange(*pending, nullptr))
                run();
        });
    });
}

void installToolkitTranslations(QGuiApplication& app, const QLocale& locale)
{
    if (locale.language() == QLocale::Turkish)
        Language::install(app, locale);
}

void prepareEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Images (also those in rich text) load through the app's TLS settings and disk cache.
    if (App::instance())
        engine.setNetworkAccessManagerFactory(App::instance()->imageNetwork());
}

bool selfTest(QQmlEngine& engine)
{
    bool ok = true;
    int count = 0;
    QDirIterator it(
        QStringLiteral(":/Kalvena"), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path));
        ++count;
        if (component.isError()) {
            ok = false;
            for (const QQmlError& e : component.errors())
                std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        }
    }
    std::fprintf(stdout, "self-test: %d QML files, %s\n", count, ok ? "all loaded" : "errors");
    return ok && count > 0;
}

void reportFrames(QQmlApplicationEngine& engine)
{
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window)
            return;
        struct Seen {
            bool frame = false;
            QString top;
        };
        auto seen = std::make_shared<Seen>();
        // frameSwapped may come from the render thread: the context object brings it to this one.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, seen] {
            if (!std::exchange(seen->frame, true))
                std::fprintf(stdout, "first frame\n");
            const auto* stack = window->findChild<QQuickItem*>(QStringLiteral("stack"));
            const auto* top = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
            if (stack && stack->property("busy").toBool())
                window->update(); // one more frame once the transition has ended
            else if (top && top->objectName() != seen->top)
                std::fprintf(stdout, "shown %s\n", qPrintable(seen->top = top->objectName()));
            std::fflush(stdout);
        });
    });
}

} // namespace Startup
