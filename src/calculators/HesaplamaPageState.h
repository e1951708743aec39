/*
 * Declares the route cost screen's state for QML: inputs and results as read-only properties,
 * picker lists with chosen indices, and formatted texts, nearly all notified by the single redrawn
 * signal. Writes go only through invokable methods: edit* take typed text, choose* take a picker
 * index, setRehber takes the guide switch, and hesapla recalculates. Distance edits and hesapla
 * update m_out, while the rest only touch m_in or the guide fields, so results lag until the next
 * calculation.
 */
#pragma once

#include "calculators/hesaplama_calc.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// The route cost screen. Every value lives only while the screen is open. Texts the view shows
// change on a redraw (a calculation, a picker choice, the guide switch), not on every keystroke:
// the fields "Gün Sayisi", "Mazot Ücreti", "Araç Sayısı" and "R Gün" store what parses without
// redrawing, and are refilled from the values in effect on the next redraw.
class HesaplamaPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Inputs
    Q_PROPERTY(double asfalt READ asfalt NOTIFY redrawn)
    Q_PROPERTY(double stabilize READ stabilize NOTIFY redrawn)
    Q_PROPERTY(double toprak READ toprak NOTIFY redrawn)
    Q_PROPERTY(double asfaltKat READ asfaltKat NOTIFY redrawn)
    Q_PROPERTY(double stabilizeKat READ stabilizeKat NOTIFY redrawn)
    Q_PROPERTY(double toprakKat READ toprakKat NOTIFY redrawn)
    Q_PROPERTY(double asgariUcret READ asgariUcret NOTIFY redrawn)
    Q_PROPERTY(double aracKat READ aracKat NOTIFY redrawn)
    Q_PROPERTY(double mazot READ mazot NOTIFY redrawn)
    Q_PROPERTY(double gunSayisi READ gunSayisi NOTIFY redrawn)
    Q_PROPERTY(double aracSayisi READ aracSayisi NOTIFY redrawn)
    Q_PROPERTY(bool rehber READ rehber NOTIFY redrawn)
    Q_PROPERTY(double rehberGun READ rehberGun NOTIFY redrawn)

    // Results of the last calculation
    Q_PROPERTY(double toplamKm READ toplamKm NOTIFY redrawn)
    Q_PROPERTY(double yolKatsayisi READ yolKatsayisi NOTIFY redrawn)
    Q_PROPERTY(double mesafeKatsayisi READ mesafeKatsayisi NOTIFY redrawn)
    Q_PROPERTY(double gunlukMaliyet READ gunlukMaliyet NOTIFY redrawn)
    Q_PROPERTY(double guzergahMaliyet READ guzergahMaliyet NOTIFY redrawn)
    Q_PROPERTY(double yillikMaliyet READ yillikMaliyet NOTIFY redrawn)

    // Pickers: shown texts and the entry shown as chosen
    Q_PROPERTY(QStringList asfaltKatEntries READ asfaltKatEntries CONSTANT)
    Q_PROPERTY(QStringList stabilizeKatEntries READ stabilizeKatEntries CONSTANT)
    Q_PROPERTY(QStringList toprakKatEntries READ toprakKatEntries CONSTANT)
    Q_PROPERTY(QStringList asgariUcretEntries READ asgariUcretEntries CONSTANT)
    Q_PROPERTY(QStringList aracKatEntries READ aracKatEntries CONSTANT)
    Q_PROPERTY(int asfaltKatIndex READ asfaltKatIndex NOTIFY redrawn)
    Q_PROPERTY(int stabilizeKatIndex READ stabilizeKatIndex NOTIFY redrawn)
    Q_PROPERTY(int toprakKatIndex READ toprakKatIndex NOTIFY redrawn)
    Q_PROPERTY(int asgariUcretIndex READ asgariUcretIndex NOTIFY redrawn)
    Q_PROPERTY(int aracKatIndex READ aracKatIndex NOTIFY redrawn)

    // Texts as shown: summary cards, field refills, result and guide cards
    Q_PROPERTY(QString yolKatsayisiText READ yolKatsayisiText NOTIFY redrawn)
    Q_PROPERTY(QString aracKatsayisiText READ aracKatsayisiText NOTIFY redrawn)
    Q_PROPERTY(QString asgariUcretText READ asgariUcretText NOTIFY redrawn)
    Q_PROPERTY(QString kdvsizMazotText READ kdvsizMazotText NOTIFY redrawn)
    Q_PROPERTY(QString toplamGunText READ toplamGunText NOTIFY redrawn)
    Q_PROPERTY(QString aracSayisiText READ aracSayisiText NOTIFY redrawn)
    Q_PROPERTY(QString mazotFieldText READ mazotFieldText NOTIFY redrawn)
    Q_PROPERTY(QString rehberGunText READ rehberGunText NOTIFY redrawn)
    Q_PROPERTY(QString toplamKmText READ toplamKmText NOTIFY redrawn)
    Q_PROPERTY(QString gunlukMaliyetText READ gunlukMaliyetText NOTIFY redrawn)
    Q_PROPERTY(QString aracLineText READ aracLineText NOTIFY redrawn)
    Q_PROPERTY(QString guzergahMaliyetText READ guzergahMaliyetText NOTIFY redrawn)
    Q_PROPERTY(QString gunLineText READ gunLineText NOTIFY redrawn)
    Q_PROPERTY(QString yillikMaliyetText READ yillikMaliyetText NOTIFY redrawn)
    Q_PROPERTY(QString rehberGunlukText READ rehberGunlukText NOTIFY redrawn)
    Q_PROPERTY(QString rehberLineText READ rehberLineText NOTIFY redrawn)
    Q_PROPERTY(QString rehberToplamText READ rehberToplamText NOTIFY redrawn)
    Q_PROPERTY(QString rehberGunLineText READ rehberGunLineText NOTIFY redrawn)
    Q_PROPERTY(QString rehberYillikText READ rehberYillikText NOTIFY redrawn)
    // The working of the last calculation, one step a line; empty before the first one.
    Q_PROPERTY(QString hesapMetni READ hesapMetni NOTIFY redrawn)

public:
    // m_in and m_out start from their types' defaults and nothing is calculated, so results show
    // those defaults until the first hesapla.
    explicit HesaplamaPageState(QObject* parent = nullptr);

    // Distance fields take a comma for the point and calculate on every change.
    Q_INVOKABLE void editAsfalt(const QString& text);
    Q_INVOKABLE void editStabilize(const QString& text);
    Q_INVOKABLE void editToprak(const QString& text);
    // These store what parses, as typed, without a redraw.
    Q_INVOKABLE void editGunSayisi(const QString& text);
    Q_INVOKABLE void editMazot(const QString& text);
    Q_INVOKABLE void editAracSayisi(const QString& text);
    Q_INVOKABLE void editRehberGun(const QString& text);

    // Each takes a position in its picker's entries; an out-of-range position is ignored, and a
    // valid one stores the entry's value and redraws without recalculating.
    Q_INVOKABLE void chooseAsfaltKat(int index);
    Q_INVOKABLE void chooseStabilizeKat(int index);
    Q_INVOKABLE void chooseToprakKat(int index);
    Q_INVOKABLE void chooseAsgariUcret(int index);
    Q_INVOKABLE void chooseAracKat(int index);

    // Only sets the flag and redraws; the calculation does not read it.
    Q_INVOKABLE void setRehber(bool on);
    // Recalculates from all stored inputs and redraws; the distance edits call it too.
    Q_INVOKABLE void hesapla();

    // Read straight from m_in: after a silent edit they already hold the new value, but bindings
    // see it only on the next redrawn.
    double asfalt() const { return m_in.asfalt; }
    double stabilize() const { return m_in.stabilize; }
    double toprak() const { return m_in.toprak; }
    double asfaltKat() const { return m_in.asfaltKat; }
    double stabilizeKat() const { return m_in.stabilizeKat; }
    double toprakKat() const { return m_in.toprakKat; }
    double asgariUcret() const { return m_in.asgariUcret; }
    double aracKat() const { return m_in.aracKat; }
    double mazot() const { return m_in.mazot; }
    double gunSayisi() const { return m_in.gunSayisi; }
    double aracSayisi() const { return m_in.aracSayisi; }
    // Kept outside m_in, so Hesaplama::hesapla never sees it.
    bool rehber() const { return m_rehber; }
    double rehberGun() const { return m_rehberGun; }

    // Values from the last hesapla; picker choices and the switch leave them as they were.
    double toplamKm() const { return m_out.toplamKm; }
    double yolKatsayisi() const { return m_out.yolKatsayisi; }
    double mesafeKatsayisi() const { return m_out.mesafeKatsayisi; }
    double gunlukMaliyet() const { return m_out.gunlukMaliyet; }
    double guzergahMaliyet() const { return m_out.guzergahMaliyet; }
    double yillikMaliyet() const { return m_out.yillikMaliyet; }

    // Static and CONSTANT: the entry texts come from the picker tables, not from this object's
    // state.
    static QStringList asfaltKatEntries();
    static QStringList stabilizeKatEntries();
    static QStringList toprakKatEntries();
    static QStringList asgariUcretEntries();
    static QStringList aracKatEntries();
    // Derived from the stored value on each read, so it moves with choose* and stays in step with
    // the input.
    int asfaltKatIndex() const;
    int stabilizeKatIndex() const;
    int toprakKatIndex() const;
    int asgariUcretIndex() const;
    int aracKatIndex() const;

    QString yolKatsayisiText() const;
    QString aracKatsayisiText() const;
    QString asgariUcretText() const;
    QString kdvsizMazotText() const;
    QString toplamGunText() const;
    QString aracSayisiText() const;
    // Text to refill the editable mazot field, unlike kdvsizMazotText, which is for the summary
    // card.
    QString mazotFieldText() const;
    QString rehberGunText() const;
    QString toplamKmText() const;
    QString gunlukMaliyetText() const;
    // Line texts put a word after a count text, such as the vehicle count followed by " Arac".
    QString aracLineText() const;
    QString guzergahMaliyetText() const;
    QString gunLineText() const;
    QString yillikMaliyetText() const;
    // Guide texts, computed from aracSayisi and rehberGun whether or not the guide switch is on.
    QString rehberGunlukText() const;
    QString rehberLineText() const;
    QString rehberToplamText() const;
    QString rehberGunLineText() const;
    QString rehberYillikText() const;
    // A reference into m_out, whose contents the next hesapla replaces.
    const QList<HesapAdimi>& hesapAdimlari() const { return m_out.adimlar; }
    // The leading :: reaches the free function, since the unqualified name would find this member.
    QString hesapMetni() const { return ::hesapMetni(m_out.adimlar); }

Q_SIGNALS:
    // The one notify signal for nearly every property, so each emit re-reads all bound values.
    void redrawn();

private:
    // Shared by the three distance editors; takes a reference to the m_in field it writes.
    void editDistance(double& quantity, const QString& text);
    // Shared by the five choose methods; writes through the reference to the matching m_in field.
    void choose(double& quantity, const Hesaplama::Picker& picker, int index);

    // Passed whole to Hesaplama::hesapla; the edits write its fields in place.
    Hesaplama::Inputs m_in;
    Hesaplama::Results m_out;
    // The guide switch starts off.
    bool m_rehber = false;
    // Guide days start at 247 and feed only the guide texts.
    double m_rehberGun = 247;
};
