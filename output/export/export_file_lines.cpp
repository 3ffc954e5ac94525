/*
 * Counts the lines of the largest file an export will write, from the stored request, so that an
 * xlsx export exceeding one sheet's rows can be refused.
 */
#include "output/export/export_file_lines.h"

#include <algorithm>

#include "output/export/xlsx_sheet_xml.h"

bool WritesAttachmentFiles(const COutputSettings& request) {
  return !request.m_szPath[1].empty() && !request.m_szPath[2].empty();
}

std::int64_t LongestFileLines(const COutputSettings& stored) {
  std::int64_t records = stored.m_nMatterCount;  // a merged or statistics line per attachment
  if (stored.m_nKind == OUTPUT_BASIC) {
    records = stored.m_nPlantCount;
    // The attachment and industries files count only when they are written.
    if (WritesAttachmentFiles(stored)) {
      records = std::max({records, std::int64_t{stored.m_nMatterCount},
                          std::int64_t{stored.m_nIndustryCount}});
    }
  }
  // The header adds a line only when m_bHeader is exactly 1.
  return records + (stored.m_bHeader == 1 ? 1 : 0);
}

bool FitsXlsxSheets(const COutputSettings& stored) {
  return stored.m_nFormat != OUTPUT_FORMAT_XLSX || LongestFileLines(stored) <= XlsxSheetXml::kRows;
}
