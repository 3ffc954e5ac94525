#pragma once
// The small data set of data/2023 imported by the real import job, with its code tables in
// data/csvfiles, and the aggregation run on it as the main frame runs it.
//
// Facilities (main industry): 1 札幌市中央区 (化学工業), 2 札幌市北区 (化学工業), 3 函館市
// (金属鉱業), 4 新宿区 (食料品製造業), 5 札幌市 itself (金属鉱業). Substance lines: 1 has
// substance 1 (大気 10, 下水道 2, 廃棄物 5) and the dioxins 167 (mg-TEQ, 大気 500); 2 has 1
// (大気 3.5); 3 has 2 (大気, 水域, 土壌 1 each); 4 has 2 (大気 9985, 下水道 2, 廃棄物 13) and
// 3 (大気 0.45, 水域 0.44); 5 has 3 (大気 7). Substance 5's name holds double quotes.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "aggregation/CSyukeiCell.h"
#include "aggregation/CTotalDataSyukei.h"
#include "datastore/store/CVelmoraData.h"
#include "../datastore/scratch_folder.h"
#include "../xlsx_cells.h"

namespace aggregation_test {

std::filesystem::path DataFolder();

// Imports data/2023 into the store (both lists in row order, nothing checked); other files
// may stand in for data/2023/besshi.csv and youshiki.csv.
void LoadFixture(CVelmoraData& store, const std::filesystem::path& matterFile = {},
                 const std::filesystem::path& plantFile = {});

// Chooses the records of a code table (none chosen: an empty list).
void Choose(CSearchTypeMaster& master, std::initializer_list<int> records);

// Sets kind and level of the store's aggregation condition, runs the job and waits; the
// final job state.
int RunAggregate(CVelmoraData& store, int kind, int area);

// The job's result after RunAggregate.
CTotalDataSyukei& Result(CVelmoraData& store);

// A fresh empty folder under the system's temporary folder, removed by its destructor.
class TemporaryFolder : public ScratchFolder {
 public:
  const std::filesystem::path& Path() const { return path(); }
};

std::string ReadFile(const std::filesystem::path& path);

// The names (cp932) of the files in a folder, in name order.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

using ::ReadXlsxCells;

// A test on the fixture's store, imported before each test and aggregated on demand.
class AggregatedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  // A result of the kind at the level, its cells as the job left them.
  CTotalDataSyukei& Aggregate(int kind, int area);
  // The cell's amounts from the first medium on, in medium order.
  static void SetAmounts(CSyukeiCell& cell, std::initializer_list<double> amounts);

  CVelmoraData m_store;
};

}  // namespace aggregation_test
