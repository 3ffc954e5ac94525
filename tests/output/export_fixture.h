#pragma once
// A small data set in a store, loaded the way the import leaves it, and the export run as a
// job on it. The fixture data sets lie in data/<year>/ (main sheet youshiki.csv, attachment
// besshi.csv, industries tagyousyu.csv, each already in key order), their code tables in
// data/csvfiles/ and the files the export must write in data/<year>/expected/.
#include <filesystem>
#include <string>
#include <vector>

#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "../datastore/scratch_folder.h"
#include "../xlsx_cells.h"

namespace output_test {

std::filesystem::path DataFolder();
std::filesystem::path YearFolder(int year);

// Imports the year's three basic files into the store: indexes, rows, both lists (in row
// order, nothing checked) and the year's code tables.
void LoadFixture(CVelmoraData& store, int year);
// The same from another fixture folder that holds its own csvfiles/ and <year>/ folders.
void LoadDataSet(CVelmoraData& store, const std::filesystem::path& dataFolder, int year);

// Checks every entry of the row list.
void CheckAllRows(CVelmoraData& store);

// Waits while the store's job runs (at most 30 s); returns the job's state.
int WaitForJob(const CVelmoraData& store);

// PrepareOutput and StartOutput, then waits for the job; returns its final state.
int RunExport(CVelmoraData& store, const COutputSettings& request);

// A fresh empty folder under the system's temporary folder, removed by its destructor.
class TemporaryFolder : public ScratchFolder {
 public:
  const std::filesystem::path& Path() const { return path(); }
  std::filesystem::path operator/(const std::string& name) const { return path() / name; }
};

std::string ReadFile(const std::filesystem::path& path);

// The lines of a text (cp932 bytes) without their CR LF.
std::vector<std::string> SplitLines(const std::string& text);

using ::ReadXlsxCells;

// The cells a text export file stands for: its lines through the program's CSV reader,
// each without its trailing empty fields.
std::vector<std::vector<std::string>> CsvCells(const std::string& text);

}  // namespace output_test
