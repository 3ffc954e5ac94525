// The notice of code tables older than a data set's year, shown before its import starts.
#include <cstdio>
#include <exception>
#include <optional>

#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/masters/master_files.h"
#include "platform/numbers.h"
#include "platform/shared_read_file.h"

namespace {

struct YearTableNotice {
  const char* stem;
  const char* notice;  // takes the year of the table found
};

constexpr YearTableNotice kYearTableNotices[] = {
    {"submit", "現在の提出先マスターは%d年度です。\r\n"},
    {"notice", "現在の届出先マスターは%d年度です。\r\n"},
    {"chem", "現在の第一種指定化学物質マスターは%d年度です。\r\n"},
    {"industry", "現在の業種マスターは%d年度です。\r\n"},
    {"pref", "現在の都道府県マスターは%d年度です。\r\n"},
    {"city", "現在の市区町村マスターは%d年度です。\r\n"},
};

// The first line is read as far as a line read of the main sheet reaches.
constexpr std::size_t kLongestFirstLine = 8191;

// The data year of the main sheet, or nothing when its first line does not fit its layout or
// names no plausible year (the import reports that later).
std::optional<int> MainSheetYear(const std::filesystem::path& plantFile) {
  platform::SharedReadFile file;
  if (!file.Open(plantFile)) {
    return std::nullopt;
  }
  const std::string_view line = LineAt(file.Contents(), 0).substr(0, kLongestFirstLine);
  const int count = CountCsvFields(line);
  std::string yearText;
  GetCsvField(line, kPlantYearColumn, yearText);
  const int year = platform::AtoI(yearText);
  if ((count != kPlantColumnCount && count != kPlantColumnCountFrom2023) ||
      count != PlantColumnCount(year) || !IsPlausibleDataYear(year)) {
    return std::nullopt;
  }
  return year;
}

}  // namespace

std::string CVelmoraData::CheckMasterYear(const std::filesystem::path& plantFile) const {
  try {
    const std::optional<int> year = MainSheetYear(plantFile);
    if (!year) {
      return {};
    }
    const std::filesystem::path folder = CsvfilesFolder();
    std::string notice;
    for (const YearTableNotice& table : kYearTableNotices) {
      const std::optional<YearTable> found = FindYearTable(folder, table.stem, *year);
      if (found && found->year < *year) {
        char line[128];
        std::snprintf(line, sizeof line, table.notice, found->year);
        notice += line;
      }
    }
    if (!notice.empty()) {
      notice += "\r\n最新のマスタファイルを取得されることをご推奨します。\r\n";
    }
    return notice;
  } catch (const std::exception&) {
    // A folder that cannot be read, or no memory: no notice, and the import finds out.
    return {};
  }
}
