// The cells, check marks and sort of a data page's lists, on imported data sets.
#include "shell/pages/InnerTabModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CSortOrder.h"
#include "datastore/store/EViewMode.h"
#include "datastore/helpers/csv_reader.h"
#include "innertab_fixture.h"

namespace {

using innertab_fixture::BlockingJob;
using innertab_fixture::DemoFiles;
using innertab_fixture::Import;
using innertab_fixture::SmallFiles;
using innertab_fixture::WaitForJob;

// The cells 1 and later of line `line` of the shown list.
std::vector<std::string> Cells(InnerTabModel& page, int line, int columns) {
  std::vector<std::string> cells;
  // Column 0 is skipped because it is the check-box column, which has no text, so cells[0] holds
  // column 1; asking for 12 columns gives 11 cells.
  for (int column = 1; column < columns; ++column) {
    std::string text;
    page.GetCellText(line, column, text);
    cells.push_back(text);
  }
  return cells;
}

// The indexes of the lines whose LIST_CHECKED value is nonzero: from the store's row list when
// viewMode is VIEWMODE_MATTER, and from its plant list for any other mode.
std::vector<int> CheckedLines(const CVelmoraData& store, int viewMode) {
  std::vector<int> lines;
  const bool rows = viewMode == VIEWMODE_MATTER;
  const int count = rows ? store.GetRowListCount() : store.GetPlantListCount();
  for (int line = 0; line < count; ++line) {
    const int checked = rows ? store.GetRowListValue(LIST_CHECKED, line)
                             : store.GetPlantListValue(LIST_CHECKED, line);
    if (checked != 0) lines.push_back(line);
  }
  return lines;
}

// The fields of every line of a basic file, read with the program's CSV reader.
std::vector<std::vector<std::string>> FileRecords(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::vector<std::string>> records;
  // Lines end at CRLF and the last one may end at the end of the file; a file ending in CRLF adds
  // no empty record, because start then equals the size and the loop stops.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line(bytes.data() + start, end - start);
    // CountCsvFields sizes the record first, so every field index passed to GetCsvField exists.
    std::vector<std::string> fields(static_cast<std::size_t>(CountCsvFields(line)));
    for (std::size_t index = 0; index < fields.size(); ++index) {
      GetCsvField(line, static_cast<int>(index), fields[index]);
    }
    records.push_back(fields);
    // Skips both bytes of the CRLF pair.
    start = end + 2;
  }
  return records;
}

// A cell's text without the mark of a value missing from the code tables.
std::string Unmarked(const std::string& text) {
  return !text.empty() && text[0] == '*' ? text.substr(1) : text;
}

// Pads on the left with spaces up to four bytes, so "218" becomes " 218"; text of four bytes or
// more is left as it is.
std::string RightAligned4(const std::string& text) {
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

// Every line of both lists of each demo set against the fields of its lines in the files:
// the 22-column main sheet (2009, 2021) and the 23-column one with 法人番号 (2023), the
// 15-column attachment (2009) and the 41-column one.
TEST(InnerTabModelTest, EveryCellOfTheDemoSetsShowsItsFieldOfTheBasicFiles) {
  for (const int year : {2009, 2021, 2023}) {
    SCOPED_TRACE(year);
    const innertab_fixture::DataSetFiles files = DemoFiles(year);
    std::map<std::string, std::vector<std::string>> plants;
    // Keyed by the first field, which is the value shown in the first text cell; a later line with
    // the same key replaces an earlier one.
    for (const auto& fields : FileRecords(files.plant)) plants[fields[0]] = fields;
    std::map<std::pair<std::string, int>, std::vector<std::string>> matters;
    for (const auto& fields : FileRecords(files.matter)) {
      // Keyed by the first field together with the second field read as an integer, which is the
      // pair looked up below through the row's ROW_ATTACH_NO value.
      matters[{fields[0], std::stoi(fields[1])}] = fields;
    }
    InnerTabModel page;
    ASSERT_TRUE(Import(page.m_data, files));
    // The 2023 main sheet has one more column, so every main-sheet index from 11 on moves by one:
    // f[12 + s] is f[13] for 2023 and f[12] otherwise.
    const std::size_t s = year > 2022 ? 1 : 0;

    // A new page shows the facility list, one line per distinct reference number.
    ASSERT_EQ(static_cast<std::size_t>(page.GetShownCount()), plants.size());
    for (int line = 0; line < page.GetShownCount(); ++line) {
      const std::vector<std::string> cells = Cells(page, line, 12);
      ASSERT_EQ(plants.count(cells[0]), 1u) << line;
      const std::vector<std::string>& f = plants[cells[0]];
      // Before 2023 the corporate-number cell shows "-"; the address cell joins three fields; the
      // last cell is the four-wide right-aligned code, a space and its name.
      const std::vector<std::string> expected = {
          f[0], f[2], f[3], f[10], s != 0 ? f[11] : "-", f[12 + s], f[14 + s],
          f[15 + s] + f[16 + s] + f[17 + s], f[21 + s], f[18 + s],
          RightAligned4(f[20 + s]) + " " + f[19 + s]};
      std::vector<std::string> shown = cells;
      // These four cells are the ones that can carry the star for a value missing from the code
      // tables, so the comparison uses them without it.
      for (const int marked : {1, 2, 7, 10}) shown[marked] = Unmarked(shown[marked]);
      ASSERT_EQ(shown, expected) << line;
    }

    // Setting the view mode alone switches which list GetShownCount and GetCellText read.
    page.m_nViewMode = VIEWMODE_MATTER;
    ASSERT_EQ(static_cast<std::size_t>(page.GetShownCount()), matters.size());
    for (int line = 0; line < page.GetShownCount(); ++line) {
      const std::vector<std::string> cells = Cells(page, line, 16);
      // Shown lines are not store rows, so the row is looked up to read its attachment number.
      const int row = page.GetListRow(VIEWMODE_MATTER, line);
      const auto found = matters.find({cells[0], page.m_data.GetRowValue(ROW_ATTACH_NO, row)});
      ASSERT_NE(found, matters.end()) << line;
      const std::vector<std::string>& m = found->second;
      // The waste transfer is field 14 of the 15-column attachment and field 15 of the 41-column
      // one.
      const std::string waste = m.size() == 15 ? m[14] : m[15];
      EXPECT_EQ(std::vector<std::string>(cells.begin() + 9, cells.end()),
                (std::vector<std::string>{m[5], m[6], m[8], m[9], m[13], waste}))
          << line;
      // "%3s(%3s) %s": the number and its counterpart of the other numbering era, the name.
      EXPECT_NE(cells[8].substr(0, 8).find(m[3]), std::string::npos) << cells[8];
      EXPECT_EQ(cells[8].substr(8), " " + m[2]);
      const std::vector<std::string>& f = plants[cells[0]];
      // The substance list repeats its facility's address, and that address is built from the same
      // three main-sheet fields as in the facility list.
      EXPECT_EQ(Unmarked(cells[6]), f[15 + s] + f[16 + s] + f[17 + s]);
    }
  }
}

TEST(InnerTabModelTest, ValuesMissingFromTheCodeTablesAreMarkedWithAStar) {
  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, SmallFiles()));
  // The small set has two facilities; the second one's values are missing from the code tables.
  ASSERT_EQ(page.GetShownCount(), 2);
  EXPECT_EQ(Cells(page, 0, 12),
            (std::vector<std::string>{"01101000000041-20", "経済産業大臣", "北海道知事",
                                      "カママケミカル株式会社", "-", "鶴崎事業所", "9480508",
                                      "北海道梅林市中央区大字菊井3708番地", "2", "218",
                                      "3000 電気機械器具製造業"}));
  EXPECT_EQ(Cells(page, 1, 12),
            (std::vector<std::string>{"01102000000358-21", "*架空大臣", "*架空知事",
                                      "株式会社ササコケミカル", "-", "長生事業所", "4379390",
                                      "*北海道架空市東木八丁目22番10号", "1", "322",
                                      "*9999 架空業"}));
  page.m_nViewMode = VIEWMODE_MATTER;
  const std::vector<std::string> row = Cells(page, 2, 16);
  EXPECT_EQ(row[1], "*架空大臣");
  EXPECT_EQ(row[2], "*架空知事");
  EXPECT_EQ(row[6], "*北海道架空市東木八丁目22番10号");
  EXPECT_EQ(row[7], "*9999 架空業");
  // Amounts as the file holds them; the waste transfer from column 15 of the 41 columns.
  EXPECT_EQ(std::vector<std::string>(row.begin() + 9, row.end()),
            (std::vector<std::string>{"12.5", "0", "0", "0", "0", "9"}));
  const std::vector<std::string> known = Cells(page, 1, 16);
  EXPECT_EQ(std::vector<std::string>(known.begin() + 9, known.end()),
            (std::vector<std::string>{"693.7", "0", "0", "0", "0", "472"}));
}

TEST(InnerTabModelTest, ABusyListAndLinesBeyondTheListGiveNothing) {
  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, SmallFiles()));
  std::string text;
  page.GetCellText(2, 1, text);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(page.IsLineChecked(2));
  page.GetCellText(0, 0, text);
  EXPECT_EQ(text, "") << "the check-box column has no text";

  // Everything is checked first, so the false answer below comes from the busy flag and not from
  // an unchecked line.
  page.CheckAllEntries(1);
  page.m_bListBusy = 1;
  page.GetCellText(0, 1, text);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(page.IsLineChecked(0));
}

TEST(InnerTabModelTest, ACheckClickCarriesOverToTheOtherListOfTheSameFacility) {
  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, SmallFiles()));
  const CVelmoraData& store = page.m_data;

  // Checking the first facility checks both its substance lines, not the other facility's.
  ASSERT_TRUE(page.ToggleCheck(0));
  // CheckedLines reads the store itself, so these checks see what ToggleCheck wrote into both
  // lists.
  EXPECT_EQ(CheckedLines(store, VIEWMODE_JIGYOSYO), (std::vector<int>{0}));
  EXPECT_EQ(CheckedLines(store, VIEWMODE_MATTER), (std::vector<int>{0, 1}));
  EXPECT_TRUE(page.IsLineChecked(0));
  // The second facility is still unchecked.
  EXPECT_FALSE(page.AreAllChecked());

  // Unchecking it clears them again.
  ASSERT_TRUE(page.ToggleCheck(0));
  EXPECT_EQ(CheckedLines(store, VIEWMODE_MATTER), (std::vector<int>{}));

  // A substance line checks its facility but not the facility's other substance line.
  page.m_nViewMode = VIEWMODE_MATTER;
  ASSERT_TRUE(page.ToggleCheck(1));
  EXPECT_EQ(CheckedLines(store, VIEWMODE_MATTER), (std::vector<int>{1}));
  EXPECT_EQ(CheckedLines(store, VIEWMODE_JIGYOSYO), (std::vector<int>{0}));

  // The substance list has three lines, 0 to 2.
  EXPECT_FALSE(page.ToggleCheck(3)) << "a line beyond the list";
}

TEST(InnerTabModelTest, CheckAllMarksBothListsAndAnEmptyListIsNeverAllChecked) {
  InnerTabModel empty;
  // A page with no lines answers false, although it has no unchecked line either.
  EXPECT_FALSE(empty.AreAllChecked());

  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, SmallFiles()));
  ASSERT_TRUE(page.CheckAllEntries(1));
  EXPECT_TRUE(page.AreAllChecked());
  // Checking all in the facility view also marks every substance line.
  EXPECT_EQ(CheckedLines(page.m_data, VIEWMODE_MATTER), (std::vector<int>{0, 1, 2}));
  page.m_nViewMode = VIEWMODE_MATTER;
  EXPECT_TRUE(page.AreAllChecked());
  // Unchecking all clears the facility list as well, not just the substance list shown.
  ASSERT_TRUE(page.CheckAllEntries(0));
  EXPECT_EQ(CheckedLines(page.m_data, VIEWMODE_JIGYOSYO), (std::vector<int>{}));
}

// No input may touch the lists while a worker could be rebuilding them.
TEST(InnerTabModelTest, ChecksAreRefusedWhileAJobRunsOrTheListIsBusy) {
  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, SmallFiles()));
  {
    // The list stays locked while the job object lives; leaving the block ends the job.
    BlockingJob job(page.m_data);
    ASSERT_TRUE(job.Started());
    EXPECT_TRUE(page.IsListLocked());
    EXPECT_FALSE(page.ToggleCheck(0));
    EXPECT_FALSE(page.CheckAllEntries(1));
  }
  // The refused calls left the store untouched.
  EXPECT_EQ(CheckedLines(page.m_data, VIEWMODE_MATTER), (std::vector<int>{}));

  // The busy flag on its own is enough to refuse changes, even with no job running.
  page.m_bListBusy = 1;
  EXPECT_FALSE(page.ToggleCheck(0));
  EXPECT_FALSE(page.CheckAllEntries(1));
  page.m_bListBusy = 0;
  EXPECT_FALSE(page.IsListLocked());
  // With no job and the flag cleared, a check goes through again.
  EXPECT_TRUE(page.ToggleCheck(0));
}

TEST(InnerTabModelTest, SortByAColumnStartsTheSortOfTheShownListAndMarksThatColumn) {
  InnerTabModel page;
  ASSERT_TRUE(Import(page.m_data, DemoFiles(2021)));
  // Image 0 marks an ascending sort and -1 marks a column that is not sorted.
  EXPECT_EQ(page.GetSortImage(1), 0) << "a new store is in ascending reference-number order";

  page.m_nSortColumn = 10;  // 従業員数
  // The argument -1 asks for a descending sort; the sort runs as a job, so the test waits for it
  // before reading the order.
  ASSERT_TRUE(page.SortByColumn(-1));
  ASSERT_EQ(WaitForJob(page.m_data), JOB_DONE);
  CSortOrder order;
  page.m_data.GetSortOrder(order);
  // The store numbers columns without the check-box column, so shown column 10 is store column 9.
  EXPECT_EQ(order.m_nColumn, 9);
  EXPECT_EQ(order.m_nDirection, -1);
  EXPECT_EQ(page.GetSortImage(10), 1);
  EXPECT_EQ(page.GetSortImage(1), -1);
  std::string first;
  std::string second;
  page.GetCellText(0, 10, first);
  page.GetCellText(1, 10, second);
  // Descending order puts the larger count on the first line.
  EXPECT_GE(std::stoi(first), std::stoi(second));

  page.m_data.ClearSortOrder();
  for (int column = 1; column < 12; ++column) EXPECT_EQ(page.GetSortImage(column), -1);
}

TEST(InnerTabModelTest, SortByTheCorporateNumberIsRefusedForDataUpTo2022) {
  for (const int year : {2021, 2023}) {
    SCOPED_TRACE(year);
    InnerTabModel page;
    ASSERT_TRUE(Import(page.m_data, DemoFiles(year)));
    // Column 5 is the corporate-number column, which shows "-" for data before 2023.
    page.m_nSortColumn = 5;
    const bool started = page.SortByColumn(1);
    EXPECT_EQ(started, year == 2023);
    // Waits even when no sort started, so the sort image is read only after any job has finished.
    WaitForJob(page.m_data);
    EXPECT_EQ(page.GetSortImage(5), year == 2023 ? 0 : -1);
  }
}

}  // namespace
