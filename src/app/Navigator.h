#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include "app/ModalRequest.h"
#include "app/SaveFileChooser.h"
#include "components/pickers.h"

#include <optional>

// The one navigation stack, as verbs. State classes and views ask; Main.qml carries the
// requests out on its StackView. Screens are named by their QML type, as registered in
// ScreenRegistry (C++ spells them Screens::Name). Modal dialogs that answer later go through one
// channel: ask() hands a ModalRequest to Main.qml's ModalHost and returns its future.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Transition {
        Standard, // the platform's page transition
        Fade, // 950 ms linear fade-in, opaque
    };
    Q_ENUM(Transition)

    // No default argument: on Qt 6.4 a default-constructible singleton is constructed by QML
    // instead of being taken from create(), which would give QML a second Navigator.
    explicit Navigator(QObject* parent)
        : QObject(parent)
    {
    }
    // QML's Navigator: the one that the composition root hands over with serveToQml().
    static Navigator* create(QQmlEngine*, QJSEngine*);
    static void serveToQml(Navigator* navigator);

    // Shows a screen above the current one; the current one stays beneath.
    Q_INVOKABLE void push(
        const QString& screen, Navigator::Transition transition = Standard, const QVariantMap& properties = {});
    // Puts a screen in place of the whole history.
    Q_INVOKABLE void replaceAll(
        const QString& screen, Navigator::Transition transition = Standard, const QVariantMap& properties = {});
    // Puts a screen in place of the top one.
    Q_INVOKABLE void replaceTop(
        const QString& screen, Navigator::Transition transition = Standard, const QVariantMap& properties = {});
    Q_INVOKABLE void back();

    // Shows a registered modal dialog and completes with its answer, or with no result when it is
    // dismissed (Esc, a click outside) or `owner` goes away first (its screen closed).
    QFuture<std::optional<QVariant>> ask(const QString& dialog, const QVariantMap& properties, QObject* owner);
    template <typename T>
    QFuture<std::optional<T>> ask(const QString& dialog, const QVariantMap& properties, QObject* owner)
    {
        return ask(dialog, properties, owner).then([](const std::optional<QVariant>& value) -> std::optional<T> {
            if (!value || !value->canConvert<T>())
                return std::nullopt;
            return value->value<T>();
        });
    }

    // Asks a yes/no question in a modal dialog: true for the yes button, false for the no button
    // and for dismissing the dialog.
    QFuture<bool> confirm(const QString& title, const QString& question, const QString& noText, const QString& yesText,
        QObject* owner = nullptr);

    // The platform pickers. Each completes with no result when cancelled, dismissed or abandoned.
    // A range comes back with first <= last, both within [first, last] of the call.
    QFuture<std::optional<DateRange>> pickDateRange(
        const DateRange& initial, const QDate& first, const QDate& last, QObject* owner);
    QFuture<std::optional<QDate>> pickDate(const DatePickerOptions& options, QObject* owner);
    QFuture<std::optional<QTime>> pickTime(const QTime& initial, QObject* owner); // 24-hour

    // Where a file is to be saved, asked with the platform's save dialog (or what was put in its
    // place): the chosen path, or no result when cancelled or when `owner` went away meanwhile.
    QFuture<std::optional<QString>> askSaveFile(const SaveFileQuestion& question, QObject* owner);
    void setSaveFileChooser(SaveFileChooser chooser) { m_saveFileChooser = std::move(chooser); }

    // The QML file of a registered screen; empty (with a warning) for an unknown name.
    Q_INVOKABLE static QUrl screenUrl(const QString& screen);

Q_SIGNALS:
    void pushRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceAllRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceTopRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void backRequested();
    void modalRequested(ModalRequest* request);

private:
    SaveFileChooser m_saveFileChooser = SaveFileDialog::platform();
};
