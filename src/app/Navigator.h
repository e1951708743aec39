#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

// One yes/no question waiting for its answer. The dialog (or a test) calls answer(); a request
// that goes away unanswered counts as no.
class ConfirmRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Navigator.confirm")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString question MEMBER m_question CONSTANT)
    Q_PROPERTY(QString noText MEMBER m_noText CONSTANT)
    Q_PROPERTY(QString yesText MEMBER m_yesText CONSTANT)
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
public:
    ConfirmRequest(QString title, QString question, QString noText, QString yesText, QObject* parent);
    ~ConfirmRequest() override;

    QFuture<bool> future() const { return m_future; }
    bool answered() const { return m_answered; }
    // The first answer counts; the request then removes itself.
    Q_INVOKABLE void answer(bool yes);

Q_SIGNALS:
    void answeredChanged();

private:
    QString m_title;
    QString m_question;
    QString m_noText;
    QString m_yesText;
    QPromise<bool> m_promise;
    QFuture<bool> m_future;
    bool m_answered = false;
};

// The one navigation stack, as verbs. State classes and views ask; Main.qml carries the
// requests out on its StackView. Screens are named by their QML file under pages/.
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
    static Navigator* create(QQmlEngine*, QJSEngine*);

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

    // Asks a yes/no question in a modal dialog: true for the yes button, false for the no button
    // and for dismissing the dialog.
    QFuture<bool> confirm(const QString& title, const QString& question, const QString& noText, const QString& yesText);

    Q_INVOKABLE static QUrl screenUrl(const QString& screen);

Q_SIGNALS:
    void pushRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceAllRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void replaceTopRequested(const QUrl& page, Navigator::Transition transition, const QVariantMap& properties);
    void backRequested();
    void confirmRequested(ConfirmRequest* request);
};
