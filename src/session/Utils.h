#pragma once

#include "session/Parent.h"

class KeyValueStore;

// Holds the process-wide current user and moves it in and out of the session store.
class Utils {
public:
    explicit Utils(KeyValueStore* store)
        : m_store(store)
    {
    }

    // The signed-in user; all members absent while nobody is signed in.
    static Parent _parent;

    // Reads "parent" from the (loaded) store and makes it the current user before returning.
    // Throws DecodeError when nothing is stored or the text is not a user record; the current
    // user is then left as it was.
    void getJsonToParent();
    static Parent _parseParent(const QString& text);

    // After a successful login: write the record (not waited for), then make it the current user.
    void storeUser(const Parent& user);
    static void clearCurrentUser() { _parent = Parent {}; }

private:
    KeyValueStore* m_store;
};
