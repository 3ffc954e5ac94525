#include "datastore/store/CMatterAmountCache.h"

#include <gtest/gtest.h>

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
// aggregation reads them; on one thread and split over eight, across many chunks of records.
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
  WriteLines(scratch.path() / "matter.csv", matter);
  WriteLines(scratch.path() / "industry.csv", RepeatedBaseLines("industry.csv", kCopies));

  for (int split : {1, 8}) {
    SCOPED_TRACE(split);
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
      cache.ReadAmounts(store, record, kept);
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
