/*
 * Filters an increase/decrease result into a new CTotalDataHikaku. An item is considered only when
 * the search item reports correspondence 1 or 3 between the target and base years; it is kept when
 * its change in the medium lies within the bounds. A row is created only with its first kept item,
 * so rows with no kept items disappear. The unit label is recomputed from the kept items, and the
 * titles and output flags are copied before the new result replaces the old one.
 */
#include "comparison/hikaku_range_filter.h"

#include <memory>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_unit_label.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CVelmoraData.h"

namespace {

constexpr int kTarget = 0;
constexpr int kBase = 1;
// mg-TEQ to kilograms.
constexpr double kTeqToKilograms = 1e-6;

// The item's change, or false when it cannot be compared.
bool Change(const CHikakuItem& item, int medium, int mode, bool dioxin, double& change) {
  // The base total adds only the six media, indices 0 to 5, not the two totals at 6 and 7.
  const CHikakuAmounts& base = item.m_amounts[kBase];
  double baseTotal = 0.0;
  for (int index = 0; index < MEDIUM_COUNT; ++index) {
    baseTotal += base[index];
  }
  // A zero base total makes the item incomparable in both modes.
  if (baseTotal == 0.0) {
    return false;  // the base data set did not report the substance
  }
  // The scale applies to both amounts, so it cancels out in percent mode and matters only for the
  // difference. For example, a target of 3 mg-TEQ and a base of 1 give 2e-6.
  const double scale = dioxin ? kTeqToKilograms : 1.0;
  const double target = item.m_amounts[kTarget][medium] * scale;
  const double baseAmount = base[medium] * scale;
  if (mode == 0) {
    if (baseAmount == 0.0) {
      return false;
    }
    // For a target of 150 and a base of 100, the change is 150 * 100 / 100 - 100 = 50. A zero base
    // in this medium is incomparable only in this mode.
    change = target * 100.0 / baseAmount - 100.0;
  } else {
    change = target - baseAmount;
  }
  return true;
}

bool InRange(double change, int lower, int upper) {
  // Both bounds are inclusive. For lower 10 with no upper bound, a change of exactly 10 is kept
  // and 9.9 is dropped.
  return !(lower != kNoRangeBound && change < lower) &&
         !(upper != kNoRangeBound && change > upper);
}

}  // namespace

void FilterIncsRange(CVelmoraData& store, int lower, int upper, int medium, int mode) {
  // An invalid medium returns before anything is built, leaving the old result in place.
  if (medium < 0 || medium >= MEDIUM_COUNT) {
    return;
  }
  auto& result = *static_cast<CTotalDataHikaku*>(store.GetHikakuResult());
  // With fewer than two year columns there is no base to compare against, so the result stays as
  // it is.
  if (result.GetYearColumns() < 2) {
    return;
  }
  const int targetYear = result.GetColumnYear(kTarget);
  const int baseYear = result.GetColumnYear(kBase);
  const CSearchItem& search = store.GetSearchItem();

  // The filtered result is built apart from the store's result, so any throw before
  // SetHikakuResult leaves the old result in place.
  auto filtered = std::make_unique<CTotalDataHikaku>(&store.GetHikakuItem());
  filtered->Create(result.GetYearColumns(), 0);
  filtered->SetColumnYears({targetYear, baseYear});
  bool anyKilograms = false;
  bool anyDioxin = false;
  for (int row = 0; row < result.GetRowCount(); ++row) {
    int keptRow = -1;
    for (int item = 0; item < result.GetItemCount(row); ++item) {
      const int correspondence =
          search.GetCorrespondence(targetYear, baseYear, result.GetMatterNumber(row, item));
      // Items with any other correspondence value are skipped without computing a change.
      if (correspondence != 1 && correspondence != 3) {
        continue;
      }
      const CHikakuItem& source = result.Item(row, item);
      // Whether the substance is a dioxin is judged by its number in the target year.
      const bool dioxin = IsDioxinSubstance(targetYear, source.m_nMatter);
      double change = 0.0;
      if (!Change(source, medium, mode, dioxin, change) || !InRange(change, lower, upper)) {
        continue;
      }
      if (keptRow < 0) {
        // The row is created lazily with the source row's key, at the first item that passes.
        keptRow = filtered->AddRow(result.Row(row).m_nKey);
      }
      CHikakuItem& kept = filtered->AddItem(keptRow);
      kept = source;
      // Both year columns are marked present in the kept item, whatever the source said.
      kept.m_present[kTarget] = 1;
      kept.m_present[kBase] = 1;
      (dioxin ? anyDioxin : anyKilograms) = true;
    }
  }
  filtered->m_strUnit = HikakuUnitLabel(anyKilograms, anyDioxin);
  filtered->m_strTitle = result.m_strTitle;
  filtered->m_strSubTitle = result.m_strSubTitle;
  filtered->m_bExcel = result.m_bExcel;
  filtered->m_bOneFile = result.m_bOneFile;
  store.SetHikakuResult(std::move(filtered));
}
