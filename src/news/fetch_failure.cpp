#include "news/fetch_failure.h"

#include "app/MessageBar.h"

#include <QCoreApplication>
#include <QTimer>

namespace NewsFailure {

void tell(MessageBar* bar)
{
    if (!bar)
        return;
    // Running while the bar shows the text (its display time): a child of the bar, so each app
    // (and each test) has its own.
    auto* shown = bar->findChild<QTimer*>(QStringLiteral("newsFailureShown"), Qt::FindDirectChildrenOnly);
    if (!shown) {
        shown = new QTimer(bar);
        shown->setObjectName(QStringLiteral("newsFailureShown"));
        shown->setSingleShot(true);
        shown->setInterval(4000);
    }
    if (shown->isActive())
        return;
    shown->start();
    bar->show(QCoreApplication::translate("NewsFailure", "Veriler getirilemedi. Lütfen tekrar deneyiniz."));
}

} // namespace NewsFailure
