#include "app/UrlLauncher.h"

#include "app/MessageBar.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QRegularExpression>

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

bool UrlLauncher::open(const QUrl& url, MessageBar* bar)
{
    const bool opened = open(url);
    if (!opened && bar)
        bar->show(QCoreApplication::translate("UrlLauncher", "Bağlantı açılamadı"));
    return opened;
}

QUrl UrlLauncher::fromBackEnd(const QString& link)
{
    const QString text = link.trimmed();
    // A host name: labels of letters, digits and hyphens joined by dots, then an optional port,
    // up to the first '/', '?' or '#'. QUrl alone would read "www.example.com:8080" as a scheme.
    static const QRegularExpression hostFirst(
        QStringLiteral("^www\\.[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]+)?([/?#]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (hostFirst.match(text).hasMatch())
        return QUrl(QStringLiteral("https://") + text);
    return QUrl(link);
}
