#include "comparison/dialog_models/HikakuIncsChoices.h"

#include "datastore/conditions/CSyukeiItem.h"

HikakuIncsChoices HikakuIncsChoices::Remembered() const {
  HikakuIncsChoices kept = *this;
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

void HikakuIncsChoices::WriteInto(CSyukeiItem& condition) const {
  if (m_bMatter == 0) condition.m_nIncsMatter = -1;
}
