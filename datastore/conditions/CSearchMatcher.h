#pragma once
// The search conditions of a CSearchItem compiled once for a search job, and the test of one
// joined row against them: every active condition must pass (AND across the conditions, OR
// among the alternatives of one). List conditions become lookup sets, text conditions their
// non-empty alternatives. The facility conditions depend on the facility alone, so each
// facility is tested once and its result reused for its other rows. The threads of a search
// job test rows side by side, each with a scratch of its own.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "datastore/import/CCsvLineFields.h"
#include "platform/page_allocator.h"
#include "platform/line_batch.h"

struct CDataRowRecord;
class CSearchItem;
class CSearchTypeMaster;
class CVelmoraData;

// Flags of a search (per row, per facility), zero at first, on large pages whatever their
// count: a fresh 4 KB page can cost tens of microseconds on a first search. At least a large
// page is reserved, as a smaller array would come from the heap.
platform::LargeArray<std::int8_t> NewSearchFlags(std::size_t count);

class CSearchMatcher {
 public:
  // Reads the conditions of `item` and the record counts of `store`; both must stay unchanged
  // while the matcher is used (the interface thread leaves them alone during a search).
  CSearchMatcher(const CVelmoraData& store, const CSearchItem& item);

  // What one thread needs for the rows it tests (apart from other threads' on the cache).
  class alignas(64) Scratch {
   public:
    std::vector<int> rows;  // the rows of the thread's next piece

   private:
    friend class CSearchMatcher;
    std::string addressText;
    // The lines of a piece of rows, copied in runs from their file.
    platform::LineBatch lines;
    CCsvLineFields fields{true};  // the lines outlive their fields
    std::vector<const CDataRowRecord*> records;
    std::vector<const CDataRowRecord*> untested;
  };

  // Tests the joined rows `rows`, each listed once, and sets hits[row] to 1 for those that pass
  // every active condition. Threads may call it at once with rows of their own, each with its
  // own scratch; they read the store as a job's threads do (the InJob reads). Rows in the order
  // of the store read their lines in runs of the files.
  void MatchRows(const std::vector<int>& rows, Scratch& scratch, std::int8_t* hits);

 private:
  // Alternatives of one text condition; active when it has any.
  struct TextCondition {
    std::vector<std::string> alternatives;
    bool IsActive() const { return !alternatives.empty(); }
    bool FoundIn(std::string_view text) const;
    bool Begins(std::string_view text) const;
  };

  static TextCondition CompileText(const std::vector<std::string>& texts);
  // The cells in `field` of the selected records; nothing when the table sets no condition.
  static std::unordered_set<std::string_view> SelectedCells(const CSearchTypeMaster& table,
                                                            int field);
  // Columns `first` + i for the selected records i below `limit` of a flag table.
  static std::vector<int> SelectedColumns(const CSearchTypeMaster& table, int first, int limit);

  // `line` is the facility's main-sheet line, read when m_bPlantLine.
  bool MatchPlant(std::string_view line, const char* key, Scratch& scratch) const;
  bool MatchMatter(int matterRecord, std::string_view line, Scratch& scratch) const;

  const CVelmoraData& m_store;

  bool m_bSubmit = false;
  // 提出先 by name: whether some record of that name is selected. A name missing from the
  // table passes every selection.
  std::unordered_map<std::string_view, bool> m_submitNames;
  bool m_bNotice = false;
  std::unordered_set<std::string_view> m_noticeNames;
  bool m_bIndustry = false;
  std::unordered_set<std::string_view> m_industryCodes;
  TextCondition m_refNo;
  TextCondition m_company;
  TextCondition m_plantName;
  TextCondition m_zip;
  TextCondition m_address;
  int m_nEmployeeMin = -1;
  int m_nEmployeeMax = -1;
  bool m_bPlantLine = false;  // some facility condition reads the main-sheet line
  int m_nPlantColumns = 0;     // the fields of the main-sheet line the conditions read

  bool m_bChem = false;
  std::unordered_set<std::string_view> m_chemNumbers;
  TextCondition m_water;
  bool m_bDisposal = false;
  std::vector<int> m_disposalColumns;
  bool m_bWaste = false;
  std::vector<int> m_wasteColumns;
  TextCondition m_sewage;
  bool m_bMatterLine = false;  // some substance condition reads the attachment line
  int m_nMatterColumns = 0;     // the fields of the attachment line the conditions read

  // Per facility record: kNotTested, kFails or kPasses. Two threads that test one facility at
  // the same time find the same result. Empty when no condition depends on the facility.
  static constexpr std::int8_t kNotTested = 0;
  static constexpr std::int8_t kFails = 1;
  static constexpr std::int8_t kPasses = 2;
  platform::LargeArray<std::int8_t> m_plantResults;
  std::atomic_ref<std::int8_t> PlantResult(int plantRecord) {
    return std::atomic_ref<std::int8_t>(m_plantResults[static_cast<std::size_t>(plantRecord)]);
  }
};
