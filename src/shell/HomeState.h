#pragma once

#include "app/Services.h"

#include "session/storage.h"
#include "shell/DrawerItem.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

// The main shell: the page chosen in the drawer, its title, and logout.
class HomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY selectionChanged)
    Q_PROPERTY(int selectedDrawerIndex READ selectedDrawerIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList drawerItems READ drawerItemList CONSTANT)
public:
    explicit HomeState(QObject* parent = nullptr)
        : HomeState(Services::ofApp(), parent)
    {
    }
    HomeState(const Services& services, QObject* parent);

    static const QList<DrawerItem>& drawerItems();

    QString title() const { return m_title; }
    int selectedDrawerIndex() const { return m_selectedDrawerIndex; }
    QVariantList drawerItemList() const;

    // Selects an entry and closes the drawer. Only a different entry changes the body.
    Q_INVOKABLE void _onSelectItem(int index);
    // The dashboard's due-date line: the due board's drawer entry.
    Q_INVOKABLE void openDueBoard();
    // The page of an entry: {"screen", "url", "properties"}, or {"text": "Error"} for an index
    // that has no entry.
    Q_INVOKABLE QVariantMap _getDrawerItemWidget(int index) const;

    // Asks before ending the session; on yes the login screen replaces the whole history.
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void selectionChanged();
    void drawerCloseRequested();

private:
    Services m_services;
    QString m_title;
    int m_selectedDrawerIndex = 0;
    SecureStorage m_storage;
};
