/*
 * Builds Settings from values fixed at build time. Where the build allows it, the API base URL,
 * the web host and the extra CA file can be overridden from the environment.
 */
#include "app/Settings.h"

#include <QProcessEnvironment>

Settings Settings::compiledIn()
{
    return Settings {
        QUrl(QStringLiteral(KALVENA_API_BASE_URL)),
        QUrl(QStringLiteral(KALVENA_WEB_HOST)),
        QStringLiteral(KALVENA_SUPPORT_EMAIL),
        QStringLiteral(KALVENA_ANDROID_ID),
        QStringLiteral(KALVENA_IOS_ID),
        QStringLiteral(KALVENA_DRIVER_ANDROID_ID),
        QStringLiteral(KALVENA_DRIVER_IOS_ID),
        QString(),
    };
}

Settings Settings::fromEnvironment()
{
    Settings s = compiledIn();
    if (!KALVENA_ALLOW_ENV_OVERRIDES)
        return s; // a packaged build talks to the compiled-in back end and trusts only the system's CAs
    const auto env = QProcessEnvironment::systemEnvironment();
    // An empty or unset variable keeps the compiled-in value.
    if (const QString v = env.value(QStringLiteral("KALVENA_API_BASE_URL")); !v.isEmpty())
        s.apiBaseUrl = QUrl(v);
    if (const QString v = env.value(QStringLiteral("KALVENA_WEB_HOST")); !v.isEmpty())
        s.webHost = QUrl(v);
    // Unset, this reads as an empty string, the same as compiledIn() gives.
    s.extraCaFile = env.value(QStringLiteral("KALVENA_EXTRA_CA"));
    return s;
}
