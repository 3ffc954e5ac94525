// The CSV files and xlsx workbooks of an aggregation result.
#include <new>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/file_name_part.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "output/export/ExcelAgent.h"
#include "output/export/quoted_csv_line.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;

namespace {

// Removes every file an output has created so far.
void RemoveFiles(const std::vector<fs::path>& files) {
  // Removes each created file in turn; the failure paths use this so a failed output leaves none
  // of its files behind.
  for (const fs::path& file : files) {
    platform::RemoveRegularFile(file);
  }
}

}  // namespace

std::string CTotalDataSyukei::FileNamePart(const std::string& timeStamp,
                                           const std::string& yearText, int area) const {
  // Per-area output appends the area's code and name, which for the whole country are an empty
  // code and the nationwide name. One-file output appends a label for the condition's area level
  // instead.
  std::string name = timeStamp + "_" + yearText + "年度_" + GetKindWord() + "別集計_";
  if (IsPerAreaOutput()) {
    const int record = GetAreaRecord(area);
    name += FileNameSafe(GetAreaCode(record)) + "_" +
            FileNameSafe(GetAreaName(record));
  } else {
    name += OneFileLabel(m_pItem != nullptr ? m_pItem->m_nArea : AREA_NATION);
  }
  return name;
}

fs::path CTotalDataSyukei::GetCsvFileName(const fs::path& folder, const std::string& timeStamp,
                                          int area) const {
  // CSV names use the condition's year text as written, whereas workbook names use m_nYear in
  // decimal.
  const std::string year = m_pItem != nullptr ? m_pItem->m_strYear : std::string();
  return folder / platform::PathFromCp932(FileNamePart(timeStamp, year, area) + ".csv");
}

void CTotalDataSyukei::GetExcelFileName(const fs::path& folder, const std::string& timeStamp,
                                        int area, fs::path& path, std::string& areaName) const {
  path = folder / platform::PathFromCp932(
                      FileNamePart(timeStamp, std::to_string(m_nYear), area) + ".xlsx");
  // The area name is returned alongside the path so that WriteExcel can head the area's lines with
  // it.
  areaName = GetAreaName(GetAreaRecord(area));
}

std::string CTotalDataSyukei::GetCsvAreaLine(int area, const std::string& areaName) const {
  (void)area;
  return areaName;
}

bool CTotalDataSyukei::WriteFiles(const fs::path& folder, const std::string& timeStamp,
                                  fs::path& failedFile) const {
  return m_bExcel != 0 ? WriteExcel(folder, timeStamp, failedFile)
                       : WriteCsv(folder, timeStamp, failedFile);
}

bool CTotalDataSyukei::WriteCsv(const fs::path& folder, const std::string& timeStamp,
                                fs::path& failedFile) const {
  // Every file opened is recorded here, including ones already closed, so that a later failure
  // removes them all.
  std::vector<fs::path> created;
  platform::LineWriter writer;
  fs::path current;
  // The open writer is discarded first, then every created file is removed, and failedFile is set
  // to the last path attempted.
  const auto fail = [&] {
    if (writer.IsOpen()) {
      writer.Discard();
    }
    RemoveFiles(created);
    failedFile = current;
    return false;
  };
  try {
    // With no areas no file is opened and the output succeeds.
    const int areas = GetAreaCount();
    std::string text;
    std::string line;
    std::vector<Record> records;
    for (int area = 0; area < areas; ++area) {
      // One-file output opens its single file at area 0, while per-area output opens a new file
      // for each area.
      if (area == 0 || IsPerAreaOutput()) {
        current = GetCsvFileName(folder, timeStamp, area);
        if (!writer.Open(current)) {
          return fail();
        }
        created.push_back(current);
      }
      const std::string areaName = GetAreaName(GetAreaRecord(area));
      text.clear();
      // In one-file output each area starts with its area line and ends with an extra CR LF.
      if (!IsPerAreaOutput()) {
        text += GetCsvAreaLine(area, areaName) + "\r\n";
      }
      // Each area's lines start from a fresh header record, followed by the kind's lines for that
      // area.
      records.assign(1, Record());
      GetHeaderRecord(records.front());
      AddAreaRecords(area, areaName, records);
      for (std::size_t index = 0; index < records.size(); ++index) {
        FormatQuotedCsvLine(records[index], line);
        text += line;
        // Lines are always separated by CR LF, but the last line of an area gets one only when the
        // kind asks for it; for example, an industry file ends right after its 合計 line.
        if (index + 1 < records.size() || CsvAreaEndsWithLineEnd()) {
          text += "\r\n";
        }
      }
      if (!IsPerAreaOutput()) {
        text += "\r\n";
      }
      if (!writer.Write(text)) {
        return fail();
      }
      // A per-area file is closed right after its single write.
      if (IsPerAreaOutput() && !writer.Close()) {
        return fail();
      }
    }
    // This closes the single file of a one-file output.
    if (writer.IsOpen() && !writer.Close()) {
      return fail();
    }
  } catch (const std::bad_alloc&) {
    return fail();
  }
  return true;
}

bool CTotalDataSyukei::WriteExcel(const fs::path& folder, const std::string& timeStamp,
                                  fs::path& failedFile) const {
  // Only workbooks that were fully written are listed here.
  std::vector<fs::path> written;
  fs::path current;
  try {
    ExcelAgent agent;
    std::vector<std::string> lines;
    std::string areaName;
    const int areas = GetAreaCount();
    for (int area = 0; area < areas; ++area) {
      GetExcelFileName(folder, timeStamp, area, current, areaName);
      // In one-file output the lines accumulate over every area until the last one is reached.
      AddHeaderLines(lines, area, areaName);
      AddTextRows(lines, area, areaName);
      // Each workbook is written as soon as its lines are complete, so no more than one
      // workbook's lines are held at a time.
      if (IsPerAreaOutput() || area == areas - 1) {
        if (!agent.WriteXlsxFile(current, lines)) {
          RemoveFiles(written);
          failedFile = current;
          return false;
        }
        written.push_back(current);
        lines.clear();
      }
    }
  } catch (const std::bad_alloc&) {
    RemoveFiles(written);
    failedFile = current;
    return false;
  }
  return true;
}
