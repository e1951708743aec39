#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A table to hand out as a file: headers and rows of typed cells, so that a spreadsheet gets real
// numbers and dates, not their texts.
namespace ExportCell {
struct Empty {
    bool operator==(const Empty&) const = default;
};
using Value = std::variant<Empty, QString, double, QDate, QDateTime>;

// A text from the back end: empty for an absent value, the empty text and the word null.
Value text(const std::optional<QString>& v);
Value number(const std::optional<double>& v);
// A date as the back end sends it ("2026-12-15", "2026-3-5", "2026-12-15 14:30", with or without
// seconds): a date, or a date and time when it has a time of day; the text as it is when it is
// no date at all, so that nothing is lost.
Value date(const std::optional<QString>& v);
// A decimal number kept as text ("150", "12.5"): the number, or the text when it is none.
Value numberText(const std::optional<QString>& v);
// What the cell reads as, for widths and for the printed report ("15.12.2026", "7.25").
QString display(const Value& v);
} // namespace ExportCell

struct ExportTable {
    QString sheetName;
    QStringList headers;
    QList<QList<ExportCell::Value>> rows;
};
