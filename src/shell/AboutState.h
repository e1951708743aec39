#pragma once

#include "app/Services.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

#include <functional>

// The about page: the contact cards and what a tap on each does.
class AboutState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList infoCards READ infoCardList CONSTANT)
public:
    struct InfoCard {
        QString text;
        QString icon; // Material Icons ligature
        std::function<void()> action; // empty: the card does nothing
    };

    explicit AboutState(QObject* parent = nullptr)
        : AboutState(Services::ofApp(), parent)
    {
    }
    AboutState(const Services& services, QObject* parent);

    // The web site's name as the cards show it: the host without a leading "www.", which the
    // card puts in front itself.
    static QString webHostName(const QUrl& webHost);

    const QList<InfoCard>& infoCards() const { return m_cards; }
    QVariantList infoCardList() const;

    Q_INVOKABLE void tapCard(int index);

private:
    Services m_services;
    QList<InfoCard> m_cards;
};
