#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CVelmoraData.h"
#include "job_thread_faults.h"
#include "platform/work_chunks.h"
#include "repeated_data_set.h"
#include "scratch_folder.h"

namespace {

// Everything an import leaves in the store, or its error record.
std::string Dump(const CVelmoraData& store, int state) {
  std::ostringstream out;
  const CJobError error = JobErrorOf(store);
  out << "state " << state << " error " << error.m_nCode << ' ' << error.m_strFile << ':'
      << error.m_nLine << " year " << store.GetDataYear() << " warning " << store.GetCountWarning()
      << '\n';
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

std::string Import(const std::filesystem::path& folder) {
  CVelmoraData store;
  const int state =
      RunImport(store, folder / "plant.csv", folder / "matter.csv", folder / "industry.csv");
  return Dump(store, state);
}

std::string ImportOn(int threads, const std::filesystem::path& folder) {
  platform::SetWorkThreads(threads);
  return Import(folder);
}

}  // namespace

// The files are read in chunks side by side and the facilities joined in ranges side by side;
// what comes of it, the amounts kept of each line included, must not depend on where the chunks
// and ranges begin or which thread ends first: files in key order, files in reverse order
// (sorted across chunks), files with two malformed lines far apart (the first one is reported),
// facilities with fewer lines than they declare, and lines without a facility before the
// first, between and after the last facility (the first one a walk over the facilities meets
// is reported, whichever file it is in).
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

  // Each copy holds facility ...10 (2 substance lines, declares 2; 2 industry lines), ...20
  // (1, declares 1; none) and ...30 (none, declares 0; 1 industry line).
  const auto key = [](int copy, const char* facility) {
    return std::to_string(10000000 + copy) + "0000000" + facility;
  };
  const auto declare = [](std::vector<std::string>& lines, int copy, int facility, int count) {
    std::string& line = lines[static_cast<std::size_t>(copy * 3 + facility)];
    line.replace(line.rfind(',') + 1, std::string::npos, std::to_string(count) + '\n');
  };
  // A copy of line `like` under reference number `number`, put at `at`.
  const auto orphan = [](std::vector<std::string>& lines, std::size_t at, std::size_t like,
                         const std::string& number) {
    std::string line = lines[like];
    line.replace(0, line.find(','), number);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return at + 1;
  };
  const auto failure = [&scratch](int code, const char* file, std::size_t line) {
    return "state 3 error " + std::to_string(code) + ' ' + (scratch / file).string() + ':' +
           std::to_string(line) + ' ';
  };

  struct Case {
    const char* name;
    bool reversed;
    // Changes the lines, returning the start of the expected dump.
    std::function<std::string(std::vector<std::string>&, std::vector<std::string>&,
                              std::vector<std::string>&)>
        edit;
  };
  const Case cases[] = {
      {"in key order", false,
       [](auto&, auto&, auto&) { return std::string("state 2 error 0 :0 year 2021 warning 0"); }},
      {"reversed", true,
       [](auto&, auto&, auto&) { return std::string("state 2 error 0 :0 year 2021 warning 0"); }},
      {"two malformed lines", false,
       [&](auto&, auto& matterLines, auto&) {
         matterLines[matterLines.size() * 6 / 10].insert(20, 1, '"');
         matterLines[matterLines.size() * 9 / 10].insert(20, 1, '\0');
         return failure(JOBERR_CSV_FORMAT, "matter.csv", matterLines.size() * 6 / 10 + 1);
       }},
      // Facilities here and there, the one before a range's first line included, end early.
      {"fewer lines than declared", false,
       [&](auto& plantLines, auto&, auto&) {
         for (int copy = 0; copy < kCopies; copy += 97) {
           declare(plantLines, copy, 0, 5);
         }
         declare(plantLines, kCopies - 1, 1, 4);  // ends with the file: no warning of its own
         return std::string("state 2 error 0 :0 year 2021 warning 1");
       }},
      // Facilities 512 (...30 of copy 170) and 1024 (...20 of copy 341) begin ranges of the
      // join when it is split. The substance line is met at the first; a facility before it
      // ends early.
      {"a substance line without a facility", false,
       [&](auto& plantLines, auto& matterLines, auto&) {
         declare(plantLines, 100, 0, 3);
         return failure(JOBERR_CSV_FIELDS, "matter.csv",
                        orphan(matterLines, 170 * 3 + 3, 0, key(170, "25"))) +
                "year 2021 warning 1";
       }},
      // The second ends early, then meets the industry line, before the substance line of a
      // later facility.
      {"an industry line without a facility", false,
       [&](auto& plantLines, auto& matterLines, auto& industryLines) {
         declare(plantLines, 341, 1, 3);
         orphan(matterLines, 1700 * 3 + 3, 0, key(1700, "25"));
         return failure(JOBERR_CSV_FIELDS, "industry.csv",
                        orphan(industryLines, 341 * 3 + 2, 0, key(341, "15"))) +
                "year 2021 warning 1";
       }},
      // Facility ...20 of each copy takes the number of ...10: the first takes two of the
      // three lines of the number, the second the third.
      {"facilities sharing a reference number", false,
       [&](auto& plantLines, auto& matterLines, auto&) {
         for (int copy = 0; copy < kCopies; ++copy) {
           for (std::string* line : {&plantLines[static_cast<std::size_t>(copy * 3 + 1)],
                                     &matterLines[static_cast<std::size_t>(copy * 3 + 2)]}) {
             line->replace(0, line->find(','), key(copy, "10"));
           }
         }
         return std::string("state 2 error 0 :0 year 2021 warning 0");
       }},
      // Lines longer than the pieces a file is read in, around 128 KiB at a time: one plain,
      // one with a quoted field.
      {"lines longer than a piece", false,
       [&](auto& plantLines, auto&, auto&) {
         ReplaceField(plantLines, kPlantPreviousCompanyColumn, [](std::size_t line) {
           if (line == 1000) {
             return std::string(300000, 'x');
           }
           return line == 5000 ? '"' + std::string(200000, ',') + '"' : std::string();
         });
         return std::string("state 2 error 0 :0 year 2021 warning 0");
       }},
      // In both files: the substance line is met first.
      {"lines before the first facility", false,
       [&](auto&, auto& matterLines, auto& industryLines) {
         orphan(industryLines, 0, 0, "0");
         return failure(JOBERR_CSV_FIELDS, "matter.csv", orphan(matterLines, 0, 0, "0"));
       }},
      // A surplus line of the last facility (...30 declares none) and a line beyond it.
      {"lines after the last facility", false,
       [&](auto&, auto& matterLines, auto& industryLines) {
         orphan(industryLines, industryLines.size(), 0, key(kCopies, "10"));
         return failure(JOBERR_CSV_FIELDS, "matter.csv",
                        orphan(matterLines, matterLines.size(), 0, key(kCopies - 1, "30")));
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> plantLines = plant;
    std::vector<std::string> matterLines = matter;
    std::vector<std::string> industryLines = industry;
    const std::string expectedStart = test.edit(plantLines, matterLines, industryLines);
    if (test.reversed) {
      std::reverse(plantLines.begin(), plantLines.end());
      std::reverse(matterLines.begin(), matterLines.end());
      std::reverse(industryLines.begin(), industryLines.end());
    }
    WriteLines(scratch / "plant.csv", plantLines);
    WriteLines(scratch / "matter.csv", matterLines);
    WriteLines(scratch / "industry.csv", industryLines);

    const std::string onOne = ImportOn(1, scratch);
    EXPECT_EQ(onOne.substr(0, expectedStart.size()), expectedStart);
    // (The dumps run to megabytes: compared whole, shown only at their start.)
    for (int split : {8, 3}) {
      const std::string dump = ImportOn(split, scratch);
      EXPECT_TRUE(dump == onOne) << split << " threads: " << dump.substr(0, 200);
    }
  }
}

// The import sizes what each of its threads keeps by the threads it has, whatever the thread
// count is set to meanwhile; a thread it cannot start leaves the work to fewer, and memory
// running out for one ends the import with the out-of-memory error, its threads ended.
TEST(CVelmoraDataImportThreads, ThreadsSetAnewOrNotStartedLeaveTheImportWholeOrFailed) {
  const ModuleFolderGuard folder(ImportProgramFolder());
  const WorkThreadsGuard threads;
  const ScratchFolder scratchFolder;
  const std::filesystem::path& scratch = scratchFolder.path();
  constexpr int kCopies = 3000;
  WriteLines(scratch / "plant.csv", RepeatedBaseLines("plant.csv", kCopies));
  WriteLines(scratch / "matter.csv", RepeatedBaseLines("matter.csv", kCopies));
  WriteLines(scratch / "industry.csv", RepeatedBaseLines("industry.csv", kCopies));
  const std::string onOne = ImportOn(1, scratch);
  ASSERT_EQ(onOne.substr(0, 15), "state 2 error 0");
  {
    const ChangingThreadCount changing;
    for (int run = 0; run < 8; ++run) {
      SCOPED_TRACE(run);
      const std::string dump = Import(scratch);
      EXPECT_TRUE(dump == onOne) << dump.substr(0, 200);
    }
  }
  struct Case {
    const char* name;
    int failingStart;
    bool memory;
  };
  const Case cases[] = {
      {"the second start finds no thread", 1, false},
      {"the first start finds no memory", 0, true},
      {"the fourth start finds no memory", 3, true},
  };
  platform::SetWorkThreads(8);
  const std::string outOfMemory = "state 3 error " + std::to_string(JOBERR_MEMORY) + " :0 ";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const FailingThreadStart failing(test.failingStart, test.memory);
    const std::string dump = Import(scratch);
    if (test.memory) {
      EXPECT_EQ(dump.substr(0, outOfMemory.size()), outOfMemory);
    } else {
      EXPECT_TRUE(dump == onOne) << dump.substr(0, 200);
    }
  }
}
