#include <gtest/gtest.h>

#include <string>

#include "datastore/store/CVelmoraData.h"
#include "import_fixture.h"

namespace {

// The code tables of data/import/csvfiles are all of 2005, except the substance table, which
// is also of 2021.
TEST(CVelmoraDataMasterYear, ListsEveryTableOlderThanTheDataYear) {
  const std::string recommendation = "\r\n最新のマスタファイルを取得されることをご推奨します。\r\n";
  struct Case {
    const char* plant;
    std::string notice;
  };
  const Case cases[] = {
      // Newer than every table.
      {"notice/plant_2023.csv",
       std::string("現在の提出先マスターは2005年度です。\r\n") +
           "現在の届出先マスターは2005年度です。\r\n" +
           "現在の第一種指定化学物質マスターは2021年度です。\r\n" +
           "現在の業種マスターは2005年度です。\r\n" + "現在の都道府県マスターは2005年度です。\r\n" +
           "現在の市区町村マスターは2005年度です。\r\n" + recommendation},
      // The substance table is of the data year.
      {"base/plant.csv",
       std::string("現在の提出先マスターは2005年度です。\r\n") +
           "現在の届出先マスターは2005年度です。\r\n" + "現在の業種マスターは2005年度です。\r\n" +
           "現在の都道府県マスターは2005年度です。\r\n" +
           "現在の市区町村マスターは2005年度です。\r\n" + recommendation},
      {"y2005/plant.csv", ""},
      // Nothing to check: the import reports these.
      {"no_such_file.csv", ""},
      {"errors/plant_2023_columns.csv", ""},
      {"errors/plant_empty.csv", ""},
  };
  const ModuleFolderGuard folder(ImportProgramFolder());
  const CVelmoraData store;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.plant);
    EXPECT_EQ(store.CheckMasterYear(ImportData(test.plant)), test.notice);
  }
}

TEST(CVelmoraDataMasterYear, NoTableAtAllAddsNoLine) {
  const ModuleFolderGuard folder(ImportData("incomplete"));
  const CVelmoraData store;
  EXPECT_EQ(store.CheckMasterYear(ImportData("base/plant.csv")),
            std::string("現在の提出先マスターは2005年度です。\r\n") +
                "\r\n最新のマスタファイルを取得されることをご推奨します。\r\n");
}

}  // namespace
