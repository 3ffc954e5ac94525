// Check marks carried between a page's two lists: the check commands of the list menu and the
// facility checks taken over by the rows before an export or a form print.
#include "datastore/store/list_check_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EViewMode.h"

namespace {

// Three facilities: A with rows 0 and 1, B with row 2, C with rows 3 and 4. The row list shows
// every row; the facility list shows A, B and C by their first rows, unless told otherwise.
class ListCheckMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.AllocPlantIndex(3);
    std::vector<CDataRowRecord> rows(5);
    const int plantOfRow[] = {0, 0, 1, 2, 2};
    for (int row = 0; row < 5; ++row) rows[row].m_nPlantRecord = plantOfRow[row];
    store_.ReplaceRows(rows);
    std::vector<CDataListEntry> rowList(5);
    for (int row = 0; row < 5; ++row) rowList[row].m_nRow = row;
    store_.ReplaceRowList(rowList);
    ShowFacilities({0, 2, 3});
  }

  void ShowFacilities(const std::vector<int>& firstRows) {
    std::vector<CDataListEntry> plantList(firstRows.size());
    for (std::size_t line = 0; line < firstRows.size(); ++line) {
      plantList[line].m_nRow = firstRows[line];
    }
    store_.ReplacePlantList(plantList);
  }

  // The check marks of a list as a text of 0 and 1, line by line.
  std::string RowChecks() const {
    std::string marks;
    for (int line = 0; line < store_.GetRowListCount(); ++line) {
      marks += store_.GetRowListValue(LIST_CHECKED, line) != 0 ? '1' : '0';
    }
    return marks;
  }
  std::string PlantChecks() const {
    std::string marks;
    for (int line = 0; line < store_.GetPlantListCount(); ++line) {
      marks += store_.GetPlantListValue(LIST_CHECKED, line) != 0 ? '1' : '0';
    }
    return marks;
  }
  void SetRowChecks(const std::string& marks) {
    for (std::size_t line = 0; line < marks.size(); ++line) {
      store_.SetRowListValue(LIST_CHECKED, static_cast<int>(line), marks[line] == '1');
    }
  }
  void SetPlantChecks(const std::string& marks) {
    for (std::size_t line = 0; line < marks.size(); ++line) {
      store_.SetPlantListValue(LIST_CHECKED, static_cast<int>(line), marks[line] == '1');
    }
  }

  CVelmoraData store_;
};

TEST_F(ListCheckMarksTest, CheckingSelectedFacilitiesChecksAllTheirRows) {
  SetChecksOfSelection(store_, VIEWMODE_JIGYOSYO, {0, 2}, 1);
  EXPECT_EQ(PlantChecks(), "101");
  EXPECT_EQ(RowChecks(), "11011");

  SetChecksOfSelection(store_, VIEWMODE_JIGYOSYO, {2}, 0);
  EXPECT_EQ(PlantChecks(), "100");
  EXPECT_EQ(RowChecks(), "11000");
}

TEST_F(ListCheckMarksTest, CheckingASelectedRowChecksItsFacilityOnly) {
  SetChecksOfSelection(store_, VIEWMODE_MATTER, {1}, 1);
  EXPECT_EQ(RowChecks(), "01000");  // the facility's other row keeps its mark
  EXPECT_EQ(PlantChecks(), "100");

  SetRowChecks("11111");
  SetPlantChecks("111");
  SetChecksOfSelection(store_, VIEWMODE_MATTER, {2, 4}, 0);
  EXPECT_EQ(RowChecks(), "11010");
  EXPECT_EQ(PlantChecks(), "100");
}

TEST_F(ListCheckMarksTest, RowsTakeTheirFacilityChecksBeforeAnExport) {
  // After a narrowing search the facility list shows A and B only; C's rows keep their marks.
  ShowFacilities({0, 2});
  SetPlantChecks("10");
  SetRowChecks("00111");
  CarryPlantChecksToRows(store_, VIEWMODE_JIGYOSYO);
  EXPECT_EQ(RowChecks(), "11011");
  EXPECT_EQ(PlantChecks(), "10");
}

TEST_F(ListCheckMarksTest, RowsKeepTheirChecksUnlessTheFacilityListIsShownAndNotEmpty) {
  SetPlantChecks("111");
  SetRowChecks("00100");
  CarryPlantChecksToRows(store_, VIEWMODE_MATTER);
  EXPECT_EQ(RowChecks(), "00100");

  ShowFacilities({});
  CarryPlantChecksToRows(store_, VIEWMODE_JIGYOSYO);
  EXPECT_EQ(RowChecks(), "00100");
}

}  // namespace
