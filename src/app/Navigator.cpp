#include "Navigator.h"

#include "App.h"

Navigator* Navigator::create(QQmlEngine*, QJSEngine*)
{
    Navigator* nav = App::instance()->navigator();
    QJSEngine::setObjectOwnership(nav, QJSEngine::CppOwnership);
    return nav;
}

QUrl Navigator::screenUrl(const QString& screen)
{
    return QUrl(QStringLiteral("qrc:/Kalvena/pages/%1.qml").arg(screen));
}

void Navigator::push(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT pushRequested(screenUrl(screen), transition, properties);
}

void Navigator::replaceAll(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT replaceAllRequested(screenUrl(screen), transition, properties);
}

void Navigator::replaceTop(const QString& screen, Transition transition, const QVariantMap& properties)
{
    Q_EMIT replaceTopRequested(screenUrl(screen), transition, properties);
}

void Navigator::back() { Q_EMIT backRequested(); }

QFuture<bool> Navigator::confirm(
    const QString& title, const QString& question, const QString& noText, const QString& yesText)
{
    auto* request = new ConfirmRequest(title, question, noText, yesText, this);
    QJSEngine::setObjectOwnership(request, QJSEngine::CppOwnership);
    const QFuture<bool> answer = request->future();
    Q_EMIT confirmRequested(request);
    return answer;
}

ConfirmRequest::ConfirmRequest(QString title, QString question, QString noText, QString yesText, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_question(std::move(question))
    , m_noText(std::move(noText))
    , m_yesText(std::move(yesText))
    , m_future(m_promise.future())
{
    m_promise.start();
}

ConfirmRequest::~ConfirmRequest()
{
    if (!m_answered) {
        m_promise.addResult(false);
        m_promise.finish();
    }
}

void ConfirmRequest::answer(bool yes)
{
    if (m_answered)
        return;
    m_answered = true;
    m_promise.addResult(yes);
    m_promise.finish();
    Q_EMIT answeredChanged();
    deleteLater();
}
