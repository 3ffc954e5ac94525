/*
 * Tests the search-condition dialog model on the fixture item. List displays show the selected
 * names or "no condition". ReadConditions splits the typed texts into alternatives and stores
 * them, along with the employee bounds, in the item. ChooseMode refuses reversed bounds only for
 * the new and narrow modes. Close(true) puts back the item's conditions after a file load but not
 * otherwise. A read-only display can show a snapshot without ever touching the item.
 */
#include "datastore/dialog_models/CSearchDialogModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchConditionFile.h"
#include "datastore/conditions/ESearchMode.h"
#include "platform/cp932.h"
#include "search_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class SearchDialogModelTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSearchFixture(item_); }

  CSearchItem item_;
};

}  // namespace

// Each flag character selects one record in table order. Selected names are joined with CRLF, and
// both none and all selected show 条件指定なし.
TEST_F(SearchDialogModelTest, ListDisplaysShowNamesOrNoCondition) {
  Select(item_.m_mstSubmit, "101");
  Select(item_.m_mstNotice, "111");  // everything selected is no condition
  Select(item_.m_mstWaste, "010");
  CSearchDialogModel model(item_, false);
  model.ShowConditions();
  EXPECT_EQ(model.m_lists[SEARCHLIST_SUBMIT], "北海道経済産業局\r\n関東経済産業局");
  EXPECT_EQ(model.m_lists[SEARCHLIST_NOTICE], "条件指定なし");
  EXPECT_EQ(model.m_lists[SEARCHLIST_INDUSTRY], "条件指定なし");
  EXPECT_EQ(model.m_lists[SEARCHLIST_CHEM], "条件指定なし");
  EXPECT_EQ(model.m_lists[SEARCHLIST_WASTE], "汚泥");
}

// A run of three or more numbers becomes "first-last", while two neighbours stay apart, as in "3,
// 4".
TEST_F(SearchDialogModelTest, SubstancesShowTheirNumbersWithRuns) {
  const struct {
    const char* flags;  // records 0..9 hold the numbers 1..10
    const char* shown;
  } cases[] = {
      {"0011100100", "3-5, 8"},
      {"0011000000", "3, 4"},
      {"1110000011", "1-3, 9, 10"},
      {"1101111111", "1, 2, 4-10"},
      {"0000000001", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Select(item_.m_mstChem, c.flags);
    CSearchDialogModel model(item_, false);
    model.ShowConditions();
    EXPECT_EQ(model.m_lists[SEARCHLIST_CHEM], c.shown);
  }
}

TEST_F(SearchDialogModelTest, ReadConditionsMakesAlternativesOfTypedTexts) {
  CSearchDialogModel model(item_, false);
  // The texts follow the SEARCHTEXT order; here 4 is the zip text and the last three are the
  // employee bounds and one more condition.
  model.m_texts = {"a1-x, ｂ2", " 東京 化学 ,\"大阪,京都\",  ,", "", "123456789, 12", "",
                   "", "", "5", ""};
  EXPECT_EQ(model.ReadConditions(), 0);
  // Letters are upper-cased, full-width ones included ("ｂ2" becomes "Ｂ2").
  EXPECT_EQ(item_.m_arrRefNo, (Texts{"A1-X", "Ｂ2"}));
  // Blanks around a field go; a field of blanks only and an empty last field add nothing.
  EXPECT_EQ(item_.m_arrCompany, (Texts{"東京 化学", "大阪,京都"}));
  // A zip alternative keeps only its first seven characters, so 123456789 becomes 1234567.
  EXPECT_EQ(item_.m_arrZip, (Texts{"1234567", "12"}));
  EXPECT_TRUE(item_.m_arrPlantName.empty());
  EXPECT_EQ(item_.m_nEmployeeMin, 5);
  EXPECT_EQ(item_.m_nEmployeeMax, -1);

  // Showing the item again joins the alternatives with ", ".
  model.ShowConditions();
  EXPECT_EQ(model.m_texts[SEARCHTEXT_REFNO], "A1-X, Ｂ2");
  EXPECT_EQ(model.m_texts[SEARCHTEXT_COMPANY], "東京 化学, 大阪,京都");
  EXPECT_EQ(model.m_texts[SEARCHTEXT_EMPLOYEE_MIN], "5");
  EXPECT_EQ(model.m_texts[SEARCHTEXT_EMPLOYEE_MAX], "");
}

// A text of many alternatives, as a loaded condition file may hold, is split whole.
TEST_F(SearchDialogModelTest, ATextOfFortyThousandAlternativesKeepsEveryOne) {
  CSearchDialogModel model(item_, false);
  std::string text;
  // Even alternatives are quoted and hold a comma ("a,0"), while odd ones are "b". The text ends
  // in a comma, which adds nothing.
  for (int alternative = 0; alternative < 40000; ++alternative) {
    text += alternative % 2 == 0 ? "\"a," + std::to_string(alternative) + "\"," : "b,";
  }
  model.m_texts[SEARCHTEXT_ADDRESS] = text;
  EXPECT_EQ(model.ReadConditions(), 0);
  ASSERT_EQ(item_.m_arrAddress.size(), 40000u);
  EXPECT_EQ(item_.m_arrAddress[0], "a,0");
  EXPECT_EQ(item_.m_arrAddress[39998], "a,39998");
  EXPECT_EQ(item_.m_arrAddress[39999], "b");
}

TEST_F(SearchDialogModelTest, AStrayQuoteKeepsEveryAlternativeAsTyped) {
  CSearchDialogModel model(item_, false);
  model.m_texts = {"", "丸\"星 , 東邦,,", "", "", "", "", "", "", ""};
  EXPECT_EQ(model.ReadConditions(), 0);
  // A lone quote does not start a quoted field: the quote stays in the text, and the empty fields
  // are dropped.
  EXPECT_EQ(item_.m_arrCompany, (Texts{"丸\"星", "東邦"}));
}

// A minimum above the maximum always shows the message. New and narrow then keep the dialog open
// in SEARCH_NEW, while all and checked close anyway; equal bounds pass.
TEST_F(SearchDialogModelTest, EmployeeBoundsInTheWrongOrderKeepNewAndNarrowOpen) {
  const struct {
    int mode;
    const char* min;
    const char* max;
    bool closes;
    bool message;
  } cases[] = {
      {SEARCH_NEW, "100", "50", false, true},
      {SEARCH_NARROW, "100", "50", false, true},
      {SEARCH_ALL, "100", "50", true, true},
      {SEARCH_CHECKED, "100", "50", true, true},
      {SEARCH_NEW, "50", "50", true, false},
      {SEARCH_NEW, "", "0", true, false},  // no lower bound: -1 is below any upper bound
      {SEARCH_NEW, "100", "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.min + ".." + c.max);
    CSearchDialogModel model(item_, false);
    model.m_texts[SEARCHTEXT_EMPLOYEE_MIN] = c.min;
    model.m_texts[SEARCHTEXT_EMPLOYEE_MAX] = c.max;
    RecordedMessages messages;
    EXPECT_EQ(model.ChooseMode(c.mode), c.closes);
    EXPECT_EQ(model.GetMode(), c.closes ? c.mode : SEARCH_NEW);
    ASSERT_EQ(messages.shown().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(messages.shown()[0].caption, "VIZI ぽるもん 入力エラー");
      EXPECT_EQ(messages.shown()[0].text, "検索条件：従業員数の指定に誤りがあります。");
      EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
    }
    // The bounds are stored whatever the outcome.
    EXPECT_EQ(item_.m_nEmployeeMax, *c.max ? std::stoi(c.max) : -1);
  }
}

// ClearList empties one table and also applies the typed texts, which is why the company reaches
// the item.
TEST_F(SearchDialogModelTest, ClearButtonsApplyTypedTextsAndClearOneCondition) {
  Select(item_.m_mstSubmit, "100");
  Select(item_.m_mstIndustry, "010");
  CSearchDialogModel model(item_, false);
  model.m_texts[SEARCHTEXT_COMPANY] = "東京";
  model.m_texts[SEARCHTEXT_WATER] = "荒川";
  model.m_texts[SEARCHTEXT_EMPLOYEE_MIN] = "1";
  model.m_texts[SEARCHTEXT_EMPLOYEE_MAX] = "9";

  model.ClearList(SEARCHLIST_SUBMIT);
  EXPECT_EQ(item_.m_mstSubmit.GetSelectedCount(), 0);
  EXPECT_EQ(model.m_lists[SEARCHLIST_INDUSTRY], "食料品製造業");
  EXPECT_EQ(item_.m_arrCompany, Texts{"東京"});

  model.ClearText(SEARCHTEXT_COMPANY);
  EXPECT_TRUE(item_.m_arrCompany.empty());
  EXPECT_EQ(model.m_texts[SEARCHTEXT_COMPANY], "");
  EXPECT_EQ(model.m_texts[SEARCHTEXT_WATER], "荒川");

  // Clearing either employee text clears both bounds and both texts.
  model.ClearText(SEARCHTEXT_EMPLOYEE_MAX);
  EXPECT_EQ(item_.m_nEmployeeMin, -1);
  EXPECT_EQ(item_.m_nEmployeeMax, -1);
  EXPECT_EQ(model.m_texts[SEARCHTEXT_EMPLOYEE_MIN], "");

  model.ClearAll();
  EXPECT_EQ(item_.m_mstIndustry.GetSelectedCount(), 0);
  EXPECT_TRUE(item_.m_arrWater.empty());
  EXPECT_EQ(model.m_lists[SEARCHLIST_INDUSTRY], "条件指定なし");
}

// Each call appends the ticked municipalities, as prefecture name plus municipality name, after
// the existing text with ", ".
TEST_F(SearchDialogModelTest, CheckedMunicipalitiesAreAppendedWithTheirPrefecture) {
  CSearchDialogModel model(item_, false);
  Select(item_.m_mstCity, "01001");  // 札幌市中央区, 新宿区
  model.AppendCheckedCities();
  EXPECT_EQ(model.m_texts[SEARCHTEXT_ADDRESS], "北海道札幌市中央区, 東京都新宿区");
  Select(item_.m_mstCity, "00100");
  model.AppendCheckedCities();
  EXPECT_EQ(model.m_texts[SEARCHTEXT_ADDRESS],
            "北海道札幌市中央区, 東京都新宿区, 北海道函館市");
}

// Waste conditions apply to years from 2010 on; an empty year has none.
TEST_F(SearchDialogModelTest, WasteConditionsApplyFrom2010) {
  EXPECT_FALSE(CSearchDialogModel::HasWasteConditions(""));
  EXPECT_FALSE(CSearchDialogModel::HasWasteConditions("2009"));
  EXPECT_TRUE(CSearchDialogModel::HasWasteConditions("2010"));
  EXPECT_TRUE(CSearchDialogModel::HasWasteConditions("2023"));
}

// Loading a file and then cancelling puts back every condition the dialog was opened on;
// a list button keeps what was loaded. The read-only display never changes the item.
TEST_F(SearchDialogModelTest, CancelAfterLoadAndTheReadOnlyDisplayLeaveTheItemAsItWas) {
  ScratchFolder folder;
  const auto path = folder.path() / "c.txt";
  {
    CSearchItem source;
    LoadSearchFixture(source);
    Select(source.m_mstSubmit, "001");
    Select(source.m_mstChem, "1100000000");
    // The file selects only the third submit record and holds R1 as its only typed text.
    ASSERT_TRUE(CSearchConditionFile::Write(
        path, source, SearchTexts{"R1", "", "", "", "", "", "", "", ""}));
  }
  const struct {
    bool readOnly;
    bool cancelled;
    const char* submitAfter;
  } cases[] = {
      {false, true, "100"},
      {false, false, "001"},
      {true, true, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.readOnly) + std::to_string(c.cancelled));
    Select(item_.m_mstSubmit, "100");
    Select(item_.m_mstChem, "");
    item_.m_arrCompany = {"元"};
    item_.m_arrRefNo.clear();
    RecordedMessages messages;
    CSearchDialogModel model(item_, c.readOnly);
    model.ShowConditions();
    model.LoadConditionFile(path);
    EXPECT_EQ(model.m_lists[SEARCHLIST_SUBMIT], "関東経済産業局");
    EXPECT_EQ(model.m_texts[SEARCHTEXT_REFNO], "R1");
    if (!c.cancelled) {
      ASSERT_TRUE(model.ChooseMode(SEARCH_NEW));
    }
    model.Close(c.cancelled);
    EXPECT_EQ(Flags(item_.m_mstSubmit), c.submitAfter);
    EXPECT_EQ(item_.m_arrCompany, c.cancelled ? Texts{"元"} : Texts{});
    EXPECT_EQ(item_.m_arrRefNo, c.cancelled ? Texts{} : Texts{"R1"});
  }
}

// The read-only display shows the conditions it is given, or none, on the item's tables, and
// leaves the item's own conditions, closed or not.
TEST_F(SearchDialogModelTest, TheReadOnlyDisplayShowsTheGivenConditionsAndKeepsTheItems) {
  Select(item_.m_mstSubmit, "001");
  item_.m_arrCompany = {"示"};
  // The snapshot holds submit "001" and company 示 before the item is changed to "100" and 元.
  const CSearchConditionSnapshot searched(item_);
  Select(item_.m_mstSubmit, "100");
  item_.m_arrCompany = {"元"};

  const struct {
    const CSearchConditionSnapshot* shown;
    const char* submit;
    const char* company;
    bool closed;
  } cases[] = {
      {&searched, "関東経済産業局", "示", true},
      {nullptr, "条件指定なし", "", true},
      {nullptr, "条件指定なし", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.submit + std::to_string(c.closed));
    {
      CSearchDialogModel model(item_, true, c.shown);
      model.ShowConditions();
      EXPECT_EQ(model.m_lists[SEARCHLIST_SUBMIT], c.submit);
      EXPECT_EQ(model.m_texts[SEARCHTEXT_COMPANY], c.company);
      if (c.closed) model.Close(true);
    }
    EXPECT_EQ(Flags(item_.m_mstSubmit), "100");
    EXPECT_EQ(item_.m_arrCompany, Texts{"元"});
  }
}

// With no file loaded, cancelling keeps both the cleared submit list and the notice flags a picker
// set.
TEST_F(SearchDialogModelTest, CancelWithoutALoadKeepsPickedAndClearedConditions) {
  Select(item_.m_mstSubmit, "100");
  CSearchDialogModel model(item_, false);
  model.ClearList(SEARCHLIST_SUBMIT);
  Select(item_.m_mstNotice, "010");  // as a picker would
  model.Close(true);
  EXPECT_EQ(Flags(item_.m_mstSubmit), "000");
  EXPECT_EQ(Flags(item_.m_mstNotice), "010");
}
