#include "datastore/masters/master_files.h"

#include <string>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CJobError.h"
#include "platform/paths.h"

namespace {

std::string YearTableName(std::string_view stem, int year) {
  return std::string(stem) + "_" + std::to_string(year) + ".csv";
}

}  // namespace

std::filesystem::path CsvfilesFolder() { return platform::ModuleFolder() / "csvfiles"; }

std::optional<YearTable> FindYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year) {
  for (int tried = year; tried >= kLowestMasterYear; --tried) {
    if (std::optional<std::filesystem::path> found =
            platform::FindFileIgnoringCase(folder, YearTableName(stem, tried))) {
      return YearTable{*found, tried};
    }
  }
  return std::nullopt;
}

std::filesystem::path RequireYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year) {
  if (std::optional<YearTable> found = FindYearTable(folder, stem, year)) {
    return found->path;
  }
  const std::filesystem::path wanted = folder / platform::PathFromCp932(YearTableName(stem, year));
  throw CCsvfileFormatException(platform::Cp932FromPath(wanted), 0, JOBERR_FILE_OPEN);
}
