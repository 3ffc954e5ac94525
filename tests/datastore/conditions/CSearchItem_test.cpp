/*
 * Tests CSearchItem: loading master tables by year, looking up codes by name, clearing conditions,
 * and converting chemical numbers between three numbering eras. LoadMasters is run under a
 * ModuleFolderGuard that points at a fixture folder. For each per-year table it takes the newest
 * CSV not later than the requested year, and it finds the fixed tables whatever their letter case.
 * The conversion tests use NumberItem, which holds only the two correspondence tables and the
 * comment table. They check the status and class values, the counterpart lists, the formatted
 * number text, and the comment selections that the list calls leave behind.
 */
#include "datastore/conditions/CSearchItem.h"

#include <gtest/gtest.h>

#include <string>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CJobError.h"
#include "masters_fixture.h"
#include "platform/paths.h"

namespace {

using Counterparts = CSearchItem::Counterparts;

// Years of the three numbering eras.
constexpr int kOld = 2005;
// k2010 is 2015, a year inside the middle era. The direction lambda puts every year from 2010 to
// 2022 in that era.
constexpr int k2010 = 2015;
constexpr int k2023 = 2023;

// A search item holding only the correspondence and comment tables.
CSearchItem NumberItem() {
  // Every other table stays empty, so only the number and comment lookups have data.
  CSearchItem item;
  item.m_mstRelation.Load(4, MastersData("numbers/relation.csv"), "新旧化学物質対応表");
  item.m_mstRelation2.Load(4, MastersData("numbers/Relation2.csv"), "新旧化学物質対応表2");
  item.m_mstComment.Load(2, MastersData("numbers/comment.csv"), "化学物質コメント");
  return item;
}

// Record 0 of each per-year fixture table names the year of its file.
struct LoadedYears {
  // Each field holds the name in record 0 of one per-year table, and so the year of the file that
  // was loaded.
  std::string submit, notice, chem, industry, pref, city;
};

LoadedYears NamesOf(const CSearchItem& item) {
  return {
      std::string(item.m_mstSubmit.CellView(1, 0)), std::string(item.m_mstNotice.CellView(1, 0)),
      std::string(item.m_mstChem.CellView(1, 0)),   std::string(item.m_mstIndustry.CellView(1, 0)),
      std::string(item.m_mstPref.CellView(1, 0)),   std::string(item.m_mstCity.CellView(1, 0))};
}

}  // namespace

// Each table falls back on its own. For 2015 the substance table is the 2010 file and the city
// table the 2009 file, while 提出先 uses the 2015 file. The notice table is the 2001 file for every
// year.
TEST(CSearchItemTest, LoadMastersTakesNewestTableNotAfterYearPerTable) {
  const ModuleFolderGuard folder(MastersData("years"));
  const struct {
    const char* year;
    LoadedYears names;
  } cases[] = {
      {"2009",
       {"提出先2005", "届出先大臣2001", "物質2009", "業種2008", "都道府県2000", "市区町村2009"}},
      {"2015",
       {"提出先2015", "届出先大臣2001", "物質2010", "業種2008", "都道府県2015", "市区町村2009"}},
      {"2022",
       {"提出先2015", "届出先大臣2001", "物質2022", "業種2008", "都道府県2015", "市区町村2020"}},
      {"2023",
       {"提出先2023", "届出先大臣2001", "物質2022", "業種2023", "都道府県2015", "市区町村2023"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    CSearchItem item;
    item.LoadMasters(c.year);
    EXPECT_EQ(item.m_strYear, c.year);
    const LoadedYears names = NamesOf(item);
    EXPECT_EQ(names.submit, c.names.submit);
    EXPECT_EQ(names.notice, c.names.notice);
    EXPECT_EQ(names.chem, c.names.chem);
    EXPECT_EQ(names.industry, c.names.industry);
    EXPECT_EQ(names.pref, c.names.pref);
    EXPECT_EQ(names.city, c.names.city);
    // The fixed tables, found whatever their letter case ("Relation.csv", "relation2.csv").
    EXPECT_EQ(item.m_mstDisposal.m_nRecords, 2);
    EXPECT_EQ(item.m_mstWaste.m_nRecords, 1);
    EXPECT_EQ(item.m_mstRelation.m_nRecords, 1);
    EXPECT_EQ(item.m_mstRelation2.m_nRecords, 1);
    EXPECT_EQ(item.m_mstComment.m_nRecords, 1);
    EXPECT_EQ(item.m_mstRelation.m_nFields, 4);
    EXPECT_EQ(item.m_mstChem.m_nFields, 3);
  }
}

TEST(CSearchItemTest, LoadMastersFailsOnTableMissingDownToLowestYear) {
  const ModuleFolderGuard folder(MastersData("missing"));
  CSearchItem item;
  try {
    // Only "notice_1999.csv" exists, older than any year searched.
    item.LoadMasters("2015");
    FAIL() << "no exception";
  } catch (const CCsvfileFormatException& error) {
    EXPECT_EQ(error.m_nKind, JOBERR_FILE_OPEN);
    EXPECT_EQ(error.m_nLine, 0);
    EXPECT_EQ(error.m_strFile,
              platform::Cp932FromPath(MastersData("missing") / "csvfiles" / "notice_2015.csv"));
  }
}

TEST(CSearchItemTest, LoadsBundledDemoForEachEra) {
  const std::filesystem::path demo = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
  // The test is skipped when the data folder holds no generated tables. Otherwise each era must
  // load non-empty substance and city tables.
  if (!platform::FindFileIgnoringCase(demo / "csvfiles", "relation.csv")) {
    GTEST_SKIP() << "the demo csvfiles are not generated";
  }
  const ModuleFolderGuard folder(demo);
  for (const char* year : {"2009", "2015", "2022", "2023"}) {
    SCOPED_TRACE(year);
    CSearchItem item;
    EXPECT_NO_THROW(item.LoadMasters(year));
    EXPECT_GT(item.m_mstChem.m_nRecords, 0);
    EXPECT_GT(item.m_mstCity.m_nRecords, 0);
  }
}

TEST(CSearchItemTest, NamesToCodes) {
  CSearchItem item;
  item.m_mstPref.Load(2, MastersData("tables/pref.csv"), "都道府県");
  item.m_mstCity.Load(2, MastersData("tables/city.csv"), "市区町村");
  const struct {
    const char* pref;
    const char* city;
    const char* prefCode;
    const char* cityCode;       // the string form
    const char* cityCodeFixed;  // the form the import stores
  } cases[] = {
      {"東京都", "中央区", "13", "102", "102"},
      {"北海道", "札幌市中央区", "01", "101", "101"},
      {"東京都", "不明町", "13", "999", ""},
      {"北海道", "千代田区", "01", "999", ""},  // another prefecture's municipality
      {"東京都", "", "13", "", ""},
      {"不明県", "中央区", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pref) + "/" + c.city);
    // The outputs start as "x" to show that every case overwrites both codes.
    std::string prefCode = "x", cityCode = "x";
    // A city that is not in the chosen prefecture gives "999" from GetAreaCode and an empty code
    // from GetAreaCodeFixed. An unknown prefecture or an empty city gives empty codes from both.
    item.GetAreaCode(c.pref, c.city, prefCode, cityCode);
    EXPECT_EQ(prefCode, c.prefCode);
    EXPECT_EQ(cityCode, c.cityCode);
    item.GetAreaCodeFixed(c.pref, c.city, prefCode, cityCode);
    EXPECT_EQ(prefCode, c.prefCode);
    EXPECT_EQ(cityCode, c.cityCodeFixed);
  }

  const ModuleFolderGuard folder(MastersData("years"));
  CSearchItem loaded;
  loaded.LoadMasters("2015");
  EXPECT_EQ(loaded.GetSubmitCode("別名"), "02");
  EXPECT_EQ(loaded.GetNoticeCode("届出先大臣2001"), "01");
  EXPECT_EQ(loaded.GetIndustryCode("業種2008"), "01");
  EXPECT_EQ(loaded.GetChemCode("別物質"), "2");
  // A name that is unknown or empty gives "99999" rather than an empty code.
  EXPECT_EQ(loaded.GetSubmitCode("不明"), "99999");
  EXPECT_EQ(loaded.GetChemCode(""), "99999");
}

TEST(CSearchItemTest, ClearConditionsKeepsAreaSelection) {
  const ModuleFolderGuard folder(MastersData("years"));
  CSearchItem item;
  item.LoadMasters("2015");
  for (CSearchTypeMaster* table : {&item.m_mstSubmit, &item.m_mstChem, &item.m_mstDisposal,
                                   &item.m_mstComment, &item.m_mstPref, &item.m_mstCity}) {
    table->SetSelected(0, 1);
  }
  item.m_arrRefNo = {"A"};
  item.m_arrSewage = {"B"};
  item.m_nEmployeeMin = 5;
  item.m_nEmployeeMax = 50;
  // Clears the selections in the submit, substance, disposal and comment tables, empties the text
  // lists and sets both employee bounds to -1. The prefecture and city selections stay as they
  // were.
  item.ClearConditions();
  EXPECT_EQ(item.m_mstSubmit.GetSelectedCount(), 0);
  EXPECT_EQ(item.m_mstChem.GetSelectedCount(), 0);
  EXPECT_EQ(item.m_mstDisposal.GetSelectedCount(), 0);
  EXPECT_EQ(item.m_mstComment.GetSelectedCount(), 0);
  EXPECT_EQ(item.m_mstPref.IsSelected(0), 1);
  EXPECT_EQ(item.m_mstCity.IsSelected(0), 1);
  EXPECT_TRUE(item.m_arrRefNo.empty());
  EXPECT_TRUE(item.m_arrSewage.empty());
  EXPECT_EQ(item.m_nEmployeeMin, -1);
  EXPECT_EQ(item.m_nEmployeeMax, -1);
}

TEST(CSearchItemTest, CorrespondenceOverAllDirections) {
  const CSearchItem item = NumberItem();
  const struct {
    int from;
    int to;
    const char* number;
    // 999 marks a number missing from a direct table and 998 a two-step conversion that could not
    // be exact. In these cases 999 goes with class 0 and 998 with class 2.
    int status;  // of the conversion from `from`'s era to `to`'s era
    int klass;
  } cases[] = {
      // 2023 to 2010 (direct, "Relation2.csv")
      {k2023, k2010, "1", 0, 1},
      {k2023, k2010, "104", 1, 2},
      {k2023, k2010, "105", 2, 2},
      {k2023, k2010, "102", 3, 0},
      {k2023, k2010, "999", 999, 0},
      // 2023 to old (two steps)
      {k2023, kOld, "1", 0, 1},
      {k2023, kOld, "102", 3, 0},    // first step 3
      {k2023, kOld, "150", 3, 0},    // first step 0, second 3
      {k2023, kOld, "104", 998, 2},  // first step 1
      {k2023, kOld, "100", 998, 2},  // first step 0, second 4
      {k2023, kOld, "999", 998, 2},  // nothing found
      // 2010 to 2023 (direct)
      {k2010, k2023, "1", 0, 1},
      {k2010, k2023, "2", 1, 2},
      {k2010, k2023, "40", 2, 2},
      {k2010, k2023, "6", 4, 0},
      {k2010, k2023, "14", 3, 0},
      {k2010, k2023, "77", 999, 0},
      // 2010 to old (direct, "relation.csv")
      {k2010, kOld, "1", 0, 1},
      {k2010, kOld, "2", 1, 3},
      {k2010, kOld, "4", 2, 2},
      {k2010, kOld, "6", 5, 2},
      {k2010, kOld, "8", 6, 2},
      {k2010, kOld, "10", 7, 2},
      {k2010, kOld, "14", 3, 0},
      {k2010, kOld, "12", 4, 0},
      {k2010, kOld, "77", 999, 0},
      // old to 2023 (two steps)
      {kOld, k2023, "1", 0, 1},
      {kOld, k2023, "13", 4, 0},    // first step 4
      {kOld, k2023, "7", 4, 0},     // first step 5, second 4
      {kOld, k2023, "71", 998, 2},  // first step 5, second 0
      {kOld, k2023, "41", 998, 2},  // first step 0, second 2
      {kOld, k2023, "3", 998, 2},   // first step 1
      {kOld, k2023, "77", 998, 2},  // nothing found
      // old to 2010 (direct)
      {kOld, k2010, "1", 0, 1},
      {kOld, k2010, "3", 1, 2},
      {kOld, k2010, "5", 2, 3},
      {kOld, k2010, "7", 5, 2},
      {kOld, k2010, "9", 6, 2},
      {kOld, k2010, "11", 7, 2},
      {kOld, k2010, "13", 4, 0},
      {kOld, k2010, "21", 1, 2},  // two records: the later one's status
      {kOld, k2010, "77", 999, 0},
  };
  // Maps the pair of eras to a direction code. For example, 2023 to 2015 is era 2 to era 1, which
  // gives directions[2][1] = 0. Old to 2023 gives directions[0][2] = 4, and a pair within one era
  // gives -1.
  const auto direction = [](int from, int to) {
    const int era[] = {from >= 2023   ? 2
                       : from >= 2010 ? 1
                                      : 0,
                       to >= 2023   ? 2
                       : to >= 2010 ? 1
                                    : 0};
    static const int directions[3][3] = {{-1, 5, 4}, {3, -1, 2}, {1, 0, -1}};
    return directions[era[0]][era[1]];
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " number " + c.number);
    EXPECT_EQ(item.GetConversionStatus(c.number, direction(c.from, c.to)), c.status);
    EXPECT_EQ(item.GetCorrespondence(c.from, c.to, c.number), c.klass);
  }
  // Within one era every number is the same substance.
  EXPECT_EQ(item.GetCorrespondence(2015, 2020, "999"), 1);
  EXPECT_EQ(item.GetCorrespondence(2001, 2009, "999"), 1);
  EXPECT_EQ(item.GetCorrespondence(2023, 2024, "999"), 1);
  // Direction 6 is outside the table's codes and gives 999.
  EXPECT_EQ(item.GetConversionStatus("1", 6), 999);
}

TEST(CSearchItemTest, ConvertNumberBetweenEras) {
  const CSearchItem item = NumberItem();
  const struct {
    int from;
    int to;
    const char* number;
    bool converted;
    Counterparts out;
  } cases[] = {
      {2015, 2020, "1", false, {"0", "0", "0"}},
      {kOld, k2010, "21", true, {"20", "22", "-"}},
      {kOld, k2010, "61", true, {"60", "62", "63"}},  // at most three counterparts
      {kOld, k2010, "77", true, {"-", "-", "-"}},
      {k2010, kOld, "2", true, {"3", "-", "-"}},
      {k2010, k2023, "12", true, {"100", "-", "-"}},
      {k2023, k2010, "104", true, {"2", "-", "-"}},
      {kOld, k2023, "1", true, {"1", "-", "-"}},
      {kOld, k2023, "7", true, {"0", "0", "0"}},  // the first step is not exact
      {kOld, k2023, "77", true, {"0", "0", "0"}},
      {kOld, k2023, "41", true, {"140", "-", "-"}},
      {k2023, kOld, "100", true, {"13", "-", "-"}},
      {k2023, kOld, "150", true, {"-", "-", "-"}},  // the second step finds no number
      {k2023, kOld, "104", true, {"0", "0", "0"}},
      {kOld, k2010, "", false, {"0", "0", "0"}},
  };
  // Within one era and for an empty number, ConvertNumber returns false and fills "0" three times.
  // Otherwise it returns true with up to three counterparts and "-" in the unused slots. A
  // two-step conversion whose first step is not exact also fills "0".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " number " + c.number);
    Counterparts out = {"x", "x", "x"};
    EXPECT_EQ(item.ConvertNumber(c.from, c.to, c.number, out), c.converted);
    EXPECT_EQ(out, c.out);
  }

  // Two-step conversions give their counterparts through the 2010 list.
  Counterparts out;
  int status = 0;
  item.MapBefore2010ToFrom2023("1", out, status);
  EXPECT_EQ(out, (Counterparts{"1", "-", "-"}));
  EXPECT_EQ(status, 0);
  // The counterpart "13" is found, but the status is still 998, as in the two-step case of the
  // correspondence test.
  item.MapFrom2023ToBefore2010("100", out, status);
  EXPECT_EQ(out, (Counterparts{"13", "-", "-"}));
  EXPECT_EQ(status, 998);
}

TEST(CSearchItemTest, FormatNumberShowsCounterpartOfOtherEra) {
  const CSearchItem item = NumberItem();
  const struct {
    int year;
    const char* number;
    const char* text;
    int status;
  } cases[] = {
      {k2023, "1", "  1(  1)", 0},    {k2023, "100", "100( 12)", 0},
      {k2023, "104", "104(  -)", 1},  {k2023, "999", "999(  -)", 999},
      {k2010, "12", "100( 12)", 0},   {k2010, "6", "  -(  6)", 4},
      {k2010, "77", " 77(  -)", 999}, {k2010, "20", " 20(  -)", 999},  // the table writes "020"
      {k2010, "020", "0200(020)", 0},                                  // wider numbers are not cut
      {kOld, "5", "  -(  5)", 2},     {kOld, "1", "  1(  1)", 0},
      {kOld, "21", "  -( 21)", 1},    {kOld, "77", "  -( 77)", 999},
  };
  // The 2023 number comes first and the 2010 number second, in parentheses. Each is right-aligned
  // to three characters and shown as "-" when absent, so 2010 "12" gives "100( 12)". The return
  // value is the conversion status.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " number " + c.number);
    std::string out;
    EXPECT_EQ(item.FormatNumber(c.year, c.number, out), c.status);
    EXPECT_EQ(out, c.text);
  }
  std::string out;
  EXPECT_EQ(item.FormatNumberName(k2010, "12", "物質名", out), 0);
  EXPECT_EQ(out, "100( 12) 物質名");

  // An item without correspondence tables finds no counterpart.
  const CSearchItem empty;
  EXPECT_EQ(empty.FormatNumber(k2010, "12", out), 999);
  EXPECT_EQ(out, " 12(  -)");
}

TEST(CSearchItemTest, ListNumbersMarksComments) {
  // The item is not const because the list calls set selections in the comment table.
  CSearchItem item = NumberItem();
  Counterparts out;
  // The return value matches the number of counterparts found, here one, and "2" yields "3".
  EXPECT_EQ(item.ListBefore2010Numbers("2", out), 1);
  EXPECT_EQ(out, (Counterparts{"3", "-", "-"}));
  EXPECT_EQ(item.ListFrom2010Numbers("21", out), 2);
  EXPECT_EQ(out, (Counterparts{"20", "22", "-"}));
  EXPECT_EQ(item.m_mstComment.IsSelected(0), 1);
  EXPECT_EQ(item.m_mstComment.IsSelected(1), 1);
  // "14" has no old counterpart: its record gives neither a number nor a comment.
  EXPECT_EQ(item.ListBefore2010Numbers("14", out), -1);
  EXPECT_EQ(out, (Counterparts{"-", "-", "-"}));
  EXPECT_EQ(item.m_mstComment.IsSelected(2), 0);
}
