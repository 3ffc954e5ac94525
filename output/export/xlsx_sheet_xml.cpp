#include "output/export/xlsx_sheet_xml.h"

#include <algorithm>
#include <charconv>

namespace {

void AppendColumnName(std::string& xml, int column) {
  char letters[4];
  int count = 0;
  for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
    letters[count++] = static_cast<char>('A' + (rest - 1) % 26);
  }
  while (count > 0) {
    xml += letters[--count];
  }
}

void AppendNumber(std::string& xml, int number) {
  char digits[12];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  xml.append(digits, result.ptr);
}

void AppendCellName(std::string& xml, int row, int column) {
  AppendColumnName(xml, column);
  AppendNumber(xml, row + 1);
}

bool IsSpace(char byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

bool IsHexDigit(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') || (byte >= 'a' && byte <= 'f');
}

// Whether an underscore at the start of the text begins a run _xHHHH_, which readers take for
// an escaped character.
bool BeginsEscapeRun(std::string_view text) {
  return text.size() >= 7 && text[0] == '_' && text[1] == 'x' && IsHexDigit(text[2]) &&
         IsHexDigit(text[3]) && IsHexDigit(text[4]) && IsHexDigit(text[5]) && text[6] == '_';
}

// Markup characters as entities; control characters that XML cannot hold as _xHHHH_, which
// spreadsheet programs show as the character (TAB and LF stay as they are); the underscore
// that begins such a run in the text itself as _x005F_, so that readers show the run as it stands.
void AppendEscaped(std::string& xml, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::size_t plain = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const unsigned char byte = static_cast<unsigned char>(text[index]);
    if (byte == '_') {
      if (BeginsEscapeRun(text.substr(index))) {
        xml.append(text.substr(plain, index - plain));
        xml += "_x005F_";
        plain = index + 1;
      }
      continue;
    }
    if (byte > '>' || (byte >= ' ' && byte != '&' && byte != '<' && byte != '>') ||
        byte == '\t' || byte == '\n') {
      continue;
    }
    xml.append(text.substr(plain, index - plain));
    plain = index + 1;
    switch (byte) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      default:
        xml += "_x00";
        xml += kHex[byte >> 4];
        xml += kHex[byte & 15];
        xml += '_';
        break;
    }
  }
  xml.append(text.substr(plain));
}

}  // namespace

bool XlsxSheetXml::AppendCell(std::string& xml, int row, int column, std::string_view text) {
  // A text ends at a NUL byte, as the xlsx library's C strings do.
  text = text.substr(0, text.find('\0'));
  if (text.empty()) {
    return true;
  }
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns ||
      (text.size() > kCellCharacters && CountCharacters(text) > kCellCharacters)) {
    return false;
  }
  if (row != m_nOpenRow) {
    EndRow(xml);
    xml += "<row r=\"";
    AppendNumber(xml, row + 1);
    xml += "\">";
    m_nOpenRow = row;
  }
  m_nFirstRow = std::min(m_nFirstRow, row);
  m_nLastRow = std::max(m_nLastRow, row);
  m_nFirstColumn = std::min(m_nFirstColumn, column);
  m_nLastColumn = std::max(m_nLastColumn, column);
  xml += "<c r=\"";
  AppendCellName(xml, row, column);
  // Space at either end would be dropped by a reader unless the text says to keep it.
  xml += IsSpace(text.front()) || IsSpace(text.back()) ? "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                                       : "\" t=\"inlineStr\"><is><t>";
  AppendEscaped(xml, text);
  xml += "</t></is></c>";
  return true;
}

void XlsxSheetXml::EndRow(std::string& xml) {
  if (m_nOpenRow >= 0) {
    xml += "</row>";
    m_nOpenRow = -1;
  }
}

void XlsxSheetXml::Include(const XlsxSheetXml& other) {
  m_nFirstRow = std::min(m_nFirstRow, other.m_nFirstRow);
  m_nLastRow = std::max(m_nLastRow, other.m_nLastRow);
  m_nFirstColumn = std::min(m_nFirstColumn, other.m_nFirstColumn);
  m_nLastColumn = std::max(m_nLastColumn, other.m_nLastColumn);
}

std::string XlsxSheetXml::Dimension() const {
  std::string range;
  if (m_nFirstRow == kRows) {
    return "A1";
  }
  AppendCellName(range, m_nFirstRow, m_nFirstColumn);
  if (m_nFirstRow != m_nLastRow || m_nFirstColumn != m_nLastColumn) {
    range += ':';
    AppendCellName(range, m_nLastRow, m_nLastColumn);
  }
  return range;
}

std::string XlsxSheetXml::Opening() const {
  // The widest range: "A1:XFD1048576".
  constexpr std::size_t kWidestDimension = 13;
  const std::string dimension = Dimension();
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<dimension ref=\"" +
         dimension + "\"" + std::string(kWidestDimension - dimension.size(), ' ') +
         "/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
         "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData>";
}

std::string_view XlsxSheetXml::Closing() {
  return "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
         "header=\"0.3\" footer=\"0.3\"/></worksheet>";
}
