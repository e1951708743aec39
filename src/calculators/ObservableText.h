#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// A text value that may be absent, with change notification and a message channel for its
// validation message. A new value replaces the message, as a new event replaces an error.
class ObservableText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DynamicFieldsBloc")
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(bool absent READ absent NOTIFY valueChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    explicit ObservableText(std::optional<QString> value, QObject* parent = nullptr);

    const std::optional<QString>& value() const { return m_value; }
    QString text() const { return m_value.value_or(QString()); }
    bool absent() const { return !m_value; }
    QString message() const { return m_message.value_or(QString()); }
    bool hasMessage() const { return m_message.has_value(); }

    // A change typed into the row's field.
    Q_INVOKABLE void add(const QString& text);
    void addError(const QString& message);

Q_SIGNALS:
    void valueChanged();
    void messageChanged();

private:
    std::optional<QString> m_value;
    std::optional<QString> m_message;
};
