#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class App;

// A local store of its own for a test that runs flows against a back end, and the check that
// nothing secret ever reached its files: every token seen, push tokens and the passwords typed.
class ScannedStore {
public:
    // Gives `app` a store in a fresh folder.
    explicit ScannedStore(App& app);

    // A secret the test typed (a password), to be looked for as well.
    void remember(const QString& secret);

    // Waits until what was sent to the store is written, then reads every file in its folder (the
    // database and its journal files) and returns the secrets found there. The signed-in user's
    // token and push token are remembered on each call, so a later scan still looks for them.
    QStringList secretsFound();

    // Whether the store's files hold these bytes, once what was sent to it is written.
    bool holds(const QByteArray& bytes);

    // The bytes of every file in `folder` (a store's database and its journal files), one after
    // another.
    static QByteArray bytesIn(const QString& folder);

private:
    QByteArray storedBytes();

    App& m_app;
    QTemporaryDir m_dir;
    QSet<QString> m_secrets;
};
