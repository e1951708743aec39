/*
 * Builds the export sheet of fetched price rows: a fixed header row, then one row per response in
 * the given order.
 */
#include "fuel/fuel_export.h"

ExportTable fuelTable(const QList<AkaryakitResponse>& rows)
{
    ExportTable table;
    table.sheetName = QStringLiteral("Akaryakıt Fiyatları");
    table.headers = { QStringLiteral("Ürün"), QStringLiteral("İlçe"), QStringLiteral("KDV'siz Fiyat"),
        QStringLiteral("KDV'li Fiyat"), QStringLiteral("Başlangıç Tarihi"), QStringLiteral("Bitiş Tarihi") };
    // Cells follow the header order; missing values are handed to the ExportCell helpers as they
    // are.
    for (const AkaryakitResponse& r : rows)
        table.rows.append({ ExportCell::text(r.adi), ExportCell::text(r.ilce), ExportCell::number(r.kdvsiz),
            ExportCell::number(r.kdvli), ExportCell::date(r.bas), ExportCell::date(r.bit) });
    return table;
}
