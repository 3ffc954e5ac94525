#pragma once
// The aggregation job's worker: it walks the store's row list, finds the area (or, for a
// municipality inside a city with wards, the two areas) and the item of every row, adds the
// row's amounts and counts into those cells, totals them and names the unit. It runs on the
// store's job thread, reads the store through its locked operations and the amounts the store
// keeps of its attachment lines, and ends early by throwing INSIDE_CANCEL or std::bad_alloc to
// the store's job engine.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/mapped_page_budget.h"

class CMatterAmountCache;
class CVelmoraData;
class CSyukeiItem;
class CTotalDataSyukei;

class CSyukeiWorker {
 public:
  CSyukeiWorker(CVelmoraData& store, CTotalDataSyukei& result);

  // The whole job for the condition's kind and area level; throws std::logic_error for a
  // kind or level that has no worker.
  void Run();

 private:
  // Where a listed row goes: its area (row of the grid, column for the destination kind),
  // the area of its city with wards at the municipality level, and its item.
  struct RowPlace {
    int plantRecord = -1;
    int matterRecord = -1;
    int area = -1;
    int parentArea = -1;
    int item = -1;
  };

  void CreateGrid();
  // Places the row (its records filled in) in its areas and item and adds it there.
  void AddRow(const CMatterAmountCache& lines, RowPlace& place);
  void AddLine(const CMatterAmountCache& lines, const RowPlace& place);
  void SetUnitLabel();

  // The row's areas at the prefecture and municipality levels, looked up once per facility.
  void FindAreas(RowPlace& place);
  // The facility's prefecture code, followed by its municipality code `withCity`.
  void ReadAreaCode(int plantRecord, bool withCity, std::string& code) const;
  int PrefectureArea(int plantRecord);
  void CityAreas(int plantRecord, RowPlace& place);
  int IndustryItem(int plantRecord);
  int SubstanceItem(int number);
  void StepProgress(double units);

  CVelmoraData& m_store;
  CTotalDataSyukei& m_result;
  const CSyukeiItem& m_item;
  int m_nKind;
  int m_nArea;
  std::vector<int> m_areaRecords;  // the areas' records in their table
  std::vector<int> m_itemRecords;  // the items' records in their table
  double m_dDone = 0;
  double m_dTotal = 0;
  int m_nProgress = -1;  // the progress last reported
  // Destinations and industries: facilities already counted, per main-sheet record.
  std::vector<char> m_counted;

  // Lookups made once per distinct code.
  std::unordered_map<std::string, int> m_prefectureAreas;
  std::unordered_map<std::string, RowPlace> m_cityAreas;
  std::unordered_map<std::string, int> m_cityOwnAreas;     // code -> last chosen area
  std::unordered_map<std::string, int> m_cityParentAreas;  // city name -> last chosen area
  std::unordered_map<std::string, int> m_industryItems;
  std::vector<int> m_substanceItemsByNumber;      // small numbers, -2 until looked up
  std::unordered_map<int, int> m_substanceItems;  // the others
  std::vector<int> m_plantIndustry;  // per main-sheet record, -2 until looked up
  struct PlantAreas {
    int area = -2;  // not looked up yet
    int parentArea = -1;
  };
  std::vector<PlantAreas> m_plantAreas;  // per main-sheet record, at the two area levels

  bool m_bDioxinMark = false;
  bool m_bKilogramMark = false;
  std::string m_text;
  // The industries read the main-sheet lines of the listed facilities; the pages read are let
  // go as the job goes, so the walk adds little to the process's memory.
  platform::MappedPageBudget m_pages;
};
