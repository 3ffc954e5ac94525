#include "datastore/masters/CSearchTypeMaster.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CJobError.h"
#include "masters_fixture.h"
#include "platform/paths.h"

namespace {

CSearchTypeMaster LoadCities(const std::string& file) {
  CSearchTypeMaster table;
  table.Load(2, MastersData("tables/" + file), "市区町村");
  return table;
}

std::string ParentCity(const CSearchTypeMaster& table, int record) {
  std::string out = "unchanged";
  table.GetParentCity(record, out);
  return out;
}

}  // namespace

TEST(CSearchTypeMasterTest, RegisterTakesLongestLineAndSkipsAbsentCells) {
  CSearchTypeMaster table;
  ASSERT_EQ(table.LoadAuto(MastersData("tables/register.csv"), "届出事業所"), 0);
  // The longest line decides the field count, the last line being short; a line longer
  // than any buffer stays one record; blank lines at the end are no records.
  EXPECT_EQ(table.m_nFields, 7);
  EXPECT_EQ(table.m_nRecords, 5);
  EXPECT_EQ(table.m_strTitle, "届出事業所");

  // Field (year - 2000) holds the reference number of that year.
  EXPECT_EQ(table.Find(1, "R1001"), 0);
  EXPECT_EQ(table.Find(4, "R1001"), 0);
  EXPECT_EQ(table.Find(6, "R2002"), 1);
  EXPECT_EQ(table.Find(1, "R3003"), 4);
  EXPECT_EQ(table.Find(1, "R\"5005"), 3);  // quoted, with a doubled quote
  EXPECT_EQ(table.Find(3, "R5005"), 3);
  EXPECT_EQ(table.Find(2, "R4004"), 2);
  EXPECT_EQ(table.Find(2, "R2002"), 1);
  // Empty fields and fields beyond a short line are absent: they never match.
  EXPECT_EQ(table.Find(3, ""), -1);
  EXPECT_EQ(table.Find(3, "R1001"), -1);
  // A data year newer than the register's columns.
  EXPECT_EQ(table.Find(7, "R2002"), -1);
  EXPECT_EQ(table.Find(-1, "F1"), -1);

  std::string cell = "kept";
  EXPECT_FALSE(table.GetCell(3, 0, cell));
  EXPECT_EQ(cell, "kept");
  EXPECT_FALSE(table.GetCell(2, 3, cell));
  EXPECT_FALSE(table.GetCell(5, 4, cell));
  EXPECT_FALSE(table.GetCell(1, 5, cell));
  EXPECT_EQ(cell, "kept");
  ASSERT_TRUE(table.GetCell(1, 2, cell));
  EXPECT_EQ(cell, std::string(39, 'X'));
  ASSERT_TRUE(table.GetCell(5, 1, cell));
  EXPECT_EQ(cell, "R2002");
}

// A register line of stray commas (quoted or not) must not make every record that wide: only
// the fields of the data years 2001 to 2100 (and field 0) are kept.
TEST(CSearchTypeMasterTest, RegisterKeepsTheFieldsOfPlausibleYearsOnly) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmora_register_" + std::to_string(::getpid()));
  std::string wide = "F9";
  for (int field = 1; field <= 100; ++field) {
    wide += ",\"W" + std::to_string(field) + "\"";
  }
  std::ofstream(path, std::ios::binary) << "F1,R1001\r\n"
                                         << wide + std::string(200000, ',') + "\r\n"
                                         << std::string(200000, ',') + "\r\n";
  CSearchTypeMaster table;
  ASSERT_EQ(table.LoadAuto(path, "届出事業所"), 0);
  std::filesystem::remove(path);
  EXPECT_EQ(table.m_nFields, 101);
  EXPECT_EQ(table.m_nRecords, 3);
  EXPECT_EQ(table.Find(1, "R1001"), 0);
  EXPECT_EQ(table.Find(100, "W100"), 1);
  EXPECT_EQ(table.Find(37, "W37"), 1);
}

TEST(CSearchTypeMasterTest, FindGivesFirstRecordAndFindNextTheFollowingOnes) {
  CSearchTypeMaster table;
  table.Load(4, MastersData("numbers/relation.csv"), "新旧化学物質対応表");
  const int first = table.Find(1, "61");
  ASSERT_EQ(first, 13);
  EXPECT_EQ(table.FindNext(1, first), 14);
  EXPECT_EQ(table.FindNext(1, 14), 15);
  EXPECT_EQ(table.FindNext(1, 15), 16);
  EXPECT_EQ(table.FindNext(1, 16), -1);
  // Texts are compared byte for byte: "061" and "61" differ.
  EXPECT_EQ(table.Find(1, "061"), -1);
  // A copy answers on its own text.
  const CSearchTypeMaster copy = table;
  EXPECT_EQ(copy.Find(1, "61"), 13);
  EXPECT_EQ(copy.CellView(0, 16), "64");
}

// A table as large as a facility register: many texts share the index's slots, some texts
// repeat far apart, and the last record's text is also the first's.
TEST(CSearchTypeMasterTest, FindAndFindNextHoldOverManyRecords) {
  constexpr int kRecords = 5000;
  constexpr int kTexts = 1700;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("many_" + std::to_string(::getpid()) + ".csv");
  {
    std::ofstream out(file, std::ios::binary);
    for (int record = 0; record < kRecords; ++record) {
      // Field 1 absent in every seventh record.
      out << "R" << (record % kTexts) << "," << (record % 7 == 0 ? "" : "X") << "\r\n";
    }
  }
  CSearchTypeMaster table;
  table.Load(2, file, "many");
  std::filesystem::remove(file);
  ASSERT_EQ(table.m_nRecords, kRecords);
  for (int text = 0; text < kTexts; ++text) {
    const std::string cell = "R" + std::to_string(text);
    int record = table.Find(0, cell);
    for (int expected = text; expected < kRecords; expected += kTexts) {
      ASSERT_EQ(record, expected) << cell;
      record = table.FindNext(0, record);
    }
    EXPECT_EQ(record, -1) << cell;
  }
  EXPECT_EQ(table.Find(0, "R" + std::to_string(kTexts)), -1);
  EXPECT_EQ(table.Find(0, "R01"), -1);
  EXPECT_EQ(table.Find(1, "X"), 1);
  EXPECT_EQ(table.FindNext(1, 6), 8);
}

TEST(CSearchTypeMasterTest, LoadKeepsLongLinesWholeAndCutsCellsOnCharacters) {
  CSearchTypeMaster table;
  table.Load(3, MastersData("tables/long.csv"), "提出先");
  ASSERT_EQ(table.m_nRecords, 2);
  std::string name;
  table.GetCell(1, 0, name);
  // 255 bytes would split a double-byte character; the cut keeps whole characters.
  EXPECT_EQ(name.size(), 254u);
  EXPECT_EQ(table.CellView(2, 0), "x");
  // A missing field of a Load table is an empty text, not an absent cell.
  EXPECT_TRUE(table.GetCell(2, 1, name));
  EXPECT_EQ(name, "");
  EXPECT_EQ(table.Find(2, ""), 1);
}

TEST(CSearchTypeMasterTest, LoadTextStopsAtEndMarkAndKeepsAnEarlierLoad) {
  CSearchTypeMaster table;
  ASSERT_EQ(table.LoadText(3, MastersData("tables/chem_eof.csv"), "第一種指定化学物質"), 0);
  EXPECT_EQ(table.m_nRecords, 2);
  EXPECT_EQ(table.CellView(1, 1), "物質二");
  EXPECT_EQ(table.LoadText(3, MastersData("tables/long.csv"), "other"), -1);
  EXPECT_EQ(table.m_strTitle, "第一種指定化学物質");
  EXPECT_EQ(table.CellView(1, 0), "物質一");
}

TEST(CSearchTypeMasterTest, LoadErrorsNameFileAndLine) {
  struct Case {
    const char* file;
    int fields;
    int kind;
    int line;
  };
  const Case cases[] = {
      {"tables/no_such_table.csv", 2, JOBERR_FILE_OPEN, 0},
      {"tables/no_such_register.csv", 0, JOBERR_FILE_OPEN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.fields == 0 ? " (register)" : ""));
    CSearchTypeMaster table;
    try {
      if (c.fields == 0) {
        table.LoadAuto(MastersData(c.file), "届出事業所");
      } else {
        table.Load(c.fields, MastersData(c.file), "提出先");
      }
      ADD_FAILURE() << "no exception";
    } catch (const CCsvfileFormatException& error) {
      EXPECT_EQ(error.m_nKind, c.kind);
      EXPECT_EQ(error.m_nLine, c.line);
      EXPECT_EQ(error.m_strFile, platform::Cp932FromPath(MastersData(c.file)));
    }
  }
  CSearchTypeMaster text;
  EXPECT_THROW(text.LoadText(3, MastersData("tables/no_such_chem.csv"), "x"),
               CCsvfileFormatException);
}

// A malformed line is no error in a code table: its fields from the malformed one on read empty.
TEST(CSearchTypeMasterTest, MalformedLineLoadsWithEmptyFields) {
  CSearchTypeMaster table;
  table.Load(2, MastersData("tables/malformed.csv"), "提出先");
  CSearchTypeMaster reg;
  reg.LoadAuto(MastersData("tables/malformed.csv"), "届出事業所");
  for (const CSearchTypeMaster* loaded : {&table, &reg}) {
    EXPECT_EQ(loaded->m_nRecords, 4);
    EXPECT_EQ(loaded->CellView(0, 2), "03");
    EXPECT_EQ(loaded->CellView(1, 2), "");
    EXPECT_EQ(loaded->CellView(1, 3), "正常");
  }
}

TEST(CSearchTypeMasterTest, EmptyFileGivesEmptyTable) {
  CSearchTypeMaster table;
  table.Load(2, MastersData("tables/empty.csv"), "提出先");
  CSearchTypeMaster reg;
  reg.LoadAuto(MastersData("tables/empty.csv"), "届出事業所");
  for (const CSearchTypeMaster* loaded : {&table, &reg}) {
    EXPECT_EQ(loaded->m_nRecords, 0);
    EXPECT_EQ(loaded->GetSelectedCount(), 0);
    EXPECT_EQ(loaded->IsPartial(), 0);
    EXPECT_EQ(loaded->Find(0, ""), -1);
  }
  EXPECT_EQ(reg.m_nFields, 0);
}

TEST(CSearchTypeMasterTest, SelectionAndPartial) {
  CSearchTypeMaster table;
  table.Load(2, MastersData("tables/pref.csv"), "都道府県");
  EXPECT_EQ(table.IsPartial(), 0);
  table.SetSelected(1, 1);
  EXPECT_EQ(table.IsPartial(), 1);
  table.SetSelected(0, 1);
  // Everything selected is no condition, like nothing selected.
  EXPECT_EQ(table.GetSelectedCount(), 2);
  EXPECT_EQ(table.IsPartial(), 0);
  table.SetSelected(2, 1);
  table.SetSelected(-1, 1);
  EXPECT_EQ(table.IsSelected(2), 0);
  EXPECT_EQ(table.IsSelected(-1), 0);
  table.ClearSelection();
  EXPECT_EQ(table.GetSelectedCount(), 0);
}

TEST(CSearchTypeMasterTest, ParentCityOfWardsAndOtherMunicipalities) {
  const CSearchTypeMaster cities = LoadCities("city.csv");
  const struct {
    int record;
    const char* parent;
  } cases[] = {
      {0, "1"},          // 札幌市, followed by its wards
      {1, "札幌市"},     // 札幌市中央区
      {2, "札幌市"},     // 札幌市北区
      {3, "0"},          // 函館市, no wards
      {4, "0"},          // 千代田区: "区" without "市" before it
      {5, "0"},          // 中央区
      {6, "unchanged"},  // outside the table
      {-1, "unchanged"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParentCity(cities, c.record), c.parent) << "record " << c.record;
  }

  // The first record a ward: it names its parent, and no record is a city with wards.
  const CSearchTypeMaster wardFirst = LoadCities("city_ward_first.csv");
  EXPECT_EQ(ParentCity(wardFirst, 0), "札幌市");
  EXPECT_EQ(ParentCity(wardFirst, 1), "札幌市");
  EXPECT_EQ(ParentCity(wardFirst, 2), "0");

  // Only the municipality table has ward links.
  CSearchTypeMaster other;
  other.Load(2, MastersData("tables/city.csv"), "都道府県");
  EXPECT_EQ(ParentCity(other, 1), "unchanged");
}
