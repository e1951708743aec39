#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Fuel cost per kilometre: money paid over kilometres driven.
class YakitHesaplamaPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString odenen READ odenen WRITE setOdenen NOTIFY odenenChanged)
    Q_PROPERTY(QString km READ km WRITE setKm NOTIFY kmChanged)
    Q_PROPERTY(QString sonuc READ sonuc NOTIFY sonucChanged)
public:
    explicit YakitHesaplamaPageState(QObject* parent = nullptr);

    // "Hesapla": leaves the result as it was unless both texts are numbers and the
    // distance is not zero.
    Q_INVOKABLE void _calculate();
    // "Sıfırla"
    Q_INVOKABLE void _reset();

    QString odenen() const { return m_odenen; }
    QString km() const { return m_km; }
    QString sonuc() const { return m_sonuc; }
    void setOdenen(const QString& text);
    void setKm(const QString& text);

Q_SIGNALS:
    void odenenChanged();
    void kmChanged();
    void sonucChanged();

private:
    void setSonuc(const QString& text);

    QString m_odenen;
    QString m_km;
    QString m_sonuc;
};
