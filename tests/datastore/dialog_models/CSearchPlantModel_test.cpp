/*
 * Tests the facility-picking dialog model against a real main sheet written to a scratch folder.
 * SetUp writes five facility lines and stores each line's byte offset and prefecture in the plant
 * index. It maps each row to the record of the same number and fills the facility list in
 * kListOrder. Each test then builds a model for one prefecture record and checks the shown lines,
 * the ticks, narrowing, and what Ok appends to the caller's result list. Result entries are upper
 * case ("13A003") while the sheet holds "13a003", and the expected ticks show they still match.
 */
#include "datastore/dialog_models/CSearchPlantModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "search_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// One main-sheet record as the fixture sees it; pref is never written into the line and reaches
// the store only through the plant index.
struct Facility {
  const char* refNo;
  const char* year;
  const char* pref;
  const char* operatorName;
  const char* plantName;
};

// Main-sheet records in file order; the facility list shows them in another order.
const Facility kFacilities[] = {
    {"13a001", "2015", "13", "東京化学", "本社工場"},
    {"01a002", "2015", "01", "北海化学", "札幌工場"},
    {"13a003", "2015", "13", "東京化学", "本社工場"},  // the same names as the first
    {"13a004", "2015", "13", "Big Chem", "Plant A"},   // a blank inside the operator's name
    {"13a005", "2023", "13", "新宿工業", "新宿工場"},  // after 2022 the name is one column later
};
// List position i shows row kListOrder[i], and row n is record n, so the list reads 13a004,
// 13a001, 01a002, 13a003, 13a005.
const int kListOrder[] = {3, 0, 1, 2, 4};

// A main-sheet line: 22 columns, 23 after 2022 with the corporate number before the name.
std::string LineOf(const Facility& facility) {
  // Only the exact text "2023" selects the 23-column layout; every other year gets 22 columns.
  const bool from2023 = std::string(facility.year) == "2023";
  std::vector<std::string> fields(from2023 ? 23 : 22);
  fields[0] = facility.refNo;
  fields[1] = facility.year;
  fields[10] = facility.operatorName;
  // From 2023 column 12 holds the corporate number and the plant name moves to column 13, while
  // the operator stays in column 10.
  fields[12] = from2023 ? "1234567890123" : facility.plantName;
  if (from2023) {
    fields[13] = facility.plantName;
  }
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Fields are joined without quoting, so the fixture data must hold no commas or quotes.
    line += (i == 0 ? "" : ",") + fields[i];
  }
  return line + "\r\n";
}

class SearchPlantModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadSearchFixture(item_);
    const auto path = folder_.path() / "plant.csv";
    std::string contents;
    std::vector<int> offsets;
    for (const Facility& facility : kFacilities) {
      // The offset is taken before the line is appended, so it is where that line starts: 0 for
      // the first.
      offsets.push_back(static_cast<int>(contents.size()));
      contents += LineOf(facility);
    }
    // Binary mode keeps "\r\n" as two bytes so the stored offsets match the file on every
    // platform.
    std::ofstream(path, std::ios::binary) << contents;
    ASSERT_TRUE(store_.OpenPlantFile(path));
    const int count = static_cast<int>(offsets.size());
    // The index, rows and list are sized to the record count before any value is set in them.
    store_.AllocPlantIndex(count);
    store_.AllocRows(count);
    store_.AllocPlantList(count);
    for (int record = 0; record < count; ++record) {
      store_.SetPlantIndexValue(PLANTIDX_OFFSET, record, offsets[record]);
      store_.SetPlantIndexText(PLANTIDX_PREF, record, kFacilities[record].pref);
      store_.SetRowValue(ROW_PLANT_REC, record, record);
      store_.SetPlantListValue(LIST_ROW, record, kListOrder[record]);
    }
  }

  // Flattens each shown line to its text plus " [x]" when ticked, so one comparison covers both
  // order and ticks.
  static Texts TextsOf(const CSearchPlantModel& model) {
    Texts texts;
    for (const auto& line : model.Lines()) {
      texts.push_back(line.text + (line.ticked ? " [x]" : ""));
    }
    return texts;
  }

  CSearchItem item_;  // prefecture record 0 is 01 北海道, record 1 is 13 東京都
  ScratchFolder folder_;
  CVelmoraData store_;
};

}  // namespace

TEST_F(SearchPlantModelTest, CountsTheListedFacilitiesOfAPrefecture) {
  // Prefecture record 1 (13) has four listed facilities, record 0 (01) has one, and record 2 has
  // none; a null store counts 0.
  EXPECT_EQ(CSearchPlantModel::CountFacilitiesInPrefecture(&store_, item_.m_mstPref, 1), 4);
  EXPECT_EQ(CSearchPlantModel::CountFacilitiesInPrefecture(&store_, item_.m_mstPref, 0), 1);
  EXPECT_EQ(CSearchPlantModel::CountFacilitiesInPrefecture(&store_, item_.m_mstPref, 2), 0);
  EXPECT_EQ(CSearchPlantModel::CountFacilitiesInPrefecture(nullptr, item_.m_mstPref, 1), 0);
}

TEST_F(SearchPlantModelTest, ListsThePrefecturesFacilitiesInListOrderWithChosenOnesTicked) {
  std::vector<std::string> result = {"13A003"};
  // Filtering the list order to prefecture 13 gives 13a004, 13a001, 13a003, 13a005; only 13a003 is
  // in result, so only the second 東京化学 line is ticked.
  const CSearchPlantModel model(&store_, item_.m_mstPref, 1, result);
  EXPECT_EQ(TextsOf(model), (Texts{"Big Chem Plant A", "東京化学 本社工場",
                                   "東京化学 本社工場 [x]", "新宿工業 新宿工場"}));
}

TEST_F(SearchPlantModelTest, NarrowingCombinesAndShowAllKeepsTheShownTicks) {
  std::vector<std::string> result = {"13A005"};
  CSearchPlantModel model(&store_, item_.m_mstPref, 1, result);
  // The index counts shown lines, so 1 is the 13a001 line.
  model.SetTicked(1, true);  // the first of the two 東京化学 本社工場
  // The padded term still matches the three lines holding 工場 and drops "Big Chem Plant A".
  model.Narrow("  工場 ");
  EXPECT_EQ(TextsOf(model),
            (Texts{"東京化学 本社工場 [x]", "東京化学 本社工場", "新宿工業 新宿工場 [x]"}));
  // The second term is applied to the lines the first left, so 新宿 drops out.
  model.Narrow("化学");
  EXPECT_EQ(TextsOf(model), (Texts{"東京化学 本社工場 [x]", "東京化学 本社工場"}));
  model.ShowAll();
  EXPECT_EQ(TextsOf(model), (Texts{"Big Chem Plant A", "東京化学 本社工場 [x]",
                                   "東京化学 本社工場", "新宿工業 新宿工場 [x]"}));
  // After a blank term nothing is shown, so the 東京化学 tick set earlier is not carried into the next
  // ShowAll; 新宿 stays ticked because it is in result.
  model.Narrow(" ");
  EXPECT_TRUE(model.Lines().empty());
  model.ShowAll();
  EXPECT_EQ(TextsOf(model), (Texts{"Big Chem Plant A", "東京化学 本社工場",
                                   "東京化学 本社工場", "新宿工業 新宿工場 [x]"}));
}

TEST_F(SearchPlantModelTest, OkAddsEachTickedFacilityOnce) {
  // "99X" matches no facility and must be kept untouched.
  std::vector<std::string> result = {"13A001", "99X"};
  CSearchPlantModel model(&store_, item_.m_mstPref, 1, result);
  // Both lines of the same names and the operator's name holding a blank are picked exactly.
  model.SetTicked(0, true);
  // Shown index 2 is 13a003; index 1 (13a001) is already ticked from result, and unticking index 3
  // clears nothing that was set.
  model.SetTicked(2, true);
  model.SetTicked(3, false);
  // Ok keeps the existing entries, adds 13A001 only once, and appends the new references in shown
  // order: 13A004 then 13A003.
  model.Ok();
  EXPECT_EQ(result, (Texts{"13A001", "99X", "13A004", "13A003"}));
}
