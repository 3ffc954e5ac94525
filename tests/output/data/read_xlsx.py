# Prints the cells of the first sheet of an xlsx workbook, one row a line, cells separated by
# TAB; backslash, TAB, CR and LF inside a cell are escaped as \\, \t, \r and \n; an empty
# cell prints as nothing. Used by the export tests to read workbooks the way a real reader does.
import re
import sys
import openpyxl

# Control characters are stored as _xHHHH_; spreadsheet programs show the character, openpyxl
# leaves the escape in the text.
ESCAPED_CHARACTER = re.compile(r"_x([0-9A-Fa-f]{4})_")

def escape(value):
    if value is None:
        return ""
    text = ESCAPED_CHARACTER.sub(lambda match: chr(int(match.group(1), 16)), str(value))
    return (text.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\r", "\\r").replace("\n", "\\n"))

sheet = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]
out = sys.stdout.buffer
for row in sheet.iter_rows(values_only=True):
    out.write(("\t".join(escape(value) for value in row) + "\n").encode("utf-8"))
