/*
 * Checks a fresh aggregation condition's default fields and what LoadMasters reads from a fixture
 * module folder. The item loads four master tables for a year and fills its number formatter only
 * when the folder holds both correspondence tables. If a table is missing, the formatter stays
 * empty and numbers are shown with no counterpart.
 */
#include "datastore/conditions/CSyukeiItem.h"

#include <gtest/gtest.h>

#include <climits>

#include "masters_fixture.h"

// Pins every default a new item starts with, including both range bounds at INT_MAX and the four
// substance and medium selectors.
TEST(CSyukeiItemTest, FreshConditionCountsByDestinationOverWholeCountry) {
  const CSyukeiItem item;
  EXPECT_EQ(item.m_nKind, 0);  // SYUKEI_EXHAUST
  EXPECT_EQ(item.m_nArea, 0);  // AREA_NATION
  EXPECT_EQ(item.m_nCompareKind, 0);
  EXPECT_EQ(item.m_bRange, 0);
  EXPECT_EQ(item.m_nRangeMin, INT_MAX);
  EXPECT_EQ(item.m_nRangeMax, INT_MAX);
  EXPECT_TRUE(item.m_arrPlants.empty());
  // Read by the comparison before every writer has run: all substances, first medium.
  EXPECT_EQ(item.m_nIncsMatter, -1);
  EXPECT_EQ(item.m_nPairMatter, -1);
  EXPECT_EQ(item.m_nIncsExhaust, 0);
  EXPECT_EQ(item.m_nAwayMatter, -1);
  EXPECT_EQ(item.m_nAwayExhaust, -1);
}

TEST(CSyukeiItemTest, LoadMastersTakesFourTablesAndFormatter) {
  const ModuleFolderGuard folder(MastersData("years"));
  CSyukeiItem item;
  item.m_arrPlants = {"REF1"};
  item.LoadMasters("2022");
  EXPECT_EQ(item.m_strYear, "2022");
  // The first cells show that each table may come from a different year's file even though 2022
  // was asked for.
  EXPECT_EQ(item.m_mstChem.CellView(1, 0), "物質2022");
  EXPECT_EQ(item.m_mstIndustry.CellView(1, 0), "業種2008");
  EXPECT_EQ(item.m_mstPref.CellView(1, 0), "都道府県2015");
  EXPECT_EQ(item.m_mstCity.CellView(1, 0), "市区町村2020");
  std::string parent;
  item.m_mstCity.GetParentCity(1, parent);
  EXPECT_EQ(parent, "札幌市");
  // LoadMasters empties the plant list that was set before the call.
  EXPECT_TRUE(item.m_arrPlants.empty());
  // Both correspondence tables exist: the formatter holds the year's tables.
  EXPECT_EQ(item.m_search.m_strYear, "2022");
  EXPECT_EQ(item.m_search.m_mstRelation2.m_nRecords, 1);
  EXPECT_EQ(item.m_search.m_mstSubmit.CellView(1, 0), "提出先2015");
}

TEST(CSyukeiItemTest, WithoutRelation2FormatterStaysEmpty) {
  // This folder's notice table is missing, which only the formatter would need.
  const ModuleFolderGuard folder(MastersData("missing"));
  CSyukeiItem item;
  ASSERT_NO_THROW(item.LoadMasters("2015"));
  EXPECT_EQ(item.m_mstChem.m_nRecords, 1);
  EXPECT_EQ(item.m_mstCity.m_nRecords, 1);
  EXPECT_EQ(item.m_search.m_strYear, "");
  EXPECT_EQ(item.m_search.m_mstRelation.m_nRecords, 0);
  std::string text;
  item.m_search.FormatNumber(2015, "1", text);
  // The number is right-aligned to three places, and a dash stands where a counterpart would be.
  EXPECT_EQ(text, "  1(  -)");
}
