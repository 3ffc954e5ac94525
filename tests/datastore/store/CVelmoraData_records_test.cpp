/*
 * Exercises the store's flat record tables (rows, plant, substance and industry indexes, row and
 * plant lists, print groups) through their kind-selected getters and setters. The tests show how
 * each field narrows what it stores, what fresh tables hold, and that unknown kinds or
 * out-of-range indexes change nothing and read as 0. They also check job defaults, progress
 * clamping, whole-record copies of output settings, and the store's ownership of its latest result
 * objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "datastore/store/CVelmoraData.h"

namespace {

// One field round trip: a value written under `kind` and the value expected back.
struct ValueCase {
  int kind;
  int stored;
  int read;  // 16-bit fields keep the low 16 bits, flags become 0 or 1
};

// A fresh store sorts on column 0 ascending, has no job error, holds empty tables and lists, and
// has no plant file handle.
TEST(CVelmoraDataRecords, NewStoreIsIdleAndCleared) {
  CVelmoraData store;
  EXPECT_EQ(store.GetJobState(), JOB_IDLE);
  EXPECT_EQ(store.GetProgress(), 0);
  EXPECT_EQ(store.IsCancelled(), 0);
  CSortOrder order;
  store.GetSortOrder(order);
  EXPECT_EQ(order.m_nColumn, 0);
  EXPECT_EQ(order.m_nDirection, 1);
  CJobError error;
  store.GetJobError(error);
  EXPECT_EQ(error.m_nCode, JOBERR_NONE);
  EXPECT_EQ(store.GetPlantCount() + store.GetMatterCount() + store.GetIndustryCount(), 0);
  EXPECT_EQ(store.GetRowCount() + store.GetRowListCount() + store.GetPlantListCount(), 0);
  EXPECT_EQ(store.GetPlantFileHandle(), nullptr);
}

TEST(CVelmoraDataRecords, RowFieldsRoundTrip) {
  CVelmoraData store;
  store.AllocRows(2);
  // 70000 keeps its low 16 bits, so it reads 70000 − 65536 = 4464, and 65537 likewise reads 1.
  const ValueCase cases[] = {
      {ROW_ATTACH_NO, 70000, 70000 - 65536},
      {ROW_PLANT_REC, 123456, 123456},
      {ROW_MATTER_REC, 7, 7},
      {ROW_FIRST_MATTER, 5, 5},
      {ROW_FIRST_INDUSTRY, -1, -1},
      {ROW_MATTER_COUNT, 65537, 1},
      {ROW_INDUSTRY_COUNT, 3, 3},
      {ROW_HIT, 7, 1},
  };
  for (const auto& test : cases) {
    store.SetRowValue(test.kind, 1, test.stored);
    EXPECT_EQ(store.GetRowValue(test.kind, 1), test.read) << "kind " << test.kind;
    // Row 0 is never written, so it shows the fresh defaults: 0 for every field except the first
    // industry, which starts at -1.
    EXPECT_EQ(store.GetRowValue(test.kind, 0), test.kind == ROW_FIRST_INDUSTRY ? -1 : 0);
  }
  // Kind 99 names no field, so the write is dropped. ROW_KEY is a text field and has no integer
  // value.
  store.SetRowValue(99, 1, 5);
  EXPECT_EQ(store.GetRowValue(99, 1), 0);
  EXPECT_EQ(store.GetRowValue(ROW_KEY, 1), 0);

  // The 20-byte key is cut to 17 bytes, both through GetRowKey and in the raw record. Asking with
  // a non-key kind leaves the output string untouched.
  store.SetRowKey(ROW_KEY, 1, "12345678901234567890");
  std::string key = "unchanged";
  store.GetRowKey(ROW_HIT, 1, key);
  EXPECT_EQ(key, "unchanged");
  store.GetRowKey(ROW_KEY, 1, key);
  EXPECT_EQ(key, "12345678901234567");  // at most 17 bytes
  ASSERT_NE(store.GetRowRecord(1), nullptr);
  EXPECT_STREQ(store.GetRowRecord(1)->m_szKey, "12345678901234567");
}

TEST(CVelmoraDataRecords, IndexFieldsRoundTrip) {
  CVelmoraData store;
  store.AllocPlantIndex(1);
  store.AllocMatterIndex(1);
  store.AllocIndustryIndex(1);
  // A negative selected flag still reads 1. The prefecture is text, so an integer write and read
  // on it do nothing.
  const ValueCase plant[] = {
      {PLANTIDX_OFFSET, 4096, 4096},     {PLANTIDX_FIRST_MATTER, 12, 12},
      {PLANTIDX_MATTER_COUNT, 65536 + 9, 9}, {PLANTIDX_SELECTED, -3, 1},
      {PLANTIDX_COLUMNS, 23, 23},        {PLANTIDX_PREF, 5, 0},
  };
  for (const auto& test : plant) {
    store.SetPlantIndexValue(test.kind, 0, test.stored);
    EXPECT_EQ(store.GetPlantIndexValue(test.kind, 0), test.read) << "kind " << test.kind;
  }
  const ValueCase matter[] = {
      {MATTERIDX_OFFSET, 99, 99}, {MATTERIDX_SELECTED, 2, 1}, {MATTERIDX_COLUMNS, 41, 41},
      {7, 1, 0},
  };
  for (const auto& test : matter) {
    store.SetMatterIndexValue(test.kind, 0, test.stored);
    EXPECT_EQ(store.GetMatterIndexValue(test.kind, 0), test.read) << "kind " << test.kind;
  }
  const ValueCase industry[] = {
      {INDUSTRYIDX_OFFSET, 17, 17}, {INDUSTRYIDX_SELECTED, 9, 1}, {2, 1, 0},
  };
  for (const auto& test : industry) {
    store.SetIndustryIndexValue(test.kind, 0, test.stored);
    EXPECT_EQ(store.GetIndustryIndexValue(test.kind, 0), test.read) << "kind " << test.kind;
  }

  // Texts are cut to their field widths: two bytes for the prefecture and three for the
  // municipality.
  store.SetPlantIndexText(PLANTIDX_PREF, 0, "131");
  store.SetPlantIndexText(PLANTIDX_CITY, 0, "1234");
  std::string text;
  store.GetPlantIndexText(PLANTIDX_PREF, 0, text);
  EXPECT_EQ(text, "13");
  store.GetPlantIndexText(PLANTIDX_CITY, 0, text);
  EXPECT_EQ(text, "123");
  store.GetPlantIndexText(PLANTIDX_OFFSET, 0, text);
  EXPECT_EQ(text, "123");  // other kinds leave the text alone
}

TEST(CVelmoraDataRecords, ListFieldsRoundTripAndCountChecks) {
  CVelmoraData store;
  store.AllocRowList(3);
  const ValueCase cases[] = {
      {LIST_ROW, 1000000, 1000000},
      {LIST_CHECKED, 5, 1},
      {LIST_SELECTED, -1, -1},
      {LIST_SELECTED, 40000, 40000 - 65536},  // signed 16 bits
      {9, 4, 0},
  };
  for (const auto& test : cases) {
    store.SetRowListValue(test.kind, 1, test.stored);
    EXPECT_EQ(store.GetRowListValue(test.kind, 1), test.read) << "kind " << test.kind;
    store.SetPlantListValue(test.kind, 0, test.stored);
  }
  // Entry 1 was checked in the loop, so checking entry 2 as well brings the count to 2.
  store.SetRowListValue(LIST_CHECKED, 2, 1);
  EXPECT_EQ(store.CountCheckedRows(), 2);
  store.AllocPlantList(2);  // a new list starts unchecked
  store.SetPlantListValue(LIST_CHECKED, 1, 1);
  EXPECT_EQ(store.CountCheckedPlants(), 1);

  // Replacing the list takes whole entries, with the row number first. Only one of the two entries
  // carries a check.
  store.ReplaceRowList({{4, 1, 0}, {2, 0, 0}});
  EXPECT_EQ(store.GetRowListCount(), 2);
  EXPECT_EQ(store.GetRowListValue(LIST_ROW, 1), 2);
  EXPECT_EQ(store.CountCheckedRows(), 1);
}

// PGROUP_COUNT sizes a group's substance records, which SetPrintGroupRow then fills. Row kinds and
// value kinds do not cross, so each reads 0 through the other accessor.
TEST(CVelmoraDataRecords, PrintGroupsOwnTheirSubstanceRecords) {
  CVelmoraData store;
  store.AllocPrintGroups(2);
  store.SetPrintGroupValue(PGROUP_COUNT, 1, 3);
  store.SetPrintGroupRow(PGROUP_ROWS, 1, 2, 42);
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_COUNT, 1), 3);
  EXPECT_EQ(store.GetPrintGroupRow(PGROUP_ROWS, 1, 2), 42);
  EXPECT_EQ(store.GetPrintGroupRow(PGROUP_PAGES, 1, 2), 0);
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_ROWS, 1), 0);

  // Setting the count again replaces the records.
  store.SetPrintGroupValue(PGROUP_COUNT, 1, 5);
  // Record 2 reads 0 again because the five new records start cleared.
  EXPECT_EQ(store.GetPrintGroupValue(PGROUP_COUNT, 1), 5);
  EXPECT_EQ(store.GetPrintGroupRow(PGROUP_ROWS, 1, 2), 0);

  const ValueCase cases[] = {
      {PGROUP_PLANT_REC, 8, 8}, {PGROUP_INDUSTRY_COUNT, 2, 2}, {PGROUP_FIRST_INDUSTRY, 6, 6},
      {PGROUP_PAGES, 3, 3},
  };
  for (const auto& test : cases) {
    store.SetPrintGroupValue(test.kind, 0, test.stored);
    EXPECT_EQ(store.GetPrintGroupValue(test.kind, 0), test.read) << "kind " << test.kind;
  }
}

// AllocRows(0) leaves no rows, so writes to row 0 are dropped and its record pointer is null.
TEST(CVelmoraDataRecords, AllocatingNoneFreesAndOutOfRangeChangesNothing) {
  CVelmoraData store;
  store.AllocRows(4);
  store.AllocRows(0);
  EXPECT_EQ(store.GetRowCount(), 0);
  store.SetRowValue(ROW_HIT, 0, 1);
  EXPECT_EQ(store.GetRowValue(ROW_HIT, 0), 0);
  EXPECT_EQ(store.GetRowRecord(0), nullptr);

  store.AllocPrintGroups(1);
  store.SetPrintGroupRow(PGROUP_ROWS, 0, 0, 5);  // no substance records yet
  EXPECT_EQ(store.GetPrintGroupRow(PGROUP_ROWS, 0, 0), 0);
  // A negative index reads 0.
  EXPECT_EQ(store.GetPlantIndexValue(PLANTIDX_OFFSET, -1), 0);
  std::string field = "x";
  store.GetPlantField(0, 0, 100, field);  // no index, no file
  EXPECT_EQ(field, "");
}

// Progress runs from 0 to 300. 450 is clamped to 300, and a ratio scales 300, so 1/3 gives 100 and
// 7/7 gives 300.
TEST(CVelmoraDataRecords, ProgressStaysWithinItsRange) {
  CVelmoraData store;
  store.SetProgress(450);
  EXPECT_EQ(store.GetProgress(), 300);
  store.SetProgressRatio(1, 3);
  EXPECT_EQ(store.GetProgress(), 100);
  store.SetProgressRatio(7, 7);
  EXPECT_EQ(store.GetProgress(), 300);
  store.SetProgressRatio(1, 0);  // no total: unchanged
  EXPECT_EQ(store.GetProgress(), 300);
}

// The settings round-trip whole, including a 259-character path. Clearing them empties the paths
// and zeroes the numbers.
TEST(CVelmoraDataRecords, RequestRecordsAreCopiedWhole) {
  CVelmoraData store;
  COutputSettings settings;
  settings.m_szPath[0] = std::string(259, 'p');
  settings.m_szPath[2] = "/tmp/industries.txt";
  settings.m_nKind = OUTPUT_STATISTICS;
  settings.m_nPageCount = 12;
  settings.m_nFormat = OUTPUT_FORMAT_XLSX;
  store.SetOutputSettings(settings);
  COutputSettings copy;
  store.GetOutputSettings(copy);
  EXPECT_EQ(copy.m_szPath, settings.m_szPath);
  EXPECT_EQ(copy.m_nKind, OUTPUT_STATISTICS);
  EXPECT_EQ(copy.m_nPageCount, 12);
  EXPECT_EQ(copy.m_nFormat, OUTPUT_FORMAT_XLSX);

  store.ClearOutputSettings();
  store.GetOutputSettings(copy);
  EXPECT_TRUE(copy.m_szPath[0].empty());
  EXPECT_EQ(copy.m_nKind, 0);
  EXPECT_EQ(copy.m_nPageCount, 0);

  // 2023 data counts as the new format; 2022 data does not.
  store.SetDataYear(2023);
  EXPECT_NE(store.IsNewFormatData(), 0);
  store.SetDataYear(2022);
  EXPECT_EQ(store.IsNewFormatData(), 0);
}

// A result that reports its own deletion.
class CountedResult : public CTotalDataBase {
 public:
  // Holds a reference to the counter, so the counter must outlive every instance.
  explicit CountedResult(int& deleted) : deleted_(deleted) {}
  ~CountedResult() override { ++deleted_; }

 private:
  int& deleted_;
};

// The second Syukei result deletes the first (1), and clearing Hikaku deletes its result (2).
// Leaving the scope deletes the Syukei result and the latest Hikaku result (4).
TEST(CVelmoraDataRecords, OwnsItsLatestResults) {
  int deleted = 0;
  {
    CVelmoraData store;
    store.SetSyukeiResult(std::make_unique<CountedResult>(deleted));
    store.SetSyukeiResult(std::make_unique<CountedResult>(deleted));
    EXPECT_EQ(deleted, 1);  // the next run replaces the previous result
    store.SetHikakuResult(std::make_unique<CountedResult>(deleted));
    store.SetHikakuResult(nullptr);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(store.GetHikakuResult(), nullptr);
    store.SetHikakuResult(std::make_unique<CountedResult>(deleted));
  }
  EXPECT_EQ(deleted, 4);  // the store deletes what it still holds
}

}  // namespace
