/*
 * Tests the list picker over a code table written to a scratch file and over the fixture's tables.
 * TickByCodes ticks lines from typed codes and ranges, and returns the typed text with blanks
 * removed. Ticks only add until ClearAll, and reach the table only through Store. The second
 * constructor argument and the title choose how a line shows a record: as a name, as a code and
 * name, or as a substance number with its counterpart.
 */
#include "datastore/dialog_models/CSearchListSelectModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search_fixture.h"

namespace {

// The codes of the ticked lines.
std::vector<int> TickedCodes(const CSearchListSelectModel& model) {
  std::vector<int> codes;
  for (const auto& line : model.Lines()) {
    if (line.ticked) {
      codes.push_back(line.code);
    }
  }
  return codes;
}

// A table of the codes 0 to 12, 300 and 301.
class CodeTable : public ::testing::Test {
 protected:
  // Writes fifteen CRLF lines of code and name, then loads them as a table.
  void SetUp() override {
    std::string text;
    for (const char* code : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                             "300", "301"}) {
      text += std::string(code) + ",name" + code + "\r\n";
    }
    const auto path = folder_.path() / "codes.csv";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    table_.Load(2, path, "主たる業種");
  }

  ScratchFolder folder_;
  CSearchTypeMaster table_;
};

}  // namespace

// A range may be reversed or open at either end: "-3" starts at code 0 and "300-" runs to the last
// code. Blanks around parts are dropped from the returned text.
TEST_F(CodeTable, TypedCodesAndRangesTickTheirLines) {
  const struct {
    const char* typed;
    const char* shownAfter;
    std::vector<int> ticked;
  } cases[] = {
      {"1,5-7, 10", "1,5-7,10", {1, 5, 6, 7, 10}},
      {"7-5", "7-5", {5, 6, 7}},
      {"-3", "-3", {0, 1, 2, 3}},
      {"300-", "300-", {300, 301}},
      {"12 - 11", "12-11", {11, 12}},
      {"1-2-3", "1-2-3", {}},               // two hyphens tick nothing
      {"4,", "4,", {4}},                    // a trailing comma adds no code 0
      {" , ,9", ",,9", {9}},                // nor do empty parts and blanks
      {"", "", {}},
      {"x", "x", {0}},                      // not a number: atoi gives 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CSearchListSelectModel model(table_, 1, "検索・抽出条件 - 主たる業種", nullptr);
    EXPECT_EQ(model.TickByCodes(c.typed), c.shownAfter);
    EXPECT_EQ(TickedCodes(model), c.ticked);
  }
}

TEST_F(CodeTable, TickingNeverRemovesATickAndOnlyOkStoresTheTicks) {
  table_.SetSelected(2, 1);
  CSearchListSelectModel model(table_, 1, "集計条件 - 主たる業種", nullptr);
  model.TickByCodes("3");
  model.SetTicked(0, true);
  // The earlier tick on code 2 is kept alongside the new ones.
  EXPECT_EQ(TickedCodes(model), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Flags(table_), "001000000000000");  // cancel: the table is as it was

  // Store writes every line's tick state, so a ClearAll followed by Store also removes the earlier
  // flags.
  model.Store();
  EXPECT_EQ(Flags(table_), "101100000000000");
  model.ClearAll();
  model.SetTicked(14, true);
  model.Store();
  EXPECT_EQ(Flags(table_), "000000000000001");
  model.TickAll();
  model.Store();
  EXPECT_EQ(table_.GetSelectedCount(), 15);
}

TEST(CSearchListSelectModelTest, LinesShowNamesCodesOrSubstanceNumbers) {
  CSearchItem item;
  LoadSearchFixture(item);
  item.m_mstIndustry.SetSelected(1, 1);

  // With 0 as the second argument a line is just the name; with 1 it is the code padded to six
  // characters, then the name.
  const CSearchListSelectModel names(item.m_mstSubmit, 0, "検索・抽出条件 - 提出先", nullptr);
  ASSERT_EQ(names.Lines().size(), 3u);
  EXPECT_EQ(names.Lines()[0].text, "北海道経済産業局");

  const CSearchListSelectModel codes(item.m_mstIndustry, 1, "検索・抽出条件 - 主たる業種",
                                     nullptr);
  EXPECT_EQ(codes.Lines()[1].text, "1200  食料品製造業");
  EXPECT_EQ(codes.Lines()[1].code, 1200);
  EXPECT_TRUE(codes.Lines()[1].ticked);
  EXPECT_FALSE(codes.Lines()[0].ticked);

  // Without correspondence tables a 2015 number has no counterpart.
  const CSearchListSelectModel substances(item.m_mstChem, 1,
                                          "検索・抽出条件 - 第一種指定化学物質", &item);
  EXPECT_EQ(substances.Lines()[9].text, " 10(  -) 物質10");
  EXPECT_EQ(substances.Lines()[9].code, 10);
}

// Both substance titles, for search and for aggregation, choose the substance layout; prefecture
// and industry titles do not.
TEST(CSearchListSelectModelTest, SubstanceTitlesChooseTheLayout) {
  EXPECT_TRUE(CSearchListSelectModel::IsSubstanceLayout("検索・抽出条件 - 第一種指定化学物質"));
  EXPECT_TRUE(CSearchListSelectModel::IsSubstanceLayout("集計条件 - 第一種指定化学物質"));
  EXPECT_FALSE(CSearchListSelectModel::IsSubstanceLayout("集計範囲 - 都道府県"));
  EXPECT_TRUE(CSearchListSelectModel::IsSubstanceSize("比較 - 第一種指定化学物質"));
  EXPECT_FALSE(CSearchListSelectModel::IsSubstanceSize("検索・抽出条件 - 主たる業種"));
}
