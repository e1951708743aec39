#pragma once

#include "export/export_table.h"
#include "export/pdf_report.h"
#include "vehicles/Araclarim.h"

#include <QDateTime>
#include <QList>

// The vehicle register as a sheet and as a printable report. Days left are counted as the cards
// count them, from one reading of the clock (`now`).
ExportTable vehicleTable(const QList<Araclarim>& vehicles, const QDateTime& now);
PdfReport vehicleReport(const QList<Araclarim>& vehicles, const QDateTime& now);
