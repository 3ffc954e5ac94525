#pragma once
// The load job of a data set: takes the basic files that the store has open, validates every
// line, builds the sorted line-offset index of each file and joins facilities, substance lines
// and industry lines into the store's rows and both display lists. The files are read through
// their mappings, once to validate and index, and again by offset for the join; only offsets
// and the joined records are kept.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datastore/store/CIndustryIndexEntry.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "platform/mapped_page_budget.h"

class CVelmoraData;

class CBasicFileImport {
 public:
  explicit CBasicFileImport(CVelmoraData& store);

  // Imports the store's open files; `requestedIndustryFile` is the industries file the user
  // named (empty for none), which must then be open. On success the store holds the indexes,
  // rows, lists and data year. Throws CCsvfileFormatException for a bad file or line,
  // INSIDE_CANCEL on a cancel request and std::bad_alloc; the caller then clears the store.
  void Run(const std::filesystem::path& requestedIndustryFile);

 private:
  // Progress weight of a facility in the join (its index line weighs one more).
  static constexpr std::int64_t kJoinStepsPerFacility = 15;

  struct BasicFile {
    std::string_view contents;
    std::string path;  // cp932, for error records
    std::size_t lines = 0;
  };

  void OpenFiles(const std::filesystem::path& requestedIndustryFile);
  std::size_t CountLinesOf(std::string_view contents);

  // One pass over a file: `checkLine(lineNumber, line)` validates each line (and throws),
  // each line's offset goes into its entry, and the entries are sorted when the lines were not
  // already in order.
  template <class Entry, class CheckLine>
  void IndexLines(const BasicFile& file, int secondKeyColumn, std::vector<Entry>& entries,
                  CheckLine checkLine);
  void IndexPlantFile();
  void IndexMatterFile();
  void IndexIndustryFile();
  void CheckPlantLine(int lineNumber, std::string_view line);
  // JOBERR_CSV_FORMAT for a line with a NUL byte or not valid CSV, else its field count.
  static int CountFieldsOrThrow(const BasicFile& file, int lineNumber, std::string_view line);

  void Join();
  // The line of an attachment or industries record, counted against the page budget.
  std::string_view MatterLine(std::size_t record);
  std::string_view IndustryLine(std::size_t record);
  void SetAreaCodes(CPlantIndexEntry& entry, std::string_view plantLine);
  [[noreturn]] static void ThrowLineWithoutFacility(const BasicFile& file, int offset);

  // Adds work done; sets the progress when it changes and tests the cancel request now and
  // then.
  void Step(std::int64_t steps);

  CVelmoraData& m_store;
  BasicFile m_plantFile;
  BasicFile m_matterFile;
  BasicFile m_industryFile;
  platform::MappedPageBudget m_pages;
  std::string m_strYear;  // column 1 of the first main-sheet line, at most 11 bytes
  int m_nYear = 0;
  std::vector<CPlantIndexEntry> m_plantIndex;
  std::vector<CMatterIndexEntry> m_matterIndex;
  std::vector<CIndustryIndexEntry> m_industryIndex;
  std::int64_t m_nSteps = 0;
  std::int64_t m_nTotalSteps = 1;
  std::int64_t m_nNextCancelTest = 0;
  int m_nProgress = -1;
  std::string m_strScratch;
  // Area codes by prefecture and municipality name: facilities share a few thousand places,
  // so each place is looked up in the code tables once.
  struct AreaCodes {
    std::string prefecture;
    std::string municipality;
  };
  std::unordered_map<std::string, AreaCodes> m_areaCodes;
  std::string m_strPrefName;
  std::string m_strCityName;
  std::string m_strPlace;
};
