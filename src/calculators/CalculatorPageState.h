#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The on-screen calculator: the expression typed so far and the last result.
class CalculatorPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ifade READ ifade NOTIFY changed)
    Q_PROPERTY(QString cevap READ cevap NOTIFY changed)
    // The grid in reading order: { label, background, foreground } per cell.
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
public:
    explicit CalculatorPageState(QObject* parent = nullptr);

    Q_INVOKABLE static bool isOperator(const QString& label);
    static QString spokenLabel(const QString& label);
    // What a grid button does.
    Q_INVOKABLE void press(const QString& label);
    Q_INVOKABLE void equalPressed();
    // A key of the desktop keyboard: the matching button's action; false when no button matches.
    Q_INVOKABLE bool keyPressed(int key, const QString& text);

    QString ifade() const { return m_ifade; }
    QString cevap() const { return m_cevap; }
    static QVariantList buttons();

Q_SIGNALS:
    void changed();

private:
    QString m_ifade;
    QString m_cevap;
};
