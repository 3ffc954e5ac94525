#include "datastore/store/CMatterAmountCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "datastore/helpers/number_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

// Field `column` of a line replaced by `text`; the fields before it hold no quoted comma.
std::string WithField(const std::string& line, int column, const std::string& text) {
  std::size_t start = 0;
  for (int skipped = 0; skipped < column; ++skipped) {
    start = line.find(',', start) + 1;
  }
  const std::size_t end = line.find_first_of(",\r\n", start);
  return line.substr(0, start) + text + line.substr(end);
}

bool SameBits(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

}  // namespace

// The kept amounts are the very doubles C atof reads from the fields, whether an amount is kept
// as its digits or read again from its line, and the substance and unit are read as the
// aggregation reads them; on one thread and split over eight, across many chunks of records,
// with the lines in key order and sorted by the import.
TEST(CMatterAmountCache, KeepsWhatTheFieldsReadToTheLastBit) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const WorkThreadsGuard threads;
  const ScratchFolder scratch;
  const std::vector<std::string> amounts = {
      "0",         "10",         "0.1",        "2.05",    "13772.45", "99999999", "123456789",
      "1234.5678", "0.00000001", "9.9999999",  ".5",      "5.",       "-1.5",     "+2",
      " 3",        "1e3",        "\"1,234.5\"", "",       "1.2.3",    "0x10",     "12abc",
      "00000012.5", "0.3",       "\"7\"",      "."};
  const std::vector<std::string> units = {"1", "2", " 2", "02", "2x", "", "\"2\""};
  const std::vector<std::string> substances = {"300", " 12", "\"45\"", "x", "-7"};
  const int amountColumns[] = {5, 6, 8, 9, 13, 15};
  constexpr int kCopies = 6000;  // three lines each: several chunks of records
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", kCopies);
  for (std::size_t line = 0; line < matter.size(); ++line) {
    // From the last column to the first: a quoted comma moves no column set later.
    for (std::size_t amount = 6; amount-- > 0;) {
      matter[line] = WithField(matter[line], amountColumns[amount],
                               amounts[(line + amount * 7) % amounts.size()]);
    }
    matter[line] = WithField(matter[line], 4, units[line % units.size()]);
    matter[line] = WithField(matter[line], 3, substances[line % substances.size()]);
  }
  WriteLines(scratch.path() / "plant.csv", RepeatedBaseLines("plant.csv", kCopies));
  WriteLines(scratch.path() / "industry.csv", RepeatedBaseLines("industry.csv", kCopies));

  // In reverse order the import sorts the lines, and what it keeps of them with them.
  for (const bool reversed : {false, true}) {
    if (reversed) {
      std::reverse(matter.begin(), matter.end());
    }
    WriteLines(scratch.path() / "matter.csv", matter);
    for (int split : {1, 8}) {
      SCOPED_TRACE(std::to_string(split) + (reversed ? " threads, reversed" : " threads"));
      platform::SetWorkThreads(split);
      CVelmoraData store;
      ASSERT_EQ(RunImport(store, scratch.path() / "plant.csv", scratch.path() / "matter.csv",
                          scratch.path() / "industry.csv"),
                JOB_DONE)
          << JobErrorOf(store).m_nCode << " line " << JobErrorOf(store).m_nLine;
      ASSERT_GT(store.GetMatterCount(), 8192 * 2);
      const CMatterAmountCache& cache = store.MatterAmountsInJob();
      std::string field;
      int mismatches = 0;
      for (int record = 0; record < store.GetMatterCount() && mismatches < 5; ++record) {
        double kept[AMOUNT_COUNT];
        cache.ReadAmounts(record, kept);
        for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
          store.GetMatterField(record, amountColumns[amount], 1024, field);
          if (!SameBits(kept[amount], platform::AtoF(field))) {
            ADD_FAILURE() << "record " << record << " amount " << amount << " \"" << field
                          << "\": " << kept[amount];
            ++mismatches;
          }
        }
        store.GetMatterField(record, 3, 1024, field);
        EXPECT_EQ(cache.Substance(record), platform::AtoI(field)) << record;
        store.GetMatterField(record, 4, 1024, field);
        EXPECT_EQ(cache.IsMgTeq(record), IsMgTeqUnit(field)) << record;
      }
      EXPECT_EQ(cache.Substance(-1), 0);
      EXPECT_FALSE(cache.IsMgTeq(store.GetMatterCount()));
    }
  }
}

// A record whose line or layout is set afterwards reads what its line now says, not what the
// import kept of the line it had.
TEST(CMatterAmountCache, ARecordSetToAnotherLineReadsThatLine) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const ScratchFolder scratch;
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", 1);
  matter[1] = WithField(WithField(WithField(matter[1], 5, "7.5"), 4, "2"), 3, "45");
  matter[2] = WithField(matter[2], 5, "1e3");
  WriteLines(scratch.path() / "plant.csv", RepeatedBaseLines("plant.csv", 1));
  WriteLines(scratch.path() / "matter.csv", matter);
  WriteLines(scratch.path() / "industry.csv", RepeatedBaseLines("industry.csv", 1));
  CVelmoraData store;
  ASSERT_EQ(RunImport(store, scratch.path() / "plant.csv", scratch.path() / "matter.csv",
                      scratch.path() / "industry.csv"),
            JOB_DONE);
  const CMatterAmountCache& cache = store.MatterAmountsInJob();
  double value = 0;
  ASSERT_TRUE(cache.KeptAmount(0, AMOUNT_AIR, value));
  EXPECT_EQ(value, 10);

  for (const int line : {1, 2}) {
    SCOPED_TRACE(line);
    store.SetMatterIndexValue(MATTERIDX_OFFSET, 0,
                              store.GetMatterIndexValue(MATTERIDX_OFFSET, line));
    EXPECT_FALSE(cache.KeptAmount(0, AMOUNT_AIR, value));
    double amounts[AMOUNT_COUNT];
    cache.ReadAmounts(0, amounts);
    EXPECT_EQ(amounts[AMOUNT_AIR], line == 1 ? 7.5 : 1000);
    EXPECT_EQ(cache.Substance(0), line == 1 ? 45 : 300);
    EXPECT_EQ(cache.IsMgTeq(0), line == 1);
  }
  // The layout set again: the off-site transfer is read from the 15-column layout's column.
  store.SetMatterIndexValue(MATTERIDX_COLUMNS, 1, 15);
  double amounts[AMOUNT_COUNT];
  cache.ReadAmounts(1, amounts);
  std::string field;
  store.GetMatterField(1, 14, 1024, field);
  EXPECT_EQ(amounts[AMOUNT_OFFSITE], platform::AtoF(field));
  EXPECT_TRUE(cache.KeptAmount(2, AMOUNT_WATER, value));
}
