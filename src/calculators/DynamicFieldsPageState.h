#pragma once

#include "calculators/DynamicFieldsBloc.h"
#include "calculators/hesap_adimi.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// The limit value screen: the work type and its coefficient live with the screen, the rows in
// the process-wide bloc.
class DynamicFieldsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DynamicFieldsBloc* bloc READ bloc CONSTANT)
    Q_PROPERTY(double katsayi READ katsayi NOTIFY katsayiChanged)
    Q_PROPERTY(QStringList workTypes READ workTypes CONSTANT)
    Q_PROPERTY(int workTypeIndex READ workTypeIndex NOTIFY katsayiChanged)
    Q_PROPERTY(QString workTypeText READ workTypeText NOTIFY katsayiChanged)
    Q_PROPERTY(QString calculateText READ calculateText NOTIFY calculateTextChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogRequested)
    Q_PROPERTY(QString dialogDescription READ dialogDescription NOTIFY dialogRequested)
    Q_PROPERTY(QString dialogButtonText READ dialogButtonText NOTIFY dialogRequested)
    // The working of the last calculation on this screen, one step a line; empty before it.
    Q_PROPERTY(QString hesapMetni READ hesapMetni NOTIFY dialogRequested)
public:
    // Without a bloc the screen uses the process-wide one.
    explicit DynamicFieldsPageState(QObject* parent = nullptr, DynamicFieldsBloc* bloc = nullptr);

    Q_INVOKABLE void chooseWorkType(int index);
    // The calculate button: acts only while the form is valid.
    Q_INVOKABLE void calculate();
    void showResult(const QString& title, const QString& description, const QString& buttonText,
        const QList<HesapAdimi>& adimlar = {});

    // Texts of row i.
    Q_INVOKABLE static QString rowLabel(int index);
    Q_INVOKABLE static QString nameLabel(int index);
    Q_INVOKABLE static QString nameInitialText(int index);
    Q_INVOKABLE static QString amountLabel(int index);

    DynamicFieldsBloc* bloc() const { return m_bloc; }
    double katsayi() const { return m_katsayi; }
    static QStringList workTypes();
    int workTypeIndex() const { return m_workTypeIndex; }
    QString workTypeText() const;
    QString calculateText() const;
    QString dialogTitle() const { return m_dialogTitle; }
    QString dialogDescription() const { return m_dialogDescription; }
    QString dialogButtonText() const { return m_dialogButtonText; }
    const QList<HesapAdimi>& hesapAdimlari() const { return m_adimlar; }
    QString hesapMetni() const { return ::hesapMetni(m_adimlar); }

Q_SIGNALS:
    void katsayiChanged();
    void calculateTextChanged();
    void dialogRequested();

private:
    DynamicFieldsBloc* m_bloc;
    double m_katsayi;
    int m_workTypeIndex = -1;
    QString m_dialogTitle;
    QString m_dialogDescription;
    QString m_dialogButtonText;
    QList<HesapAdimi> m_adimlar;
};
