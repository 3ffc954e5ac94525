// The comparison result: its shape, the texts of amounts and differences, and the sorts of
// items and rows.
#include "comparison/CTotalDataHikaku.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using comparison_test::DataFolder;

// A condition of 2015 with its tables from the fixture's csvfiles.
class HikakuResultTest : public ::testing::Test {
 protected:
  // The guard points the module folder at the fixture data only while it is alive, so LoadMasters
  // must run inside SetUp for the 2015 masters to come from the fixture's csvfiles.
  void SetUp() override {
    const ModuleFolderGuard folder(DataFolder());
    m_condition.LoadMasters("2015");
  }

  // A result of two year columns and one row whose items are the given substance records.
  CTotalDataHikaku& OneRow(const std::vector<int>& matters) {
    // Two year columns: column 0 is the target and column 1 the base, which the difference and
    // presence tests below rely on.
    m_result.Create(2, 1);
    // CreateRow sizes row 0's items; each starts with m_nMatter -1, so every entry of `matters`
    // must be written, including -1 for items without a record.
    m_result.CreateRow(0, static_cast<int>(matters.size()));
    for (std::size_t item = 0; item < matters.size(); ++item) {
      m_result.Row(0).m_items[item].m_nMatter = matters[item];
    }
    // Column years are set after the items, so GetCorrespondence can compare each item's number
    // between 2015 and 2009.
    m_result.SetColumnYears({2015, 2009});
    return m_result;
  }
  CHikakuItem& ItemAt(int item) { return m_result.Row(0).m_items[static_cast<std::size_t>(item)]; }

  CSyukeiItem m_condition;
  // m_result keeps a pointer to m_condition, which is declared first and so is built before it.
  CTotalDataHikaku m_result{&m_condition};
};

// Create(3, 2) makes two empty rows; only CreateRow gives a row items, each with one amount block
// and one presence flag per year column.
TEST_F(HikakuResultTest, CreateGivesEveryItemABlockAndAFlagPerYearColumn) {
  m_result.Create(3, 2);
  m_result.CreateRow(1, 2);
  EXPECT_EQ(m_result.GetRowCount(), 2);
  EXPECT_EQ(m_result.GetItemCount(0), 0);
  ASSERT_EQ(m_result.GetItemCount(1), 2);
  const CHikakuItem& item = m_result.Item(1, 1);
  EXPECT_EQ(item.m_nMatter, -1);
  EXPECT_EQ(item.m_amounts.size(), 3u);
  EXPECT_EQ(item.m_present, (std::vector<int>{0, 0, 0}));

  // Re-creating drops the old rows and takes the new column count, so nothing of the 3-column
  // result survives.
  m_result.Create(2, 0);  // a used result starts from empty
  EXPECT_EQ(m_result.GetRowCount(), 0);
  EXPECT_EQ(m_result.GetYearColumns(), 2);
}

TEST_F(HikakuResultTest, TotalsAddTheMediaOfEveryColumn) {
  OneRow({0});
  CHikakuAmounts& amounts = ItemAt(0).m_amounts[1];
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    // Powers of two make each total name the media it summed: 15 = 1 + 2 + 4 + 8 is media 0 to 3
    // as release, 48 = 16 + 32 is media 4 and 5 as transfer.
    amounts[medium] = 1 << medium;  // 1, 2, 4, 8, 16, 32
  }
  m_result.CalcTotals();
  EXPECT_EQ(amounts[AMOUNT_RELEASE_TOTAL], 15.0);
  EXPECT_EQ(amounts[AMOUNT_TRANSFER_TOTAL], 48.0);
  // CalcTotals works per column: column 0 holds no amounts, so its total stays 0.
  EXPECT_EQ(ItemAt(0).m_amounts[0][AMOUNT_RELEASE_TOTAL], 0.0);
}

TEST_F(HikakuResultTest, AmountTextsFollowClassAndPresence) {
  OneRow({0});
  ItemAt(0).m_amounts[0][MEDIUM_AIR] = 1234567.25;
  ItemAt(0).m_amounts[0][MEDIUM_WATER] = 2.45;
  // Column 0 is flagged present and column 1 absent.
  ItemAt(0).m_present = {1, 0};
  struct Case {
    int correspondence;
    int column;
    int index;
    bool separators;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, MEDIUM_AIR, true, "1,234,567"},
      {3, 0, MEDIUM_AIR, false, "1234567"},
      {1, 0, MEDIUM_WATER, false, "3"},  // 2.45 -> 2.5 -> 3: half away from zero, both steps
      {1, 1, MEDIUM_AIR, true, ""},      // nothing present in the base column
      {2, 1, MEDIUM_AIR, true, "-"},     // not comparable, whatever the flag
      {2, 0, MEDIUM_AIR, true, "-"},
      {0, 0, MEDIUM_AIR, true, ""},
  };
  for (const Case& c : cases) {
    // Correspondences 1 and 3 print the rounded number, with or without separators; 2 prints "-"
    // even when the column is absent; 0 prints nothing.
    EXPECT_EQ(m_result.FormatAmount(c.correspondence, 0, 0, c.column, c.index, c.separators),
              c.text)
        << c.correspondence << " " << c.column << " " << c.index;
  }
  // A negative 大気 amount counts as absent.
  ItemAt(0).m_amounts[0][MEDIUM_AIR] = -1;
  // The negative air amount makes the item absent even though its column-0 flag is still 1.
  EXPECT_FALSE(m_result.IsPresent(0, 0, 0));
  EXPECT_EQ(m_result.FormatAmount(1, 0, 0, 0, MEDIUM_WATER, true), "");
  // IsShown still answers true for column 0 here, while column 1 follows its 0 flag unless the
  // correspondence is 2.
  EXPECT_TRUE(m_result.IsShown(1, 0, 0, 0));
  EXPECT_FALSE(m_result.IsShown(1, 0, 0, 1));
  EXPECT_TRUE(m_result.IsShown(2, 0, 0, 1));
  // FormatPlainAmount ignores presence and prints the raw amount.
  EXPECT_EQ(m_result.FormatPlainAmount(0, 0, MEDIUM_AIR, false), "-1");
}

TEST_F(HikakuResultTest, BaseAmountAndTotalsReadTheirColumnWithoutPresence) {
  OneRow({0});
  ItemAt(0).m_amounts[1][MEDIUM_SOIL] = 7.5;
  ItemAt(0).m_present = {1, 1};
  m_result.CalcTotals();
  // The five-argument FormatAmount reads the base column: 7.5 rounds half away from zero to "8".
  EXPECT_EQ(m_result.FormatAmount(1, 0, 0, MEDIUM_SOIL, false), "8");

  ItemAt(0).m_present = {1, 0};
  std::string release;
  std::string transfer;
  // With column 1 flagged absent, FormatTotals still reads it: release 7.5 gives "8", transfer 0
  // gives "0".
  m_result.FormatTotals(1, 0, 0, 1, release, transfer, true);
  EXPECT_EQ(release, "8");
  EXPECT_EQ(transfer, "0");
  m_result.FormatTotals(2, 0, 0, 1, release, transfer, true);
  EXPECT_EQ(release + transfer, "--");
  m_result.FormatTotals(0, 0, 0, 1, release, transfer, true);
  EXPECT_EQ(release + transfer, "");
}

TEST_F(HikakuResultTest, DifferenceOfRoundedAmountsWithItsColour) {
  OneRow({0});
  struct Case {
    double target;
    double base;
    int correspondence;
    const char* text;
    platform::Color colour;
  };
  // A sentinel colour set before each call shows whether FormatDifference changed the text colour:
  // it does not for a zero difference or for "-".
  constexpr platform::Color kUnchanged = 0x123456;
  const Case cases[] = {
      {1.0, 1.4, 1, "0", kUnchanged},  // -0.4 prints "0", never "-0"
      {1234567.25, 0, 1, "1,234,567", g_colorPositive},
      {0, 2.25, 3, "-2", g_colorNegative},  // 2.25 -> 2.3
      {2.5, 0, 1, "3", g_colorPositive},    // half away from zero, not to even
      {3.75, 1.2, 1, "3", g_colorPositive}, // 3.8 - 1.2 = 2.6
      {1.04, 1.0, 1, "0", kUnchanged},      // both round to 1.0
      {9, 1, 2, "-", kUnchanged},
  };
  for (const Case& c : cases) {
    ItemAt(0).m_amounts[0][MEDIUM_AIR] = c.target;
    ItemAt(0).m_amounts[1][MEDIUM_AIR] = c.base;
    // A fresh context per case keeps one case's colour from leaking into the next.
    platform::RecordingDrawingContext context;
    context.SetTextColor(kUnchanged);
    EXPECT_EQ(m_result.FormatDifference(c.correspondence, 0, 0, MEDIUM_AIR, &context, true),
              c.text)
        << c.target << " " << c.base;
    EXPECT_EQ(context.State().textColor, c.colour) << c.target << " " << c.base;
  }
  ItemAt(0).m_amounts[0][MEDIUM_AIR] = -1234567;
  ItemAt(0).m_amounts[1][MEDIUM_AIR] = 0;
  // A null context is accepted, and with separators off the number prints without commas.
  EXPECT_EQ(m_result.FormatDifference(1, 0, 0, MEDIUM_AIR, nullptr, false), "-1234567");
}

TEST_F(HikakuResultTest, ItemsWithoutARecordKeepTheirLinesNumberAndName) {
  // Record 4 supplies number 5 and name 物質5 from the table; the two -1 items can only read their
  // own stored strings.
  OneRow({4, -1, -1});
  ItemAt(1).m_strNumber = "250";
  ItemAt(1).m_strName = "謎物質";
  EXPECT_EQ(m_result.GetMatterNumber(0, 0), "5");
  EXPECT_EQ(m_result.GetMatterName(0, 0), "物質5");
  EXPECT_EQ(m_result.GetMatterNumber(0, 1), "250");
  EXPECT_EQ(m_result.GetMatterName(0, 1), "謎物質");
  // Nothing known reads empty, not the number of another item.
  EXPECT_EQ(m_result.GetMatterNumber(0, 2), "");
  EXPECT_EQ(m_result.GetMatterName(0, 2), "");
}

TEST_F(HikakuResultTest, CorrespondenceIsOfTheItemsNumberBetweenColumnYears) {
  // Records 0, 4, 6, 8, 9: numbers 1, 5, 7, 9, 10 of the 2010 list against 2009.
  OneRow({0, 4, 6, 8, 9});
  // Against the base year the five records give correspondences 1, 1, 0, 2, 3; against their own
  // year every item is 1.
  const int expected[] = {1, 1, 0, 2, 3};
  for (int item = 0; item < 5; ++item) {
    EXPECT_EQ(m_result.GetCorrespondence(0, item, 1), expected[item]) << item;
    EXPECT_EQ(m_result.GetCorrespondence(0, item, 0), 1) << item;
  }
}

// The substance numbers of the row's items, in item order.
std::vector<std::string> Numbers(const CTotalDataHikaku& result, int row) {
  // Reads through GetMatterNumber, so items without a record show their stored line number.
  std::vector<std::string> numbers;
  for (int item = 0; item < result.GetItemCount(row); ++item) {
    numbers.push_back(result.GetMatterNumber(row, item));
  }
  return numbers;
}

TEST_F(HikakuResultTest, ItemSortsByAmountWithTiesByAscendingNumber) {
  // Numbers 12, 31, 8 with equal 土壌 and different 大気.
  OneRow({11, 30, 7});
  // Soil is equal for all three items, so a soil sort shows only the tie-break; air values 5, 1, 3
  // belong to numbers 12, 31, 8.
  const double air[] = {5, 1, 3};
  for (int item = 0; item < 3; ++item) {
    ItemAt(item).m_amounts[0][MEDIUM_SOIL] = 2;
    ItemAt(item).m_amounts[0][MEDIUM_AIR] = air[item];
  }
  struct Case {
    int direction;
    int key;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {-1, kHikakuItemSortAmount + MEDIUM_SOIL, {"8", "12", "31"}},
      {1, kHikakuItemSortAmount + MEDIUM_SOIL, {"8", "12", "31"}},
      {-1, kHikakuItemSortAmount + MEDIUM_AIR, {"12", "8", "31"}},
      {1, kHikakuItemSortAmount + MEDIUM_AIR, {"31", "8", "12"}},
      {-1, HIKAKU_ITEM_SORT_NUMBER, {"31", "12", "8"}},
      {1, HIKAKU_ITEM_SORT_NUMBER, {"8", "12", "31"}},
  };
  for (const Case& c : cases) {
    // Each sort starts from the previous order, yet the number tie-break makes the outcome
    // independent of it: equal soil gives 8, 12, 31 in both directions.
    m_result.SortItems(c.direction, c.key);
    EXPECT_EQ(Numbers(m_result, 0), c.numbers) << c.direction << " " << c.key;
  }
  // The amounts and flags travel with their substance.
  EXPECT_EQ(ItemAt(0).m_amounts[0][MEDIUM_AIR], 3);
}

TEST_F(HikakuResultTest, NumberTieBreakSaturatesAtThirtyTwoBits) {
  OneRow({-1, -1, -1});
  // "9999999999" saturates to 2147483647, which still sorts after 2147483646, and "-5000000000"
  // saturates to the smallest int.
  ItemAt(0).m_strNumber = "9999999999";  // read as 2147483647
  ItemAt(1).m_strNumber = "2147483646";
  ItemAt(2).m_strNumber = "-5000000000";  // read as -2147483648
  m_result.SortItems(1, HIKAKU_ITEM_SORT_NUMBER);
  EXPECT_EQ(Numbers(m_result, 0),
            (std::vector<std::string>{"-5000000000", "2147483646", "9999999999"}));
}

TEST_F(HikakuResultTest, ShownRowsNeverExceedTheRows) {
  m_result.Create(2, 4);
  // The requested count is clamped to 0 to GetRowCount(): 3 stays 3, 10 becomes 4, -1 becomes 0.
  EXPECT_EQ(m_result.GetShownRowCount(3), 3);
  EXPECT_EQ(m_result.GetShownRowCount(10), 4);
  EXPECT_EQ(m_result.GetShownRowCount(-1), 0);
}

// Rows keyed by the main-sheet records of a 2015 store: F1 札幌, F3 函館, F5 北, F4 丸の内,
// F2 新宿 in record order.
class HikakuRowSortTest : public ::testing::Test {
 protected:
  // m_pages is declared before m_result, so the page and its condition exist when m_result takes
  // the pointer.
  HikakuRowSortTest() : m_pages({2015}), m_result(&m_pages.Page(0).GetHikakuItem()) {
    m_result.Create(2, 5);
    const double air[] = {3, 1, 2, 2, 5};
    for (int row = 0; row < 5; ++row) {
      // m_nKey is the main-sheet record index, which SortRows uses to read the facility's texts
      // from the store.
      m_result.Row(row).m_nKey = row;
      m_result.CreateRow(row, 1);
      // Air 3, 1, 2, 2, 5: key 4 is largest and key 1 smallest, with a tie between keys 2 and 3.
      m_result.Row(row).m_items[0].m_amounts[0][MEDIUM_AIR] = air[row];
    }
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (int row = 0; row < m_result.GetRowCount(); ++row) {
      keys.push_back(m_result.Row(row).m_nKey);
    }
    return keys;
  }

  comparison_test::ComparedPages m_pages;
  CTotalDataHikaku m_result;
};

TEST_F(HikakuRowSortTest, RowsSortByFacilityTextsAndFirstItemAmounts) {
  CVelmoraData& store = m_pages.Page(0);
  m_result.SortRows(1, HIKAKU_SORT_FACILITY, store);  // 函館 北 丸の内 新宿 札幌 in cp932 order
  const std::vector<int> ascending = Keys();
  m_result.SortRows(-1, HIKAKU_SORT_FACILITY, store);
  std::vector<int> descending = Keys();
  std::reverse(descending.begin(), descending.end());
  // The five facility names are distinct, so the descending order must be exactly the reverse of
  // the ascending one.
  EXPECT_EQ(ascending, descending);
  EXPECT_EQ(ascending.size(), 5u);

  // 町域 after the municipality code: 101 北一条 (F1), 102 北七条 (F5), 104 新宿一丁目 (F2),
  // 101 丸の内 (F4, 千代田区), 202 若松町 (F3).
  m_result.SortRows(1, HIKAKU_SORT_ADDRESS, store);
  // Keys 3, 0, 2, 4, 1 are F4, F1, F5, F2, F3.
  EXPECT_EQ(Keys(), (std::vector<int>{3, 0, 2, 4, 1}));

  // Descending air puts key 4 (5) first and key 1 (1) last; the tied keys 2 and 3 are checked
  // nowhere.
  m_result.SortRows(-1, kHikakuSortAmount + MEDIUM_AIR, store);
  EXPECT_EQ(Keys().front(), 4);
  EXPECT_EQ(Keys().back(), 1);
}

TEST_F(HikakuRowSortTest, NoRowsSortToNoRows) {
  m_result.Create(2, 0);
  // Sorting an empty result must neither fail nor create rows.
  m_result.SortRows(1, HIKAKU_SORT_COMPANY, m_pages.Page(0));
  EXPECT_EQ(m_result.GetRowCount(), 0);
}

}  // namespace
