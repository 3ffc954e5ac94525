#include "output/export/ExcelAgent.h"

#include <xlsxwriter.h>

#include <new>

#include "output/export/ExcelWriter.h"

namespace {

// An empty text leaves the cell empty: the library writes nothing for it.
bool WriteCell(lxw_worksheet* worksheet, int row, int column, const std::string& text) {
  return worksheet_write_string(worksheet, static_cast<lxw_row_t>(row),
                                static_cast<lxw_col_t>(column), text.c_str(),
                                nullptr) == LXW_NO_ERROR;
}

}  // namespace

bool ExcelAgent::WriteRow(lxw_worksheet* worksheet, int row, std::string_view line) {
  bool ok = true;
  int column = 0;
  std::string piece;
  for (;;) {
    const std::size_t tab = line.find('\t');
    piece.assign(line.substr(0, tab));
    ok = WriteCell(worksheet, row, column, piece) && ok;
    if (tab == std::string_view::npos) {
      return ok;
    }
    line.remove_prefix(tab + 1);
    ++column;
  }
}

bool ExcelAgent::WriteCells(lxw_worksheet* worksheet, int row,
                            const std::vector<std::string>& cells) {
  bool ok = true;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    ok = WriteCell(worksheet, row, static_cast<int>(column), cells[column]) && ok;
  }
  return ok;
}

bool ExcelAgent::WriteXlsxFile(const std::filesystem::path& fileName,
                               const std::vector<std::string>& lines) {
  ExcelWriter writer(fileName);
  if (!writer.HasWorkbook()) {
    return false;
  }
  try {
    for (std::size_t row = 0; row < lines.size(); ++row) {
      if (!writer.WriteRow(static_cast<int>(row), lines[row])) {
        writer.SetDeleteOnClose(true);
        writer.Close();
        return false;
      }
    }
  } catch (const std::bad_alloc&) {
    writer.SetDeleteOnClose(true);
    writer.Close();
    return false;
  }
  return writer.Close();
}

bool ExcelAgent::WriteXlsxFiles(
    const std::map<std::filesystem::path, std::vector<std::string>>& files) {
  for (const auto& [fileName, lines] : files) {
    if (!WriteXlsxFile(fileName, lines)) {
      return false;
    }
  }
  return true;
}
