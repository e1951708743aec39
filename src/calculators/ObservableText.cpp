/*
 * Holds one field's optional text and its message. add stores a typed value, clears any message
 * and then emits valueChanged, so a listener that revalidates can set a fresh message. addError
 * emits only when the message differs.
 */
#include "calculators/ObservableText.h"

ObservableText::ObservableText(std::optional<QString> value, QObject* parent)
    : QObject(parent)
    , m_value(std::move(value))
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void ObservableText::add(const QString& text)
{
    m_value = text;
    if (m_message) {
        m_message.reset();
        Q_EMIT messageChanged();
    }
    Q_EMIT valueChanged();
}

void ObservableText::addError(const QString& message)
{
    const bool changed = m_message != message;
    m_message = message;
    if (changed)
        Q_EMIT messageChanged();
}
