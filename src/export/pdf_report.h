#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A printable report: a title and the report's date at the top, then one table.
struct PdfReport {
    struct Cell {
        QString text; // lines are kept
        QColor color; // the text's colour; invalid for the normal one
        bool bold = false;
    };
    QString title;
    QDate reportDate;
    QStringList headers;
    QList<QList<Cell>> rows;
};

// Writes the report as an A4 PDF at `path`, in the app's own font (embedded, so Turkish letters
// read back as they are written). The header row repeats on every page. Throws
// std::runtime_error when the file cannot be written.
void writePdfReport(const PdfReport& report, const QString& path);

// The family the report is set in, and the registration of its embedded files with the font
// database: done once, on the interface thread before the first report is written.
QString reportFontFamily();
bool registerReportFonts();
