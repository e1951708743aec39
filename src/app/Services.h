#pragma once

class BlogClient;
class DueReminder;
class KeyValueStore;
class LocalStore;
class MessageBar;
class MobileApi;
class Navigator;
class PushTokenSource;
class WindowPlacement;
class QObject;
struct Settings;

// What a screen's state class may use. A state class made by QML takes the app's own
// (Services::ofApp()); a test hands in one built from a fake back end and a memory-only store.
struct Services {
    const Settings* settings = nullptr;
    MobileApi* api = nullptr;
    Navigator* navigator = nullptr;
    MessageBar* messageBar = nullptr;
    KeyValueStore* sessionStore = nullptr;
    const PushTokenSource* pushTokens = nullptr;
    BlogClient* blog = nullptr; // the blog
    LocalStore* store = nullptr; // the last answers of the lists; none in most tests
    DueReminder* reminders = nullptr; // due-date reminders on the desktop; none in most tests
    WindowPlacement* placement = nullptr; // where the app was left; none in tests

    static Services ofApp();
    // A copy for one state class: its mobile API requests end when `owner` is destroyed, so a
    // screen that closes while waiting leaves no request open.
    Services ownedBy(QObject* owner) const;
};
