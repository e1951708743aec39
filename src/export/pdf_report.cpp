/*
 * Renders a titled table as A4 PDF bytes in memory. A QTextDocument receives the title, the report
 * date and a table of the headers and cell texts. It is then printed through QPdfWriter into a
 * QBuffer. Every text uses the report font family with shaping turned off. registerReportFonts()
 * loads that family from the resources once; pdfReportBytes() itself only names it.
 */
#include "export/pdf_report.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Shaping swaps some capitals for alternate glyphs that have no character of their own, and the
// PDF then cannot say which letter they are (a text reader drops them): the report needs none of it.
constexpr auto noShaping = QFont::PreferNoShaping;

QTextCharFormat charFormat(double points, bool bold, const QColor& color = {})
{
    QTextCharFormat f;
    f.setFontFamilies({ reportFontFamily() });
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontStyleStrategy(noShaping);
    // An invalid default color leaves the foreground to the document, so only cells given a color
    // change it.
    if (color.isValid())
        f.setForeground(color);
    return f;
}

void fillCell(QTextTable* table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    // Each line goes into its own block, so a newline in the text starts a new paragraph inside
    // the cell.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i], format);
    }
}

} // namespace

QString reportFontFamily() { return QStringLiteral("Source Sans Pro"); }

bool registerReportFonts()
{
    // The function-local static runs the loading once per process. Later calls return the first
    // result, which is true only when both fonts were added.
    static const bool registered = [] {
        const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/SourceSansPro-Regular.ttf"));
        const int bold = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/SourceSansPro-Bold.ttf"));
        return regular >= 0 && bold >= 0;
    }();
    return registered;
}

QByteArray pdfReportBytes(const PdfReport& report)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);

    QTextDocument document;
    // The margins come from the writer's page setup, so the document adds none of its own.
    document.setDocumentMargin(0);
    QFont font(reportFontFamily(), 9);
    font.setStyleStrategy(noShaping);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);

    cursor.insertText(report.title, charFormat(16, true));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Rapor tarihi: ") + report.reportDate.toString(QStringLiteral("dd.MM.yyyy")),
        charFormat(10, false, QColor(0x61, 0x61, 0x61)));
    cursor.insertBlock();

    QTextTableFormat tableFormat;
    // With one header row, the table's first row is repeated at the top of each printed page.
    tableFormat.setHeaderRowCount(1);
    tableFormat.setCellPadding(4);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(0.5);
    tableFormat.setBorderBrush(QColor(0xBD, 0xBD, 0xBD));
    tableFormat.setBorderCollapse(true);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setTopMargin(12);
    const int columns = int(report.headers.size());
    // The table has one row more than the data, for the headers, and as many columns as there are
    // headers.
    QTextTable* table = cursor.insertTable(int(report.rows.size()) + 1, columns, tableFormat);

    QTextCharFormat headerShade;
    headerShade.setBackground(QColor(0xEE, 0xEE, 0xEE));
    for (int c = 0; c < columns; ++c) {
        table->cellAt(0, c).setFormat(headerShade);
        fillCell(table, 0, c, report.headers[c], charFormat(9, true));
    }
    for (int r = 0; r < report.rows.size(); ++r) {
        const auto& cells = report.rows[r];
        // A row with more cells than headers is cut to the headers; a row with fewer leaves its
        // last cells empty.
        for (int c = 0; c < columns && c < cells.size(); ++c)
            fillCell(table, r + 1, c, cells[c].text, charFormat(9, cells[c].bold, cells[c].color));
    }

    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The writer prints at 300 dots per inch, on the A4 page with the 15 mm margins set above.
    writer.setResolution(300);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Kalvena"));
    // print() lays the document out over the writer's pages, and the buffer is closed before its
    // bytes are returned.
    document.print(&writer);
    file.close();
    return bytes;
}
