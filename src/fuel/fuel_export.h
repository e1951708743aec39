#pragma once

#include "export/export_table.h"
#include "fuel/Akaryakit.h"

#include <QList>

// The fetched price rows as a sheet: prices as numbers, validity dates as dates.
ExportTable fuelTable(const QList<AkaryakitResponse>& rows);
