#pragma once
// Where the code tables lie: the folder "csvfiles" beside the program, and the choice of the
// file of a per-year table ("chem_2015.csv" ...), the newest one not after the data year.
#include <filesystem>
#include <optional>
#include <string_view>

// The lowest year a per-year table is searched for; the register begins in 2001.
inline constexpr int kLowestMasterYear = 2000;

struct YearTable {
  std::filesystem::path path;
  int year = 0;
};

// The folder "csvfiles" in the program's own folder.
std::filesystem::path CsvfilesFolder();

// The file "<stem>_<year>.csv" in `folder` for the newest year not after `year` and not before
// kLowestMasterYear, from one listing of the folder; names are matched without regard to
// letter case.
std::optional<YearTable> FindYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year);

// As FindYearTable, but a table that has no file down to the lowest year throws
// CCsvfileFormatException (kind 256) with the path formed with the data year itself.
std::filesystem::path RequireYearTable(const std::filesystem::path& folder, std::string_view stem,
                                       int year);
