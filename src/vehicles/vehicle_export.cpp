/*
 * Builds two views of the vehicle register from one vehicle list and one clock reading: a sheet
 * with raw values, and a printable report with multi-line, coloured cells. Both walk the same
 * due-date table in card order. Both drop empty dates and the no-casco placeholder through
 * dueDate. Both count days left with VehicleCard::countdown, handing one LocalDates object to
 * every cell of a call. The sheet keeps dates, numbers and day counts as typed cells, while the
 * report turns them into display text.
 */
#include "vehicles/vehicle_export.h"

#include "vehicles/vehicle_card.h"

#include <cmath>

namespace {

// Pairs a column title with a pointer to the Araclarim member that holds the date; kasko is set
// only on the entry whose placeholder value counts as no date.
struct DueField {
    QString name;
    std::optional<QString> Araclarim::*field;
    bool kasko = false;
};

// Built once on first use and read by both exports, so header order and cell order come from one
// list. Each entry adds two sheet columns and one report column.
const QList<DueField>& dueFields()
{
    // The card's order.
    static const QList<DueField> fields {
        { QStringLiteral("Sigorta"), &Araclarim::aSigorta },
        { QStringLiteral("Muayene"), &Araclarim::aMuayene },
        { QStringLiteral("Egzoz"), &Araclarim::aEgsoz },
        { QStringLiteral("Kasko"), &Araclarim::aKasko, true },
    };
    return fields;
}

// A due date as the register gives it: an empty date, and the date a vehicle added without casco
// is saved with, are no date (as on the due board; the card counts an empty date as today, which in
// a report would read as a date that falls due now).
std::optional<QString> dueDate(const Araclarim& a, const DueField& due)
{
    // Reads the member through the pointer-to-member, so one function serves every entry.
    const std::optional<QString>& date = a.*(due.field);
    // Both checks compare the trimmed text, so a date of blanks, or the placeholder padded with
    // spaces, also reads as no date.
    if (!date || date->trimmed().isEmpty()
        || (due.kasko && date->trimmed() == QLatin1String(VehicleCard::kaskoPlaceholder)))
        return std::nullopt;
    return date;
}

// A readable date gives its day count as a number, and an unreadable one gives the card's text so
// the bad value still shows. Every other kind leaves the cell empty.
ExportCell::Value daysLeft(const VehicleCard::Countdown& c)
{
    if (c.kind == VehicleCard::Countdown::Days)
        return double(c.days);
    if (c.kind == VehicleCard::Countdown::Unreadable)
        return VehicleCard::countdownText(c);
    return ExportCell::Empty {};
}

// Lira per kilometre, to the kuruş, as the card's "Km Yakan" rounds it.
ExportCell::Value perKm(const std::optional<QString>& odeneny, const std::optional<QString>& gidenk)
{
    // A ratio is worked out only when both texts come back from numberText as doubles; any other
    // result leaves the cell empty.
    const auto paid = ExportCell::numberText(odeneny);
    const auto km = ExportCell::numberText(gidenk);
    const auto* p = std::get_if<double>(&paid);
    const auto* k = std::get_if<double>(&km);
    // Zero kilometres would divide by zero, so it also gives an empty cell.
    if (!p || !k || *k == 0)
        return ExportCell::Empty {};
    // Rounds to two decimals: 1500 paid over 320 km is 4.6875, times 100 is 468.75, rounded to
    // 469, giving 4.69.
    return std::round(*p / *k * 100) / 100;
}

// The card's colours for a due date: red once it has passed, orange before, grey without a date.
QColor dueColor(const VehicleCard::Countdown& c)
{
    if (c.kind != VehicleCard::Countdown::Days)
        return QColor(0x9E, 0x9E, 0x9E);
    return c.overdue() ? QColor(0xF4, 0x43, 0x36) : QColor(0xFF, 0x98, 0x00);
}

// A missing value and the literal text "null" both become an empty string, so the report never
// prints the word.
QString orEmpty(const std::optional<QString>& v) { return v && *v != QLatin1String("null") ? *v : QString(); }

// Trims each part and drops blank ones before joining with single spaces, so "Ford", "" and "2019"
// give "Ford 2019" with no double space.
QString joined(const QStringList& parts)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept.append(p.trimmed());
    return kept.join(QLatin1Char(' '));
}

} // namespace

// Each row must line up with the headers: five leading columns, then a date and a days-left column
// for each due entry, then six trailing columns.
ExportTable vehicleTable(const QList<Araclarim>& vehicles, const QDateTime& now)
{
    ExportTable table;
    table.sheetName = QStringLiteral("Araçlarım");
    table.headers = { QStringLiteral("Marka"), QStringLiteral("Model"), QStringLiteral("Model Yılı"),
        QStringLiteral("Plaka"), QStringLiteral("Yakıt") };
    for (const DueField& due : dueFields())
        table.headers << due.name + QStringLiteral(" Tarihi") << due.name + QStringLiteral(" Kalan Gün");
    table.headers << QStringLiteral("Son Bakım") << QStringLiteral("Bakım Km") << QStringLiteral("Ödenen (₺)")
                  << QStringLiteral("Giden Km") << QStringLiteral("Km Başına (₺)") << QStringLiteral("Not");

    // Created once per call and passed to every countdown of every row.
    VehicleCard::LocalDates dates;
    for (const Araclarim& a : vehicles) {
        QList<ExportCell::Value> row { ExportCell::text(a.aMarka), ExportCell::text(a.aModel),
            ExportCell::numberText(a.aYili), ExportCell::text(a.aPlaka), ExportCell::text(a.aYakit) };
        for (const DueField& due : dueFields()) {
            const auto date = dueDate(a, due);
            // The countdown gets the filtered date, so a placeholder casco date counts as no date
            // rather than as a real one.
            row << ExportCell::date(date) << daysLeft(VehicleCard::countdown(date, now, false, dates));
        }
        // The paid and kilometre cells and the per-km ratio read the same two members, so the
        // ratio matches the cells beside it.
        row << ExportCell::date(a.aBakimt) << ExportCell::numberText(a.aBakimk) << ExportCell::numberText(a.aOdeneny)
            << ExportCell::numberText(a.aGidenk) << perKm(a.aOdeneny, a.aGidenk) << ExportCell::text(a.aNot);
        table.rows.append(row);
    }
    return table;
}

// Packs each vehicle into one vehicle cell, one cell per due entry and one last-service cell.
PdfReport vehicleReport(const QList<Araclarim>& vehicles, const QDateTime& now)
{
    PdfReport report;
    report.title = QStringLiteral("Araçlarım");
    report.reportDate = now.date();
    report.headers = { QStringLiteral("Araç") };
    for (const DueField& due : dueFields())
        report.headers << due.name;
    report.headers << QStringLiteral("Son Bakım");

    VehicleCard::LocalDates dates;
    for (const Araclarim& a : vehicles) {
        QList<PdfReport::Cell> row;
        // Plate on the first line, then make, model and year joined. The third member is true only
        // for this cell; the due cells pass false.
        row.append({ joined({ orEmpty(a.aPlaka) }) + QLatin1Char('\n')
                + joined({ orEmpty(a.aMarka), orEmpty(a.aModel), orEmpty(a.aYili) }),
            {}, true });
        for (const DueField& due : dueFields()) {
            const auto date = dueDate(a, due);
            const VehicleCard::Countdown c = VehicleCard::countdown(date, now, false, dates);
            const QString when = ExportCell::display(ExportCell::date(date));
            // A readable date shows its day count with a passed or remaining suffix; any other
            // kind falls back to the card's text for that countdown.
            const QString left = c.kind == VehicleCard::Countdown::Days ? QString::number(c.days)
                    + (c.overdue() ? QStringLiteral(" gün (geçti)") : QStringLiteral(" gün kaldı"))
                                                                        : VehicleCard::countdownText(c);
            // Without a date only the countdown line is shown, so no blank first line appears.
            row.append({ when.isEmpty() ? left : when + QLatin1Char('\n') + left, dueColor(c), false });
        }
        // The kilometre line is added only when the value is present and not "null".
        const QString bakimKm = orEmpty(a.aBakimk);
        row.append({ ExportCell::display(ExportCell::date(a.aBakimt))
                + (bakimKm.isEmpty() ? QString() : QLatin1Char('\n') + bakimKm + QStringLiteral(" Km")),
            {}, false });
        report.rows.append(row);
    }
    return report;
}
