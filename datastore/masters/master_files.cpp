#include "datastore/masters/master_files.h"

#include <string>
#include <system_error>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CJobError.h"
#include "platform/cp932.h"
#include "platform/paths.h"

namespace {

std::string YearTableName(std::string_view stem, int year) {
  return std::string(stem) + "_" + std::to_string(year) + ".csv";
}

// The year of a file named "<stem>_<year>.csv" in any letter case, written as the program
// writes years (no leading zero); -1 for any other name.
int TableYearOf(std::string_view name, std::string_view stem) {
  const std::string upper = platform::ToUpperCp932(name);
  const std::string prefix = platform::ToUpperCp932(std::string(stem) + "_");
  constexpr std::string_view kSuffix = ".CSV";
  constexpr std::size_t kLongestYear = 9;  // fits an int
  if (upper.size() <= prefix.size() + kSuffix.size() || upper.compare(0, prefix.size(), prefix) != 0 ||
      upper.compare(upper.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return -1;
  }
  const std::string_view digits = std::string_view(upper).substr(
      prefix.size(), upper.size() - prefix.size() - kSuffix.size());
  if (digits.size() > kLongestYear || digits.front() == '0' ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return -1;
  }
  int year = 0;
  for (const char digit : digits) {
    year = year * 10 + (digit - '0');
  }
  return year;
}

}  // namespace

std::filesystem::path CsvfilesFolder() { return platform::ModuleFolder() / "csvfiles"; }

std::optional<YearTable> FindYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year) {
  // One listing of the folder, whatever the year: a damaged data year must not turn into one
  // scan per year tried.
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    return std::nullopt;
  }
  std::optional<YearTable> newest;
  bool newestIsExact = false;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!entry.is_regular_file(error)) {
      continue;
    }
    const std::string name = platform::Cp932FromPath(entry.path().filename());
    const int tableYear = TableYearOf(name, stem);
    if (tableYear < kLowestMasterYear || tableYear > year) {
      continue;
    }
    // Of two names of one year that differ in letter case, the exact name is taken.
    const bool exact = name == YearTableName(stem, tableYear);
    if (!newest || tableYear > newest->year || (tableYear == newest->year && exact && !newestIsExact)) {
      newest = YearTable{entry.path(), tableYear};
      newestIsExact = exact;
    }
  }
  return newest;
}

std::filesystem::path RequireYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year) {
  if (std::optional<YearTable> found = FindYearTable(folder, stem, year)) {
    return found->path;
  }
  const std::filesystem::path wanted = folder / platform::PathFromCp932(YearTableName(stem, year));
  throw CCsvfileFormatException(platform::Cp932FromPath(wanted), 0, JOBERR_FILE_OPEN);
}
