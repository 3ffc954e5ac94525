/*
 * Converts the multi-year choices between a substance record index, which holds for one page's
 * table only, and the substance itself kept between openings. It also writes each switch into a
 * condition as a value or -1.
 */
#include "comparison/dialog_models/HikakuAwayChoices.h"

#include "datastore/conditions/CSyukeiItem.h"

HikakuAwayChoices HikakuAwayChoices::Remembered(const CSyukeiItem& condition) const {
  HikakuAwayChoices kept = *this;
  kept.m_matter = HikakuSubstance::At(condition, m_nMatterIndex);
  return kept;
}

HikakuAwayChoices HikakuAwayChoices::ForPage(const CSyukeiItem& condition) const {
  HikakuAwayChoices placed = *this;
  // PlaceOn leaves the index and switch alone when no substance was kept. When the page has no
  // counterpart, it resets both to 0.
  m_matter.PlaceOn(condition, placed.m_nMatterIndex, placed.m_bAwayMatter);
  return placed;
}

void HikakuAwayChoices::WriteInto(CSyukeiItem& condition) const {
  condition.m_nPairMatter = m_bMatter != 0 ? condition.m_mstChem.m_nRecords : -1;
  condition.m_nAwayMatter = m_bAwayMatter != 0 ? m_nMatterIndex : -1;
  condition.m_nAwayExhaust = m_bExhaust != 0 ? m_nExhaustIndex : -1;
}
