/*
 * Sets the bounds of the query date range and opens the picker, handing back the picked range as
 * request-form text.
 */
#include "fuel/TarihAraligi.h"

#include "app/Navigator.h"
#include "components/text_forms.h"

namespace TarihAraligi {

QDate ilkGun() { return QDate(2015, 1, 1); }

QDate sonGun(const QDate& bugun) { return QDate(bugun.year() + 1, 12, 31); }

QFuture<void> sec(Navigator* navigator, QObject* owner, const QDate& bugun,
    std::function<void(const QString& bas, const QString& bit)> secildi)
{
    // The picker opens on seven days before today through today. The continuation is tied to
    // owner, so it runs in owner's context.
    return navigator->pickDateRange({ bugun.addDays(-7), bugun }, ilkGun(), sonGun(bugun), owner)
        .then(owner, [secildi = std::move(secildi)](const std::optional<DateRange>& range) {
            // A cancelled picker or an invalid end calls nothing, so the previous range stays.
            if (range && range->first.isValid() && range->last.isValid())
                secildi(TextForms::dateRequestForm(range->first), TextForms::dateRequestForm(range->last));
        });
}

} // namespace TarihAraligi
