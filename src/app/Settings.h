#pragma once

#include <QString>
#include <QUrl>

// Values fixed at build time. For development and tests, KALVENA_API_BASE_URL,
// KALVENA_WEB_HOST and KALVENA_EXTRA_CA in the environment take precedence.
struct Settings {
    QUrl apiBaseUrl;
    QUrl webHost;
    QString supportEmail;
    QString androidId;
    QString iosId;
    QString driverAndroidId;
    QString driverIosId;
    QString extraCaFile; // PEM file of extra trusted CA certificates, empty for none
    // A request to the back end or the blog that receives no byte for this long fails (tests shorten it).
    int transferTimeoutMs = 30000;

    static Settings compiledIn();
    static Settings fromEnvironment(); // compiledIn() with the environment's overrides

    QUrl webUrl(const QString& path) const { return webHost.resolved(QUrl(path)); }
};
