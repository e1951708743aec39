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

// The report as an A4 PDF, in the app's own font (embedded, so Turkish letters read back as they
// are written); the header row repeats on every page. Laid out off the interface thread; each
// thread has font engines of its own, but the font files must be registered before any text is
// shown (registerReportFonts at start-up): registering one later freed engines still in use.
QByteArray pdfReportBytes(const PdfReport& report);

// The family the report is set in, and the registration of its embedded files with the font
// database: done once at start-up, before any text is shown (Startup::registerFonts).
QString reportFontFamily();
bool registerReportFonts();
