#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One modal dialog waiting for its answer. Navigator makes it, ModalHost (Main.qml) shows the
// dialog `source` with `properties` and hands it this request; the dialog answers with a value or
// dismisses. The first of answer(), dismiss() or the asking object's destruction completes the
// future; the last two mean "no result".
class ModalRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Navigator")
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(bool done READ done NOTIFY finished)
public:
    ModalRequest(QUrl source, QVariantMap properties, QObject* owner, QObject* parent);
    ~ModalRequest() override;

    QUrl source() const { return m_source; }
    QVariantMap properties() const { return m_properties; }
    bool done() const { return m_done; }
    QFuture<std::optional<QVariant>> future() const { return m_future; }

    Q_INVOKABLE void answer(const QVariant& value);
    Q_INVOKABLE void dismiss();
    // Whether the asking object is `dialog` or lives inside it: a dialog's own question (a date
    // picker over a form) opens above it instead of waiting for it to close.
    Q_INVOKABLE bool isAskedFrom(QObject* dialog) const;

Q_SIGNALS:
    // Completed: the host closes the dialog if it is still open.
    void finished();

private:
    void complete(std::optional<QVariant> result);

    QUrl m_source;
    QVariantMap m_properties;
    QPointer<QObject> m_owner;
    QPromise<std::optional<QVariant>> m_promise;
    QFuture<std::optional<QVariant>> m_future;
    bool m_done = false;
};
