#include "app/UrlLauncher.h"

#include <QDesktopServices>

bool UrlLauncher::isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool UrlLauncher::open(const QUrl& url)
{
    if (!isWebUrl(url))
        return false;
    return QDesktopServices::openUrl(url);
}
