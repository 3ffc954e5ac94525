/*
 * Sets the first page's comparison condition from the print kind and the choice, starts the
 * matching comparison job over all pages and waits for it. It then builds the print request from
 * the result, through the graph model or the table filler, and stores it on the first page.
 */
#include "tools/render/ComparisonPrintSetup.h"

#include <unistd.h>

#include "comparison/CHikakuGraphModel.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/masters/facility_register.h"
#include "datastore/store/CVelmoraData.h"

namespace {

// The comparison each print kind shows.
int HikakuKindOf(int kind) {
  // Only the pair kind and the two increase kinds are named; every other kind, the graph included,
  // is an away comparison.
  switch (kind) {
    case PRINT_HIKAKU_TABLE_PAIR: return HIKAKU_PAIR;
    case PRINT_HIKAKU_TABLE_INCS:
    case PRINT_HIKAKU_TABLE_INCS_MATTER: return HIKAKU_INCS;
    default: return HIKAKU_AWAY;
  }
}

bool Start(int hikakuKind, CVelmoraData& store, const std::vector<CVelmoraData*>& pages) {
  switch (hikakuKind) {
    case HIKAKU_PAIR: return StartComparePair(store, pages);
    case HIKAKU_INCS: return StartCompareIncs(store, pages);
    default: return StartCompareAway(store, pages);
  }
}

}  // namespace

bool IsComparisonPrintKind(int kind) {
  // The range relies on the kinds' numeric order; the graph kind and the matter-increase kind lie
  // outside it.
  return (kind >= PRINT_HIKAKU_TABLE_PAIR && kind <= PRINT_HIKAKU_TABLE_INCS) ||
         kind == PRINT_HIKAKU_GRAPH || kind == PRINT_HIKAKU_TABLE_INCS_MATTER;
}

bool PrepareComparisonPrint(int kind, const std::vector<CVelmoraData*>& pages,
                            const ComparisonChoice& choice, std::string& error) {
  CVelmoraData& store = *pages.front();
  // Static so the address given to the store stays valid after return; it is reloaded on every
  // call.
  static CSearchTypeMaster plantRegister;
  if (!LoadFacilityRegister(plantRegister)) {
    error = "the facility register cannot be loaded";
    return false;
  }
  store.SetRegister(&plantRegister);
  CSyukeiItem& condition = store.GetHikakuItem();
  condition.m_nCompareKind = HikakuKindOf(kind);
  condition.m_nPref = choice.prefecture;
  condition.m_nArea = choice.area;
  const bool oneSubstance = kind == PRINT_HIKAKU_TABLE_AWAY_MATTER ||
                            kind == PRINT_HIKAKU_TABLE_AWAY_EXHAUST ||
                            kind == PRINT_HIKAKU_TABLE_INCS_MATTER;
  // -1 means no selection: PRINT_HIKAKU_TABLE_AWAY_EXHAUST, for instance, sets the substance and
  // the medium but leaves the increase substance at -1.
  condition.m_nAwayMatter = oneSubstance ? choice.substance : -1;
  condition.m_nIncsMatter = kind == PRINT_HIKAKU_TABLE_INCS_MATTER ? choice.substance : -1;
  condition.m_nAwayExhaust = kind == PRINT_HIKAKU_TABLE_AWAY_EXHAUST ? choice.medium : -1;
  if (!Start(condition.m_nCompareKind, store, pages)) {
    error = "the comparison cannot start";
    return false;
  }
  while (store.GetJobState() == JOB_RUNNING) ::usleep(10000);
  // Read after polling every 10 ms ends; a result of another type, a job that ended other than
  // JOB_DONE, or zero rows counts as a failure.
  const auto* result = dynamic_cast<CTotalDataHikaku*>(store.GetHikakuResult());
  if (store.GetJobState() != JOB_DONE || result == nullptr || result->GetRowCount() == 0) {
    error = "the comparison failed or found nothing";
    return false;
  }
  COutputSettings request;
  if (kind == PRINT_HIKAKU_GRAPH) {
    CHikakuGraphModel graph;
    graph.SetResult(pages, choice.top >= 0 ? choice.top : result->GetRowCount());
    graph.GetPrintInfo(request);
  } else {
    // A top of -1 means all: the row count, or for the pair table the item count of group 0.
    const int all = kind == PRINT_HIKAKU_TABLE_PAIR ? result->GetItemCount(0) : result->GetRowCount();
    FillHikakuTablePrintInfo(kind, *result, choice.top >= 0 ? choice.top : all, request);
  }
  store.SetOutputSettings(request);
  return true;
}
