"""Reads an XLSX workbook with openpyxl and prints what a test checks, as JSON: the sheet's name,
its frozen cell, each column's width, and every cell as [type, value, number format]."""
import datetime
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]


def cell(c):
    v = c.value
    if v is None:
        return ["none", None, c.number_format]
    if isinstance(v, datetime.datetime):
        return ["datetime", v.isoformat(), c.number_format]
    if isinstance(v, bool):
        return ["bool", v, c.number_format]
    if isinstance(v, int):
        return ["int", v, c.number_format]
    if isinstance(v, float):
        return ["float", v, c.number_format]
    return ["str", v, c.number_format]


widths = {}
for letter, dim in sheet.column_dimensions.items():
    widths[letter] = dim.width
json.dump({
    "sheets": len(book.worksheets),
    "title": sheet.title,
    "frozen": sheet.freeze_panes,
    "bold_header": all(c.font.bold for c in sheet[1]),
    "widths": [widths.get(openpyxl.utils.get_column_letter(i + 1)) for i in range(sheet.max_column)],
    "rows": [[cell(c) for c in row] for row in sheet.iter_rows()],
}, sys.stdout, ensure_ascii=False)
