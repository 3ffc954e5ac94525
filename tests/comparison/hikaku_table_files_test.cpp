// The files of the comparison tables, byte for byte, on comparisons of the fixture's years run
// by the real jobs: the facility multi-year table (a renumbered facility, substances across
// the three numbering eras, two pages of one year), the increase/decrease tables of all
// substances and of one, the regional tables one file per region and in one file, their
// workbooks read back and their packages, and the failure path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../datastore/scratch_folder.h"
#include "../xlsx_cells.h"
#include "../xlsx_package.h"
#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "hikaku_table_fixture.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;

namespace {

using comparison_test::ComparedTables;
using comparison_test::kHokkaido;
using comparison_test::kSubstance1;
using comparison_test::kSubstance5;
using comparison_test::kTokyo;
using Cells = std::vector<std::vector<std::string>>;

const std::string kStamp = "20240102030405";

// The header fields of one year's text (or the six differences).
std::string YearHeads(const std::string& year) {
  std::string heads;
  for (const char* head : {"排出量-大気-", "排出量-水域-", "排出量-土壌-", "排出量-埋立-",
                           "移動量-下水道-", "移動量-廃棄物-"}) {
    heads += ",\"" + std::string(head) + year + "fy\"";
  }
  return heads;
}
std::string YearHeads(int year) { return YearHeads(std::to_string(year)); }
const std::string kDifferenceHeads =
    ",\"増減量-排出量-大気\",\"増減量-排出量-水域\",\"増減量-排出量-土壌\",\"増減量-排出量-埋立\","
    "\"増減量-移動量-下水道\",\"増減量-移動量-廃棄物\"";

// Six amount fields.
std::string Six(const std::string& first, const std::string& rest = "0") {
  return ",\"" + first + "\"" + (",\"" + rest + "\"") + (",\"" + rest + "\"") +
         (",\"" + rest + "\"") + (",\"" + rest + "\"") + (",\"" + rest + "\"");
}
const std::string kEmptySix = Six("", "");

std::string ReadFile(const fs::path& path) {
  std::string contents;
  platform::ReadWholeFile(path, contents);
  return contents;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(platform::Cp932FromPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The cells a CSV text of this writer stands for: quoted fields split at the commas between
// them, the name line of a one-file output as one cell.
Cells CsvCells(const std::string& text) {
  Cells rows;
  platform::LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    std::vector<std::string> cells;
    if (line.empty() || line.front() != '"') {
      cells.emplace_back(line);
    } else {
      std::string_view rest = line.substr(1, line.size() - 2);
      for (std::size_t at; (at = rest.find("\",\"")) != std::string_view::npos;) {
        cells.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + 3);
      }
      cells.emplace_back(rest);
    }
    while (!cells.empty() && cells.back().empty()) {
      cells.pop_back();
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

// The regional comparison of substances 1 and 5 by prefecture, two substances a region.
void ChooseTwoSubstancesByPrefecture(CSyukeiItem& condition) {
  condition.m_nArea = AREA_PREFECTURE;
  condition.m_mstChem.SetSelected(kSubstance1, 1);
  condition.m_mstChem.SetSelected(kSubstance5, 1);
  condition.m_nPairMatter = 2;
}

class HikakuTableFilesTest : public ::testing::Test {
 protected:
  // Writes the table as CSV and as xlsx; the CSV text, after checking that the workbook holds
  // the same cells.
  template <typename Model>
  std::string WriteBoth(const Model& model, const std::string& name) {
    fs::path failed;
    EXPECT_TRUE(model.OutputCsv(m_folder.path(), kStamp, failed));
    EXPECT_TRUE(model.OutputExcel(m_folder.path(), kStamp, failed));
    EXPECT_EQ(FileNames(m_folder.path()),
              (std::vector<std::string>{name + ".csv", name + ".xlsx"}));
    const std::string csv = ReadFile(m_folder.path() / platform::PathFromCp932(name + ".csv"));
    EXPECT_EQ(ReadXlsxCells(m_folder.path() / platform::PathFromCp932(name + ".xlsx")),
              CsvCells(csv));
    return csv;
  }

  ScratchFolder m_folder;
};

TEST_F(HikakuTableFilesTest, FacilityTableAcrossErasWithRenumberedFacility) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  auto models = tables.Models<CTotalTableHikakuAway>(2);
  const std::string facility4 =
      "\"経済産業大臣\",\"北海道経済産業局\",\"アイ工業\",\"丸の内事業所\","
      "\"東京都千代田区丸の内\","
      "\"2000 化学工業\"";
  const std::string facility2 =
      "\"経済産業大臣\",\"北海道経済産業局\",\"化学Ｂ\",\"新宿工場\",\"東京都新宿区新宿一丁目\","
      "\"2000 化学工業\"";
  EXPECT_EQ(WriteBoth(*models[0], kStamp + "_物質別経年比較(事業所別)( 東京都 )"),
            "\"届出先\",\"提出先\",\"事業者名称\",\"事業所名称\",\"事業所所在地\",\"主たる業種\","
            "\"第一種指定化学物質\"" +
                YearHeads(2009) + YearHeads(2015) + "\r\n" +
                // F4 is not in the register: nothing of 2009.
                facility4 + ",\"  1(  1) 物質1\"" + kEmptySix + Six("8") + "\r\n" +
                // F2 was renumbered since 2009: 7 has no old counterpart, 9 is not
                // comparable ("-"), 10 was 11; 250 is in no table. The numbers carry their
                // counterparts of the 2023 list.
                facility2 + ",\"  7(  7) 物質7\"" + kEmptySix + Six("20") + "\r\n" + facility2 +
                ",\"  9(  9) 物質9\"" + Six("-", "-") + Six("30") + "\r\n" + facility2 +
                ",\" 10( 10) 物質10\"" + Six("35") + Six("40") + "\r\n" + facility2 +
                ",\"250(  -) 謎物質\"" + kEmptySix + Six("1") + "\r\n");
}

TEST_F(HikakuTableFilesTest, FacilityTableOfTheThreeErasHoldsTheShownRowsOnly) {
  // The 2023 page first: its main sheet has the corporate number, its numbers the 2023 list.
  ComparedTables tables({2023, 2015, 2009});
  tables.Condition().m_nPref = kHokkaido;
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  ASSERT_EQ(tables.Result().GetRowCount(), 2);
  auto models = tables.Models<CTotalTableHikakuAway>(1);
  const std::string facility1 =
      "\"経済産業大臣\",\"北海道経済産業局\",\"会社Ａ\",\"札幌工場\",\"北海道札幌市中央区北一条\","
      "\"0500 金属鉱業\"";
  EXPECT_EQ(WriteBoth(*models[0], kStamp + "_物質別経年比較(事業所別)( 北海道 )"),
            "\"届出先\",\"提出先\",\"事業者名称\",\"事業所名称\",\"事業所所在地\",\"主たる業種\","
            "\"第一種指定化学物質\"" +
                YearHeads(2009) + YearHeads(2015) + YearHeads(2023) + "\r\n" + facility1 +
                ",\"  1(  1) 物質1\"" + Six("9") + ",\"11\",\"1\",\"0\",\"0\",\"2\",\"3\"" +
                Six("11") + "\r\n" +
                // 3 of 2023 is 5 of 2010 and 2 of the old list; the dioxins 167 / 243 / 179.
                facility1 + ",\"  3(  5) 物質3\"" + Six("90") + Six("100") + Six("110") + "\r\n" +
                facility1 + ",\"167(243) ダイオキシン類\"" + Six("3") + Six("5") + Six("6") +
                "\r\n");
}

TEST_F(HikakuTableFilesTest, PagesOfOneYearKeepTheirOwnColumnsInTheFile) {
  ComparedTables tables({2015, 2015});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nAwayMatter = kSubstance1;
  tables.Page(1).ReplaceRowList({{0, 0, 0}});  // the second page lists F1's first line only
  ASSERT_TRUE(tables.Run(HIKAKU_AWAY));
  auto models = tables.Models<CTotalTableHikakuAway>(1);
  EXPECT_EQ(WriteBoth(*models[0], kStamp + "_物質別経年比較(事業所別)( 北海道 )"),
            "\"届出先\",\"提出先\",\"事業者名称\",\"事業所名称\",\"事業所所在地\",\"主たる業種\","
            "\"第一種指定化学物質\"" +
                YearHeads(2015) + YearHeads(2015) + "\r\n" +
                "\"経済産業大臣\",\"北海道経済産業局\",\"会社Ａ\",\"札幌工場\","
                "\"北海道札幌市中央区北一条\",\"0500 金属鉱業\",\"  1(  1) 物質1\","
                "\"11\",\"1\",\"0\",\"0\",\"2\",\"3\",\"10\",\"1\",\"0\",\"0\",\"2\",\"3\"\r\n");
}

TEST_F(HikakuTableFilesTest, IncreaseDecreaseTableTargetFirstWithDifferences) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(tables.Run(HIKAKU_INCS));
  auto models = tables.Models<CTotalTableHikakuIncs>(2);
  const std::string facility2 =
      "\"経済産業大臣\",\"北海道経済産業局\",\"化学Ｂ\",\"新宿工場\",\"東京都新宿区新宿一丁目\","
      "\"2000 化学工業\",\"4\"";
  // The target year (2015) comes first. Differences: "-" where the base year is not
  // comparable, the target's amounts where the base has nothing.
  EXPECT_EQ(WriteBoth(*models[0], kStamp + "_増減比較( 東京都 )"),
            "\"届出先\",\"提出先\",\"事業者名称\",\"事業所名称\",\"事業所所在地\",\"主たる業種\","
            "\"届出数\",\"第一種指定化学物質\"" +
                YearHeads(2015) + YearHeads(2009) + kDifferenceHeads + "\r\n" +
                "\"経済産業大臣\",\"北海道経済産業局\",\"アイ工業\",\"丸の内事業所\","
                "\"東京都千代田区丸の内\",\"2000 化学工業\",\"1\",\"  1(  1) 物質1\"" +
                Six("8") + kEmptySix + Six("8") + "\r\n" + facility2 + ",\"  7(  7) 物質7\"" +
                Six("20") + kEmptySix + Six("20") + "\r\n" + facility2 + ",\"  9(  9) 物質9\"" +
                Six("30") + Six("-", "-") + Six("-", "-") + "\r\n" + facility2 +
                ",\" 10( 10) 物質10\"" + Six("40") + Six("35") + Six("5") + "\r\n" + facility2 +
                ",\"250(  -) 謎物質\"" + Six("1") + kEmptySix + Six("1") + "\r\n");
}

TEST_F(HikakuTableFilesTest, OneSubstanceIncreaseDecreaseTable) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nIncsMatter = kSubstance1;
  ASSERT_TRUE(tables.Run(HIKAKU_INCS));
  auto models = tables.Models<CTotalTableHikakuIncsMatter>(5);
  fs::path failed;
  EXPECT_TRUE(models[0]->OutputIncsMatterCsv(m_folder.path(), kStamp, failed));
  EXPECT_TRUE(models[0]->OutputIncsMatterExcel(m_folder.path(), kStamp, failed));
  const std::string name = kStamp + "_物質別増減比較(事業所別)( 北海道 )";
  const std::string csv = ReadFile(m_folder.path() / platform::PathFromCp932(name + ".csv"));
  EXPECT_EQ(ReadXlsxCells(m_folder.path() / platform::PathFromCp932(name + ".xlsx")),
            CsvCells(csv));
  // F5 did not report substance 1: no row. 10.54 and 9 differ by 10.5 - 9 = 1.5, shown 2.
  EXPECT_EQ(csv,
            "\"届出先\",\"提出先\",\"事業者名称\",\"事業所名称\",\"第一種指定化学物質\"" +
                YearHeads(2015) + YearHeads(2009) + kDifferenceHeads + "\r\n" +
                "\"経済産業大臣\",\"北海道経済産業局\",\"会社Ａ\",\"札幌工場\",\"  1(  1) 物質1\","
                "\"11\",\"1\",\"0\",\"0\",\"2\",\"3\"" +
                Six("9") + ",\"2\",\"1\",\"0\",\"0\",\"2\",\"3\"\r\n" +
                "\"経済産業大臣\",\"北海道経済産業局\",\"食品Ｃ\",\"函館工場\",\"  1(  1) 物質1\"" +
                Six("7") + kEmptySix + Six("7") + "\r\n");
}

// The increase/decrease files' CSV headers carry each page's year text as it stands (a text the
// import accepts with a blank before the digits); their workbooks carry the year as a number.
TEST_F(HikakuTableFilesTest, IncreaseDecreaseCsvHeadersKeepThePagesYearTexts) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nPref = kHokkaido;
  tables.Condition().m_nIncsMatter = kSubstance1;
  ASSERT_TRUE(tables.Run(HIKAKU_INCS));
  tables.Page(0).GetHikakuItem().m_strYear = " 2015";
  tables.Page(1).GetHikakuItem().m_strYear = "2009";
  const std::string csvHeads = YearHeads(" 2015") + YearHeads(2009) + kDifferenceHeads;
  const std::string excelHeads = YearHeads(2015) + YearHeads(2009) + kDifferenceHeads;
  // The first line's year fields, after the facility and substance fields.
  const auto heads = [&](const std::string& name, bool excel) {
    const fs::path path = m_folder.path() / platform::PathFromCp932(name);
    const std::vector<std::string> cells =
        excel ? ReadXlsxCells(path).at(0) : CsvCells(ReadFile(path)).at(0);
    std::string line;
    for (std::size_t cell = cells.size() - 18; cell < cells.size(); ++cell) {
      line += ",\"" + cells[cell] + "\"";
    }
    return line;
  };
  fs::path failed;
  const auto all = tables.Models<CTotalTableHikakuIncs>(5);
  ASSERT_TRUE(all[0]->OutputCsv(m_folder.path(), kStamp, failed));
  ASSERT_TRUE(all[0]->OutputExcel(m_folder.path(), kStamp, failed));
  const auto one = tables.Models<CTotalTableHikakuIncsMatter>(5);
  ASSERT_TRUE(one[0]->OutputIncsMatterCsv(m_folder.path(), kStamp, failed));
  ASSERT_TRUE(one[0]->OutputIncsMatterExcel(m_folder.path(), kStamp, failed));
  for (const std::string title : {"_増減比較( 北海道 )", "_物質別増減比較(事業所別)( 北海道 )"}) {
    EXPECT_EQ(heads(kStamp + title + ".csv", false), csvHeads) << title;
    EXPECT_EQ(heads(kStamp + title + ".xlsx", true), excelHeads) << title;
  }
}

TEST_F(HikakuTableFilesTest, RegionalTablesPerRegionAndInOneFile) {
  ComparedTables tables({2015, 2009});
  ChooseTwoSubstancesByPrefecture(tables.Condition());
  ASSERT_TRUE(tables.Run(HIKAKU_PAIR));
  auto models = tables.Models<CTotalTableHikakuPair>(2);
  fs::path failed;
  EXPECT_TRUE(models[0]->OutputCsv(m_folder.path(), kStamp, failed));
  EXPECT_TRUE(models[0]->OutputExcel(m_folder.path(), kStamp, failed));
  const std::string hokkaido = kStamp + "_排出先別排出量経年比較_01_北海道";
  const std::string tokyo = kStamp + "_排出先別排出量経年比較_13_東京都";
  EXPECT_EQ(FileNames(m_folder.path()),
            (std::vector<std::string>{hokkaido + ".csv", hokkaido + ".xlsx", tokyo + ".csv",
                                      tokyo + ".xlsx"}));
  // The first two substances of each region; substance 5 of the 2010 list is 3 of 2023.
  const std::string header = "\"第一種指定化学物質\"" + YearHeads(2009) + YearHeads(2015) + "\r\n";
  const std::string hokkaidoTable = header + "\"  1(  1) 物質1\"" + Six("108") +
                                    ",\"18\",\"1\",\"0\",\"0\",\"2\",\"3\"\r\n" +
                                    "\"  3(  5) 物質5\"" + Six("90") + Six("109") + "\r\n";
  const std::string tokyoTable = header + "\"  1(  1) 物質1\"" + Six("6") + Six("8") + "\r\n" +
                                 "\"  3(  5) 物質5\"" + kEmptySix + kEmptySix + "\r\n";
  EXPECT_EQ(ReadFile(m_folder.path() / platform::PathFromCp932(hokkaido + ".csv")), hokkaidoTable);
  EXPECT_EQ(ReadFile(m_folder.path() / platform::PathFromCp932(tokyo + ".csv")), tokyoTable);
  EXPECT_EQ(ReadXlsxCells(m_folder.path() / platform::PathFromCp932(tokyo + ".xlsx")),
            CsvCells(tokyoTable));

  ScratchFolder one;
  tables.Result().m_bOneFile = 1;
  EXPECT_TRUE(models[0]->OutputCsv(one.path(), kStamp, failed));
  EXPECT_TRUE(models[0]->OutputExcel(one.path(), kStamp, failed));
  const std::string name = kStamp + "_排出先別排出量経年比較_都道府県別";
  // Each region's name line before its table; the workbook parts the regions by an empty row.
  const std::string oneFile = "北海道\r\n" + hokkaidoTable + "東京都\r\n" + tokyoTable;
  EXPECT_EQ(ReadFile(one.path() / platform::PathFromCp932(name + ".csv")), oneFile);
  Cells cells = CsvCells(oneFile);
  cells.insert(cells.begin() + 4, std::vector<std::string>{});
  EXPECT_EQ(ReadXlsxCells(one.path() / platform::PathFromCp932(name + ".xlsx")), cells);
}

TEST_F(HikakuTableFilesTest, AFailedOutputLeavesNoFileAndNamesTheFailedOne) {
  ComparedTables tables({2015, 2009});
  tables.Condition().m_nArea = AREA_PREFECTURE;
  ASSERT_TRUE(tables.Run(HIKAKU_PAIR));
  auto pair = tables.Models<CTotalTableHikakuPair>(1);
  // The second prefecture's file cannot be created: a folder stands in its place.
  for (const char* extension : {".csv", ".xlsx"}) {
    const fs::path blocked =
        m_folder.path() /
        platform::PathFromCp932(kStamp + "_排出先別排出量経年比較_13_東京都" + extension);
    fs::create_directories(blocked);
    fs::path failed;
    const bool written = std::string(extension) == ".csv"
                             ? pair[0]->OutputCsv(m_folder.path(), kStamp, failed)
                             : pair[0]->OutputExcel(m_folder.path(), kStamp, failed);
    EXPECT_FALSE(written);
    EXPECT_EQ(failed, blocked);
    EXPECT_EQ(FileNames(m_folder.path()),
              std::vector<std::string>{platform::Cp932FromPath(blocked.filename())});
    fs::remove(blocked);
  }
  // A folder that cannot be written: nothing is left, the file is named.
  ComparedTables facilities({2015, 2009});
  facilities.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(facilities.Run(HIKAKU_AWAY));
  auto away = facilities.Models<CTotalTableHikakuAway>(2);
  const fs::path missing = m_folder.path() / "missing";
  fs::path failed;
  EXPECT_FALSE(away[0]->OutputCsv(missing, kStamp, failed));
  EXPECT_EQ(failed,
            missing / platform::PathFromCp932(kStamp + "_物質別経年比較(事業所別)( 東京都 ).csv"));
  EXPECT_FALSE(away[0]->OutputExcel(missing, kStamp, failed));
  EXPECT_EQ(failed.extension(), ".xlsx");
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace

// Every comparison table's workbooks, each kind written at its own time: each workbook is the
// package the library writes for its cells.
TEST(HikakuTableWorkbooksTest, EveryWorkbookIsTheLibrarysPackageForItsCells) {
  ComparedTables facilities({2015, 2009});
  facilities.Condition().m_nPref = kTokyo;
  ASSERT_TRUE(facilities.Run(HIKAKU_AWAY));
  ComparedTables increases({2015, 2009});
  increases.Condition().m_nPref = kHokkaido;
  increases.Condition().m_nIncsMatter = kSubstance1;
  ASSERT_TRUE(increases.Run(HIKAKU_INCS));
  ComparedTables regions({2015, 2009});
  ChooseTwoSubstancesByPrefecture(regions.Condition());
  ASSERT_TRUE(regions.Run(HIKAKU_PAIR));
  struct Kind {
    const char* name;
    std::function<bool(const fs::path&, fs::path&)> write;
  };
  const std::vector<Kind> kinds = {
      {"the facility multi-year table",
       [&](const fs::path& folder, fs::path& failed) {
         return facilities.Models<CTotalTableHikakuAway>(2)[0]->OutputExcel(folder, kStamp, failed);
       }},
      {"the increase/decrease table",
       [&](const fs::path& folder, fs::path& failed) {
         return increases.Models<CTotalTableHikakuIncs>(2)[0]->OutputExcel(folder, kStamp, failed);
       }},
      {"the one substance's increase/decrease table",
       [&](const fs::path& folder, fs::path& failed) {
         return increases.Models<CTotalTableHikakuIncsMatter>(5)[0]->OutputIncsMatterExcel(
             folder, kStamp, failed);
       }},
      {"the regional tables per region",
       [&](const fs::path& folder, fs::path& failed) {
         regions.Result().m_bOneFile = 0;
         return regions.Models<CTotalTableHikakuPair>(2)[0]->OutputExcel(folder, kStamp, failed);
       }},
      {"the regional tables in one file",
       [&](const fs::path& folder, fs::path& failed) {
         regions.Result().m_bOneFile = 1;
         return regions.Models<CTotalTableHikakuPair>(2)[0]->OutputExcel(folder, kStamp, failed);
       }},
  };
  int second = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ScratchFolder folder;
    const platform::LocalTime written{2024, 1, 2, 3, 4, ++second};
    platform::SetClock(written);
    fs::path failed;
    ASSERT_TRUE(kind.write(folder.path(), failed)) << failed;
    const std::vector<std::string> names = FileNames(folder.path());
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_EQ(XlsxProblemsAgainstLibrary(folder.path() / platform::PathFromCp932(name), written),
                std::vector<std::string>{});
    }
  }
  platform::SetClock(std::nullopt);
}
