/*
 * Builds the export sheet of tenders: six columns in a fixed order and one row per tender in list
 * order, with the tender date written as a date cell and the rest as text.
 */
#include "tenders/tender_export.h"

ExportTable tenderTable(const QList<IhaleResponse>& tenders)
{
    ExportTable table;
    table.sheetName = QStringLiteral("İhaleler");
    table.headers = { QStringLiteral("İhale No"), QStringLiteral("İhale Adı"), QStringLiteral("Kurum"),
        QStringLiteral("İhale Tarihi"), QStringLiteral("Açıklama"), QStringLiteral("Bağlantı") };
    for (const IhaleResponse& t : tenders)
        table.rows.append({ ExportCell::text(t.no), ExportCell::text(t.name), ExportCell::text(t.bag),
            ExportCell::date(t.tar), ExportCell::text(t.aciklama), ExportCell::text(t.link) });
    return table;
}
