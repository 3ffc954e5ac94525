#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/work_chunks.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

// Everything an import leaves in the store, or its error record.
std::string Dump(const CVelmoraData& store, int state) {
  std::ostringstream out;
  const CJobError error = JobErrorOf(store);
  out << "state " << state << " error " << error.m_nCode << ' ' << error.m_strFile << ':'
      << error.m_nLine << " year " << store.GetDataYear() << " warning "
      << store.GetCountWarning() << '\n';
  std::string text;
  for (int record = 0; record < store.GetPlantCount(); ++record) {
    out << "plant";
    for (int kind : {PLANTIDX_OFFSET, PLANTIDX_FIRST_MATTER, PLANTIDX_MATTER_COUNT,
                     PLANTIDX_SELECTED, PLANTIDX_COLUMNS}) {
      out << ' ' << store.GetPlantIndexValue(kind, record);
    }
    store.GetPlantIndexText(PLANTIDX_PREF, record, text);
    out << ' ' << text;
    store.GetPlantIndexText(PLANTIDX_CITY, record, text);
    out << ' ' << text << '\n';
  }
  const CMatterAmountCache& kept = store.MatterAmountsInJob();
  for (int record = 0; record < store.GetMatterCount(); ++record) {
    out << "matter " << store.GetMatterIndexValue(MATTERIDX_OFFSET, record) << ' '
        << store.GetMatterIndexValue(MATTERIDX_COLUMNS, record) << " kept";
    for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
      double value = 0;
      if (kept.KeptAmount(record, static_cast<EMatterAmount>(amount), value)) {
        out << ' ' << std::hexfloat << value << std::defaultfloat;
      } else {
        out << " -";
      }
    }
    out << ' ' << kept.Substance(record) << ' ' << kept.IsPlainSubstance(record) << ' '
        << kept.IsMgTeq(record) << '\n';
  }
  for (int record = 0; record < store.GetIndustryCount(); ++record) {
    out << "industry " << store.GetIndustryIndexValue(INDUSTRYIDX_OFFSET, record) << '\n';
  }
  for (int row = 0; row < store.GetRowCount(); ++row) {
    store.GetRowKey(ROW_KEY, row, text);
    out << "row " << text;
    for (int kind = ROW_ATTACH_NO; kind <= ROW_HIT; ++kind) {
      out << ' ' << store.GetRowValue(kind, row);
    }
    out << '\n';
  }
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    out << "row list " << store.GetRowListValue(LIST_ROW, entry) << '\n';
  }
  for (int entry = 0; entry < store.GetPlantListCount(); ++entry) {
    out << "plant list " << store.GetPlantListValue(LIST_ROW, entry) << '\n';
  }
  return out.str();
}

std::string ImportOn(int threads, const std::filesystem::path& folder) {
  platform::SetWorkThreads(threads);
  CVelmoraData store;
  const int state = RunImport(store, folder / "plant.csv", folder / "matter.csv",
                              folder / "industry.csv");
  return Dump(store, state);
}

}  // namespace

// The files are read in chunks side by side; what comes of it, the amounts kept of each line
// included, must not depend on where the chunks begin or which thread ends first: files in key
// order, files in reverse order (sorted across chunks), and files with two malformed lines far
// apart (the first one is reported).
TEST(CVelmoraDataImportThreads, SplitAcrossThreadsTheImportIsTheSameAsOnOne) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const WorkThreadsGuard threads;
  const ScratchFolder scratchFolder;
  const std::filesystem::path& scratch = scratchFolder.path();
  constexpr int kCopies = 3000;
  const std::vector<std::string> plant = RepeatedBaseLines("plant.csv", kCopies);
  std::vector<std::string> matter = RepeatedBaseLines("matter.csv", kCopies);
  // Amounts of every line its own, kept or not: the kept amounts must follow their lines.
  ReplaceField(matter, 5, [](std::size_t line) {
    return line % 7 == 0 ? std::to_string(line) + "e-1" : std::to_string(line) + ".25";
  });
  const std::vector<std::string> industry = RepeatedBaseLines("industry.csv", kCopies);

  struct Case {
    const char* name;
    bool reversed;
    bool malformed;
  };
  for (const Case& test : {Case{"in key order", false, false}, Case{"reversed", true, false},
                           Case{"two malformed lines", false, true}}) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> plantLines = plant;
    std::vector<std::string> matterLines = matter;
    std::vector<std::string> industryLines = industry;
    if (test.reversed) {
      std::reverse(plantLines.begin(), plantLines.end());
      std::reverse(matterLines.begin(), matterLines.end());
      std::reverse(industryLines.begin(), industryLines.end());
    }
    if (test.malformed) {
      matterLines[matterLines.size() * 6 / 10].insert(20, 1, '"');
      matterLines[matterLines.size() * 9 / 10].insert(20, 1, '\0');
    }
    WriteLines(scratch / "plant.csv", plantLines);
    WriteLines(scratch / "matter.csv", matterLines);
    WriteLines(scratch / "industry.csv", industryLines);

    const std::string onOne = ImportOn(1, scratch);
    const std::string expectedStart =
        test.malformed ? "state 3 error 1 " + (scratch / "matter.csv").string() + ':' +
                             std::to_string(matterLines.size() * 6 / 10 + 1) + ' '
                       : "state 2 error 0 :0 year 2021";
    EXPECT_EQ(onOne.substr(0, expectedStart.size()), expectedStart);
    // (The dumps run to megabytes: compared whole, shown only at their start.)
    for (int split : {8, 3}) {
      const std::string dump = ImportOn(split, scratch);
      EXPECT_TRUE(dump == onOne) << split << " threads: " << dump.substr(0, 200);
    }
  }
}
