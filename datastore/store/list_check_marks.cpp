/*
 * Keeps the check marks of a page's two lists in step by facility. Each function reads a list
 * line's row and that row's main-sheet record through PlantRecordOfLine, then fills a table
 * indexed by record in one pass over one list and applies it in one pass over the other list.
 * IsPlantRecord filters out records outside 0 to GetPlantCount() - 1, so neither table is indexed
 * out of range.
 */
#include "datastore/store/list_check_marks.h"

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/store/EViewMode.h"

namespace {

// Marks a facility that has no line in the facility list; it differs from the 0 and 1 a check is
// stored as, so rows of such a facility keep their own marks.
constexpr signed char kNoFacilityLine = -1;

// The main-sheet record of a list line's row.
int PlantRecordOfLine(const CVelmoraData& store, bool plantList, int line) {
  // The line's row index is read from whichever list the line belongs to, then that row's
  // main-sheet record.
  const int row = plantList ? store.GetPlantListValue(LIST_ROW, line)
                            : store.GetRowListValue(LIST_ROW, line);
  return store.GetRowValue(ROW_PLANT_REC, row);
}

bool IsPlantRecord(const CVelmoraData& store, int record) {
  // Guards every index into the per-record tables below.
  return record >= 0 && record < store.GetPlantCount();
}

}  // namespace

void SetChecksOfSelection(CVelmoraData& store, int viewMode,
                          const std::vector<int>& selectedLines, int checked) {
  const bool plantListShown = viewMode == VIEWMODE_JIGYOSYO;
  // The facilities of the selection, by main-sheet record.
  std::vector<char> chosen(static_cast<std::size_t>(store.GetPlantCount()), 0);
  for (const int line : selectedLines) {
    if (plantListShown) {
      store.SetPlantListValue(LIST_CHECKED, line, checked);
    } else {
      store.SetRowListValue(LIST_CHECKED, line, checked);
    }
    const int record = PlantRecordOfLine(store, plantListShown, line);
    // A facility selected on several lines is simply set to 1 again.
    if (IsPlantRecord(store, record)) chosen[static_cast<std::size_t>(record)] = 1;
  }
  const int otherCount = plantListShown ? store.GetRowListCount() : store.GetPlantListCount();
  // Only the other list is swept here; lines of the shown list that belong to a chosen facility
  // but were not selected keep their marks.
  for (int line = 0; line < otherCount; ++line) {
    const int record = PlantRecordOfLine(store, !plantListShown, line);
    if (!IsPlantRecord(store, record) || chosen[static_cast<std::size_t>(record)] == 0) continue;
    if (plantListShown) {
      store.SetRowListValue(LIST_CHECKED, line, checked);
    } else {
      store.SetPlantListValue(LIST_CHECKED, line, checked);
    }
  }
}

void CarryPlantChecksToRows(CVelmoraData& store, int viewMode) {
  const int plantLines = store.GetPlantListCount();
  if (viewMode != VIEWMODE_JIGYOSYO || plantLines == 0) return;
  // The check of each facility's line, by main-sheet record; a later line of the same
  // facility wins, as it would when the facility lines were taken one after another.
  std::vector<signed char> checkOf(static_cast<std::size_t>(store.GetPlantCount()),
                                   kNoFacilityLine);
  for (int line = 0; line < plantLines; ++line) {
    const int record = PlantRecordOfLine(store, true, line);
    if (!IsPlantRecord(store, record)) continue;
    // Stored as 0 or 1, never -1, so a facility with a line always overrides its rows below.
    checkOf[static_cast<std::size_t>(record)] =
        static_cast<signed char>(store.GetPlantListValue(LIST_CHECKED, line) != 0);
  }
  const int rowLines = store.GetRowListCount();
  for (int line = 0; line < rowLines; ++line) {
    const int record = PlantRecordOfLine(store, false, line);
    if (!IsPlantRecord(store, record)) continue;
    const signed char check = checkOf[static_cast<std::size_t>(record)];
    // For example, if facility record 3 has a checked line, every row-list line of record 3 gets
    // 1. A record 5 with no facility line stays -1, and its rows are left as they were.
    if (check != kNoFacilityLine) store.SetRowListValue(LIST_CHECKED, line, check);
  }
}
