/*
 * Writes an ExportTable to an XLSX file through libxlsxwriter. Header texts go in sheet row 0 with
 * a bold, bottom-bordered format, and table row r goes in sheet row r+1, each cell written by the
 * type its variant holds. Column widths are gathered while the cells are written and applied
 * afterwards, then the top row is frozen. The workbook handle sits in a unique_ptr whose deleter
 * closes it, so an exception from check still closes the file. On success the handle is released
 * and closed by hand so that the close's own error can be checked.
 */
#include "export/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Deleter that closes the workbook when the unique_ptr dies while an exception unwinds.
struct WorkbookCloser {
    void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

// Only whole seconds are carried over; any milliseconds in t are dropped.
lxw_datetime excelDateTime(const QDate& d, const QTime& t)
{
    return lxw_datetime { d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second()) };
}

// Column width in Excel's units (characters of the default font) for a text, with a little room.
double widthOf(const QString& text)
{
    // The longest line counts, because a wrapped cell needs only that width: "ab\ncdef" gives 4 +
    // 2 = 6, and nothing goes past 80.
    qsizetype longest = 0;
    for (const auto& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return std::min(80.0, double(longest) + 2.0);
}

// Turns a libxlsxwriter error into std::runtime_error, prefixed with `what`, which unwinds through
// WorkbookCloser.
void check(lxw_error error, const char* what)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(what) + ": " + lxw_strerror(error));
}

} // namespace

void writeXlsx(const ExportTable& table, const QString& path)
{
    // libxlsxwriter takes UTF-8 file names on every platform (it widens them itself on Windows).
    const QByteArray file = path.toUtf8();
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new(file.constData()));
    if (!workbook)
        throw std::runtime_error("workbook could not be made");
    // Cut to 31 characters, Excel's limit for sheet names; an empty name passes nullptr so the
    // library picks its default name.
    const QByteArray sheetName = table.sheetName.left(31).toUtf8();
    lxw_worksheet* sheet
        = workbook_add_worksheet(workbook.get(), sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!sheet)
        throw std::runtime_error("worksheet could not be added");

    lxw_format* header = workbook_add_format(workbook.get());
    format_set_bold(header);
    format_set_bottom(header, LXW_BORDER_THIN);
    lxw_format* dateFormat = workbook_add_format(workbook.get());
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(workbook.get());
    format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm");
    lxw_format* wrapped = workbook_add_format(workbook.get());
    format_set_text_wrap(wrapped);
    format_set_align(wrapped, LXW_ALIGN_VERTICAL_TOP);

    // One width per header to start; a row with more cells than headers grows the list below.
    QList<double> widths(table.headers.size(), 0.0);
    for (qsizetype c = 0; c < table.headers.size(); ++c) {
        widths[c] = widthOf(table.headers[c]);
        check(worksheet_write_string(sheet, 0, lxw_col_t(c), table.headers[c].toUtf8().constData(), header), "header");
    }
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const auto row = lxw_row_t(r + 1);
        const auto& cells = table.rows[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const auto col = lxw_col_t(c);
            const ExportCell::Value& cell = cells[c];
            // Extra cells past the last header still get a column width.
            if (c >= widths.size())
                widths.resize(c + 1, 0.0);
            widths[c] = std::max(widths[c], widthOf(ExportCell::display(cell)));
            lxw_error error = LXW_NO_ERROR;
            // Strings that hold a newline use the wrapping, top-aligned format so every line
            // shows. A variant holding none of the four handled types writes nothing and leaves
            // error at LXW_NO_ERROR.
            if (const auto* s = std::get_if<QString>(&cell)) {
                error = worksheet_write_string(
                    sheet, row, col, s->toUtf8().constData(), s->contains(QLatin1Char('\n')) ? wrapped : nullptr);
            } else if (const auto* d = std::get_if<double>(&cell)) {
                error = worksheet_write_number(sheet, row, col, *d, nullptr);
            } else if (const auto* day = std::get_if<QDate>(&cell)) {
                // A plain date is written as midnight of that day and shown through the dd.mm.yyyy
                // format.
                lxw_datetime when = excelDateTime(*day, QTime(0, 0));
                error = worksheet_write_datetime(sheet, row, col, &when, dateFormat);
            } else if (const auto* at = std::get_if<QDateTime>(&cell)) {
                lxw_datetime when = excelDateTime(at->date(), at->time());
                error = worksheet_write_datetime(sheet, row, col, &when, dateTimeFormat);
            }
            check(error, "cell");
        }
    }
    // Widths are set only after every row, when each column's widest text is known.
    for (qsizetype c = 0; c < widths.size(); ++c)
        check(worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr), "column");
    // One frozen row keeps the headers in view while scrolling.
    worksheet_freeze_panes(sheet, 1, 0);

    // release() first, so the deleter does not close the workbook a second time; the file is
    // written during the close, hence the check.
    check(workbook_close(workbook.release()), "workbook");
}
