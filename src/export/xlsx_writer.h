#pragma once

#include "export/export_table.h"

#include <QString>

// Writes the table as an XLSX workbook of one sheet at `path`: a bold header row that stays in
// view when scrolling, numbers and dates as typed cells, each column as wide as its longest text.
// Throws std::runtime_error when the workbook cannot be written.
void writeXlsx(const ExportTable& table, const QString& path);
