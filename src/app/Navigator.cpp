/*
 * Turns navigation verbs into signals that Main.qml carries out, after resolving screen names to
 * QML URLs through ScreenRegistry. Dialogs go through ask(), which wraps a ModalRequest and
 * returns its future. The typed ask, confirm and the pickers convert that answer. Save-file
 * questions go instead to the replaceable SaveFileChooser. A single instance is served to QML with
 * serveToQml before the first create().
 */
#include "app/Navigator.h"

#include "app/ScreenRegistry.h"
#include "app/Screens.h"

#include <QPointer>

#include <memory>

namespace {
QPointer<Navigator> s_servedToQml;
}

void Navigator::serveToQml(Navigator* navigator) { s_servedToQml = navigator; }

Navigator* Navigator::create(QQmlEngine*, QJSEngine*)
{
    Navigator* nav = s_servedToQml.data();
    Q_ASSERT_X(nav, "Navigator::create", "no Navigator was served to QML");
    // CppOwnership keeps QML from deleting the navigator when a JS reference to it is collected.
    QJSEngine::setObjectOwnership(nav, QJSEngine::CppOwnership);
    return nav;
}

QUrl Navigator::screenUrl(const QString& screen)
{
    const QUrl url = ScreenRegistry::url(screen);
    if (url.isEmpty())
        qWarning("No screen is registered as %s", qPrintable(screen));
    return url;
}

// An unknown name emits nothing; screenUrl has already warned. The same holds for replaceAll and
// replaceTop.
void Navigator::push(const QString& screen, Transition transition, const QVariantMap& properties)
{
    if (const QUrl url = screenUrl(screen); !url.isEmpty())
        Q_EMIT pushRequested(url, transition, properties);
}

void Navigator::replaceAll(const QString& screen, Transition transition, const QVariantMap& properties)
{
    if (const QUrl url = screenUrl(screen); !url.isEmpty())
        Q_EMIT replaceAllRequested(url, transition, properties);
}

void Navigator::replaceTop(const QString& screen, Transition transition, const QVariantMap& properties)
{
    if (const QUrl url = screenUrl(screen); !url.isEmpty())
        Q_EMIT replaceTopRequested(url, transition, properties);
}

void Navigator::back() { Q_EMIT backRequested(); }

QFuture<std::optional<QVariant>> Navigator::ask(const QString& dialog, const QVariantMap& properties, QObject* owner)
{
    // The request is parented to the navigator, and CppOwnership keeps QML's garbage collector
    // from deleting it while C++ waits on its future.
    auto* request = new ModalRequest(screenUrl(dialog), properties, owner, this);
    QJSEngine::setObjectOwnership(request, QJSEngine::CppOwnership);
    // The future is taken first because dismiss() deletes the request later.
    const auto answer = request->future();
    // An unregistered dialog completes at once with no result, so callers never hang.
    if (request->source().isEmpty())
        request->dismiss();
    else
        Q_EMIT modalRequested(request);
    return answer;
}

QFuture<bool> Navigator::confirm(
    const QString& title, const QString& question, const QString& noText, const QString& yesText, QObject* owner)
{
    const QVariantMap properties {
        { QStringLiteral("title"), title },
        { QStringLiteral("question"), question },
        { QStringLiteral("noText"), noText },
        { QStringLiteral("yesText"), yesText },
    };
    // A dismissed dialog, or an answer that does not convert to bool, yields nullopt, which
    // becomes false.
    return ask<bool>(Screens::ConfirmDialog, properties, owner).then([](const std::optional<bool>& yes) {
        return yes.value_or(false);
    });
}

QFuture<std::optional<DateRange>> Navigator::pickDateRange(
    const DateRange& initial, const QDate& first, const QDate& last, QObject* owner)
{
    CalendarSetup setup;
    setup.range = true;
    setup.initial = initial;
    setup.first = first;
    setup.last = last;
    return ask<DateRange>(
        Screens::DateRangePickerDialog, { { QStringLiteral("setup"), QVariant::fromValue(setup) } }, owner);
}

QFuture<std::optional<QDate>> Navigator::pickDate(const DatePickerOptions& options, QObject* owner)
{
    CalendarSetup setup;
    // A single date is passed as a range from that date to itself.
    setup.initial = { options.initial, options.initial };
    setup.first = options.first;
    setup.last = options.last;
    setup.selectable = options.selectable;
    setup.helpText = options.helpText;
    setup.cancelText = options.cancelText;
    setup.confirmText = options.confirmText;
    return ask<QDate>(Screens::DatePickerDialog, { { QStringLiteral("setup"), QVariant::fromValue(setup) } }, owner);
}

QFuture<std::optional<QTime>> Navigator::pickTime(const QTime& initial, QObject* owner)
{
    // Minutes of the day rather than a QTime: JS would turn a QTime into a Date with a time zone.
    const int minutes = initial.isValid() ? initial.hour() * 60 + initial.minute() : -1;
    return ask<QTime>(Screens::TimePickerDialog, { { QStringLiteral("initialMinutes"), minutes } }, owner);
}

QFuture<std::optional<QString>> Navigator::askSaveFile(const SaveFileQuestion& question, QObject* owner)
{
    // The promise is shared so that it outlives this call for however long the chooser takes to
    // answer.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    const auto future = promise->future();
    // Separates "no owner given" from "owner destroyed": both leave the QPointer null, but only
    // the second drops the path.
    const bool owned = owner != nullptr;
    m_saveFileChooser(question, [promise, owned, owner = QPointer<QObject>(owner)](std::optional<QString> path) {
        // A chooser that answers twice changes nothing after the first answer.
        if (promise->future().isFinished())
            return;
        // Whoever asked has gone (its screen closed): nobody is left to write the file.
        promise->addResult(owned && !owner ? std::nullopt : std::move(path));
        promise->finish();
    });
    return future;
}
