#include "due/check_due.h"

#include "app/App.h"
#include "due/DesktopNotifier.h"
#include "due/DueReminder.h"
#include "due/DueSources.h"
#include "due/due_upkeep.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "store/LocalStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTextStream>

#include <cstring>

namespace CheckDue {

namespace {

    // Runs the event loop until `done` holds or the time is up.
    bool waitFor(const std::function<bool()>& done, int ms)
    {
        const QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return done();
    }

    // How long reminders on screen keep this run alive for their "Aç".
    constexpr int openWindowMs = 10 * 60 * 1000;

    // "Aç" on a reminder reaches only the process that sent it. While this run's reminders are on
    // screen it stays to hear it, and then starts the app on the due board (a running window takes
    // that over). It ends when the service has closed them all, or after ten minutes.
    void awaitOpen(DesktopNotifier& notifier, QTextStream& out)
    {
        if (notifier.onScreen() == 0)
            return;
        out << "Hatırlatmalar ekranda; \"Aç\" seçilirse uygulama açılır (en çok 10 dakika beklenir).\n";
        out.flush();
        bool opened = false;
        QObject::connect(&notifier, &DesktopNotifier::opened, &notifier, [&opened] {
            if (opened)
                return;
            opened = true;
            if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), { QStringLiteral("--due-board") }))
                qWarning("kalvena: cannot start the app for the reminder");
        });
        waitFor([&] { return opened || notifier.onScreen() == 0; }, openWindowMs);
    }

} // namespace

bool requested(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check-due") == 0)
            return true;
    return false;
}

int run()
{
    QTextStream out(stdout);
    App app(Settings::fromEnvironment(), QStringLiteral("Kalvena"), nullptr, KeyValueStore::Opening::AtOnce);
    // A locked or missing key store gives no user: there is then nobody to remind.
    waitFor([&] { return app.sessionStore()->isLoaded(); }, 15000);
    try {
        Utils(app.sessionStore()).getJsonToParent();
    } catch (const std::exception&) {
        out << "Kayıtlı oturum yok; hatırlatma yapılmadı.\n";
        return 0;
    }
    const QString userId = Utils::_parent.userId.value_or(QString());
    app.useLocalStore(LocalStore::defaultPath());

    DueSources sources(app.services(), nullptr);
    bool fresh = false;
    QObject::connect(&sources, &DueSources::freshLists, &sources, [&fresh] { fresh = true; });
    sources.fetch();
    waitFor([&] { return !sources.loading(); }, 60000);
    if (!fresh && !sources.kept()->shown())
        out << "Liste alınamadı ve kayıtlı liste yok.\n";
    else if (!fresh)
        out << "Çevrimdışı: kayıtlı listeler kullanıldı.\n";

    const QDateTime now = QDateTime::currentDateTime();
    if (fresh)
        DueUpkeep::afterFreshLists({}, std::nullopt, sources.vehicles(), sources.agenda(), now);
    QFuture<int> given = app.reminders()->check(userId, sources.vehicles(), sources.agenda());
    waitFor([&] { return given.isFinished(); }, 30000);
    const int count = given.isFinished() ? given.result() : 0;
    if (count > 0)
        out << count << " yeni hatırlatma gösterildi.\n";
    else
        out << "Yeni hatırlatma yok.\n";
    out.flush();
    app.localStore()->settled().waitForFinished();
    awaitOpen(*app.notifier(), out);
    return 0;
}

} // namespace CheckDue
