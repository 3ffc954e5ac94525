// What the comparison reads of an attachment line: the number as written, whether or not its
// text can be known without reading the line again, the name, the unit and the amounts.
#include "comparison/CHikakuLineReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../datastore/scratch_folder.h"
#include "comparison_fixture.h"

using comparison_test::DataFolder;
using comparison_test::WaitForJob;

// The 2015 fixture's lines, their 号番号 written in other ways.
TEST(CHikakuLineReader, KeepsTheNumberAsWrittenAndTheAmountsOfTheLine) {
  const ModuleFolderGuard folder(DataFolder());
  const ScratchFolder scratch;
  struct Case {
    std::string written;  // the 号番号 field in the file
    std::string number;   // what the comparison reads
    std::string name;     // the line's name (cp932)
    bool teq;
    double air;
  };
  const std::string substance = "\x95\xa8\x8e\xbf";  // 物質
  const std::vector<Case> cases = {
      {"1", "1", substance + "1", false, 10.04},
      {"05", "05", substance + "5", false, 100},
      {"243", "243", substance + "243", true, 5},
      {"\"1\"", "1", substance + "1", false, 0.5},
      {" 1", " 1", substance + "1", false, 7},
      {"", "", substance + "5", false, 9},
      {"-3", "-3", substance + "1", false, 8},
      {"+7", "+7", substance + "7", false, 20},
      {"9a", "9a", substance + "9", false, 30},
      {"2147483648", "2147483648", substance + "10", false, 40},
      {"0", "0", "\x93\xe4\x95\xa8\x8e\xbf", false, 1},  // 謎物質
  };
  const std::filesystem::path matter = scratch.path() / "matter.csv";
  {
    std::ifstream original(DataFolder() / "2015" / "matter.csv", std::ios::binary);
    std::ofstream written(matter, std::ios::binary);
    std::string line;
    for (const Case& c : cases) {
      ASSERT_TRUE(std::getline(original, line));
      // Field 3 follows the third comma: no field before it holds one.
      std::size_t start = 0;
      for (int comma = 0; comma < 3; ++comma) {
        start = line.find(',', start) + 1;
      }
      written << line.substr(0, start) << c.written << line.substr(line.find(',', start))
              << '\n';
    }
  }
  CVelmoraData store;
  ASSERT_TRUE(store.StartLoad(DataFolder() / "2015" / "plant.csv", matter, {}));
  ASSERT_EQ(WaitForJob(store), JOB_DONE);
  ASSERT_EQ(store.GetMatterCount(), static_cast<int>(cases.size()));

  // Through what the import kept, then with every record read from its line, as a record whose
  // line is set again is.
  for (const bool fromLines : {false, true}) {
    SCOPED_TRACE(fromLines ? "from the lines" : "kept");
    for (int record = 0; fromLines && record < store.GetMatterCount(); ++record) {
      store.SetMatterIndexValue(MATTERIDX_OFFSET, record,
                                store.GetMatterIndexValue(MATTERIDX_OFFSET, record));
    }
    CHikakuLineReader reader;
    CHikakuLine line;
    for (int record = 0; record < store.GetMatterCount(); ++record) {
      // The fixture's lines are in record order.
      const Case& c = cases[static_cast<std::size_t>(record)];
      SCOPED_TRACE(c.written);
      reader.Read(store, record, line);
      EXPECT_EQ(line.number, c.number);
      EXPECT_EQ(reader.ReadName(store, record), c.name);
      EXPECT_EQ(line.teq, c.teq);
      EXPECT_EQ(line.amounts[MEDIUM_AIR], c.air);
    }
    // F1's first line: every amount column in its place.
    reader.Read(store, 0, line);
    EXPECT_EQ(line.amounts, (std::array<double, MEDIUM_COUNT>{10.04, 1, 0, 0, 2, 3}));
  }
}
