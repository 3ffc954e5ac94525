/*
 * Converts the increase/decrease choices between a page-specific substance index and the substance
 * kept between openings, and trims the bound texts that are not kept.
 */
#include "comparison/dialog_models/HikakuIncsChoices.h"

#include "datastore/conditions/CSyukeiItem.h"

HikakuIncsChoices HikakuIncsChoices::Remembered(const CSyukeiItem& condition) const {
  HikakuIncsChoices kept = *this;
  kept.m_matter = HikakuSubstance::At(condition, m_nMatterIndex);
  // With the range on, exactly one pair survives. Unit 0 keeps the percent texts; any other unit
  // clears them and keeps the kilograms.
  if (m_bRange == 0 || m_nRangeUnit != 0) {
    kept.m_strRateMin.clear();
    kept.m_strRateMax.clear();
  }
  if (m_bRange == 0 || m_nRangeUnit == 0) {
    kept.m_strAmountMin.clear();
    kept.m_strAmountMax.clear();
  }
  return kept;
}

HikakuIncsChoices HikakuIncsChoices::ForPage(const CSyukeiItem& condition) const {
  HikakuIncsChoices placed = *this;
  m_matter.PlaceOn(condition, placed.m_nMatterIndex, placed.m_bMatter);
  return placed;
}

void HikakuIncsChoices::WriteInto(CSyukeiItem& condition) const {
  // Only the off case is written. With the switch on, the condition keeps the index Ok put there.
  if (m_bMatter == 0) condition.m_nIncsMatter = -1;
}
