/*
 * Writes the lines as rows of one xlsx workbook through an ExcelWriter, so line i becomes row i. A
 * refused row or a memory shortage marks the file for deletion, and the file is closed before
 * returning false.
 */
#include "output/export/ExcelAgent.h"

#include <new>

#include "output/export/ExcelWriter.h"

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
