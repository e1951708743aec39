#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One step of a calculation as the "Hesabı Göster" panel lists it: what is worked out, the
// operation with its numbers, and the value it gives.
struct HesapAdimi {
    QString baslik; // "Toplam mesafe (K)"
    QString islem; // "A + S + T = 30.0 + 10.0 + 5.0"; empty when the value is taken as it is
    QString sonucMetni; // the value as shown: "45.0 Km"
    double deger = 0;

    // "Toplam mesafe (K): A + S + T = 30.0 + 10.0 + 5.0 = 45.0 Km"
    QString satir() const;
};

// Records the steps of a calculation while it runs, so the working shown is made by the very code
// that gives the result.
class HesapKaydi {
public:
    // Appends the step and hands its value back for the calculation to go on with.
    double kaydet(const QString& baslik, const QString& islem, double deger, const QString& sonucMetni);
    void bilgi(const QString& baslik, const QString& metin); // a step that only states a fact

    const QList<HesapAdimi>& adimlar() const { return m_adimlar; }

private:
    QList<HesapAdimi> m_adimlar;
};

// The whole working as plain text, one numbered step a line.
QString hesapMetni(const QList<HesapAdimi>& adimlar);
