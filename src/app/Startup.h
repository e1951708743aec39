#pragma once

#include <QLocale>
#include <QStringList>

#include <functional>

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlEngine;

namespace Startup {

// Turkish, then English; the system's first UI language decides between them, Turkish otherwise.
QLocale resolveLocale(const QStringList& uiLanguages);

// Locale and translations, from the stored language choice (see Language). Call once after the
// application object and its names exist.
void prepareApplication(QGuiApplication& app);
// The embedded icon font. The splash screen shows no icon, so the app registers it after its
// first frame (see afterFirstFrame); tests that show icons register it themselves.
// Returns the font id, -1 when it could not be registered.
int registerFonts();
// The window's icon in the task bar; reading it is a noticeable part of the start-up, so the app
// sets it after its first frame.
void setWindowIcon();
// Runs `work` once, on this thread, when the window that `engine` loads has shown its first frame:
// what the splash screen does not need waits until the window is up. Call before loading.
void afterFirstFrame(QQmlApplicationEngine& engine, std::function<void()> work);
// Qt's own Turkish texts for dialog buttons and pickers; English needs none.
void installToolkitTranslations(QGuiApplication& app, const QLocale& locale);

// Import paths and the network factory every engine of the app needs.
void prepareEngine(QQmlEngine& engine);

// Compiles every QML file of the app; prints the errors and returns false when one fails.
bool selfTest(QQmlEngine& engine);

// For the start-up and memory benchmarks: prints "first frame" on stdout once the window's first
// frame is on screen, then "shown <objectName>" each time a new screen has settled on top of the
// navigation stack. Call before loading Main.qml.
void reportFrames(QQmlApplicationEngine& engine);

} // namespace Startup
