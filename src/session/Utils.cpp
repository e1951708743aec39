/*
 * Keeps the process-wide current user in step with the "parent" entry of the session store.
 */
#include "session/Utils.h"

#include "session/storage.h"

Parent Utils::_parent;

void Utils::getJsonToParent()
{
    const auto text = m_store->value(QStringLiteral("parent"));
    if (!text)
        throw DecodeError(QStringLiteral("no stored user"));
    _parent = _parseParent(*text);
}

Parent Utils::_parseParent(const QString& text) { return Parent::fromJson(json::parse(text)); }

void Utils::storeUser(const Parent& user)
{
    // The store's memory changes at once, so value("parent") returns this record while its
    // key-store write is still queued.
    m_store->write(QStringLiteral("parent"), user.toJsonText());
    _parent = user;
}
