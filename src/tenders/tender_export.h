#pragma once

#include "export/export_table.h"
#include "tenders/Ihale.h"

#include <QList>

// The tenders of the last fetch as a sheet, the tender date as a date and time.
ExportTable tenderTable(const QList<IhaleResponse>& tenders);
