#pragma once
// The aggregation job's worker: it walks the store's row list, finds the area (or, for a
// municipality inside a city with wards, the two areas) and the item of every row, adds the
// row's amounts and counts into those cells, totals them and names the unit. It runs on the
// store's job thread (with the job's further threads for a large list), reads the store through
// its locked operations and the amounts the store keeps of its attachment lines, and ends
// early by throwing INSIDE_CANCEL or std::bad_alloc to the store's job engine.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "aggregation/CSyukeiCodeTables.h"
#include "aggregation/SyukeiKind.h"
#include "platform/mapped_page_budget.h"

class CMatterAmountCache;
class CVelmoraData;
class CSyukeiItem;
class CTotalDataSyukei;
struct CSyukeiCell;

// A long list is worked in ranges of rows: the rows of a range are placed (their cells found)
// and their amounts read on the job's threads, ranges side by side, and each range is added
// into its cells when every range before it is added, so that the sums are to the last bit
// those of the rows one after another.
class CSyukeiWorker {
 public:
  CSyukeiWorker(CVelmoraData& store, CTotalDataSyukei& result);

  // The whole job for the condition's kind and area level; throws std::logic_error for a
  // kind or level that has no worker.
  void Run();

 private:
  // A listed row, the cells (indexes into the grid) it adds into, -1 for none, and what it
  // adds. Left unset until placed: the slots are not written before the threads place rows.
  struct PlacedRow {
    int plantRecord;
    int cell;
    int parentCell;  // a ward's row adds also into its city with wards
    bool milligrams;
    double amounts[MEDIUM_COUNT];
  };
  // A facility's areas and (industries) item.
  struct FacilityPlace {
    int plantRecord = -1;
    int area = -1;
    int parentArea = -1;
    int item = -1;
  };

  void CreateGrid();
  void BuildCodeTables();
  // Places and adds the listed rows one after another on the job's thread.
  void WalkList();
  // The same for a long list, on the job's threads.
  void WalkListOnThreads();
  // Reads and places the rows of list range `range` into its slot once the slot is free;
  // false when the job ended meanwhile.
  bool PlaceRange(int range);
  void WaitForSlot(int range);
  void WakeSleepers();
  // Adds the placed ranges that are next in list order, unless another thread is adding.
  void AddPlacedRanges();
  void PlaceRow(int row, FacilityPlace& facility, PlacedRow& placed) const;
  FacilityPlace FindFacility(int plantRecord) const;
  int IndustryItem(int plantRecord) const;
  // Adds `count` placed rows into their cells, in order.
  void AddRows(const PlacedRow* rows, int count);
  void AddRow(CSyukeiCell& cell, const PlacedRow& row, bool firstOfFacility);
  void SetUnitLabel();
  void StepProgress(double units);

  CVelmoraData& m_store;
  CTotalDataSyukei& m_result;
  const CSyukeiItem& m_item;
  const CMatterAmountCache& m_lines;
  int m_nKind;
  int m_nArea;
  std::vector<int> m_areaRecords;  // the areas' records in their table
  std::vector<int> m_itemRecords;  // the items' records in their table
  CSyukeiCodeTables m_tables;
  CSyukeiCell* m_cells = nullptr;  // the grid, row after row
  int m_nItems = 0;                // cells per area (items), 1 for destinations
  double m_dDone = 0;
  double m_dTotal = 0;
  int m_nProgress = -1;  // the progress last reported

  // Ranges of the list, each placed into slot range % m_nSlots: its rows and where they go.
  int m_nEntries = 0;
  int m_nRanges = 0;
  int m_nSlots = 0;
  std::vector<int> m_rows;
  std::unique_ptr<PlacedRow[]> m_placed;
  std::unique_ptr<std::atomic<bool>[]> m_rangePlaced;
  std::atomic<int> m_nAdded{0};         // ranges added, in list order
  std::atomic<bool> m_bAdding{false};   // a thread is adding
  std::atomic<bool> m_bStopped{false};  // a range ended the job
  std::atomic<int> m_nSleeping{0};      // threads asleep until a slot is freed
  std::mutex m_slotLock;
  std::condition_variable m_slotFreed;
  int m_nPlants = 0;
  // Destinations and industries: facilities already counted, per main-sheet record.
  std::vector<char> m_counted;

  bool m_bDioxinMark = false;
  bool m_bKilogramMark = false;

  // The industries read the main-sheet lines of facilities whose code the import did not
  // keep; the pages read are let go as the job goes, so the walk adds little to the
  // process's memory.
  mutable std::mutex m_pagesLock;
  mutable platform::MappedPageBudget m_pages;
};
