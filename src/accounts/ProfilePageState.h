/*
 * Declares the profile screen state. Three constant texts reach QML straight from their members,
 * and back() goes through the navigator. Because the properties are CONSTANT, QML never re-reads
 * them. The getters serve C++ callers.
 */
#pragma once

#include "app/Services.h"

#include <QObject>
#include <QQmlEngine>

// The profile screen's texts, taken once from the current user. An absent member shows as empty.
class ProfilePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName MEMBER m_fullName CONSTANT)
    Q_PROPERTY(QString loginName MEMBER m_loginName CONSTANT)
    Q_PROPERTY(QString phone MEMBER m_phone CONSTANT)
public:
    explicit ProfilePageState(QObject* parent = nullptr)
        : ProfilePageState(Services::ofApp(), parent)
    {
    }
    ProfilePageState(const Services& services, QObject* parent);

    QString fullName() const { return m_fullName; }
    QString loginName() const { return m_loginName; }
    QString phone() const { return m_phone; }

    Q_INVOKABLE void back();

private:
    Services m_services;
    QString m_fullName;
    QString m_loginName;
    QString m_phone;
};
