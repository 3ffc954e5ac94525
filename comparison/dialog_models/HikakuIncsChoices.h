#pragma once
// The choices of the increase/decrease set-up "増減比較設定画面": what the main frame hands to
// the dialog (all 0 and empty before the first run), what the dialog returns on OK and the
// frame remembers for the next opening.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuSubstance.h"

class CSyukeiItem;

struct HikakuIncsChoices {
  int m_nPrefIndex = 0;     // prefecture record
  std::vector<std::string> m_arrPlants;  // chosen facilities, upper-case reference numbers
  int m_bMatter = 0;        // "第一種指定化学物質を指定"
  int m_nMatterIndex = 0;   // its substance record in the table of the page set up
  HikakuSubstance m_matter; // that substance, as the frame keeps it for the next opening
  int m_bRange = 0;         // "増減範囲を指定"
  int m_nExhaust = 0;       // MediumKind of the range
  int m_nRangeUnit = 0;     // 0 増減割合(%), 1 増減量(kg)
  std::string m_strRateMin;    // bounds in percent: 以上, 以下
  std::string m_strRateMax;
  std::string m_strAmountMin;  // bounds in kilograms: 以上, 以下
  std::string m_strAmountMax;

  // What the frame keeps for the next opening after OK on the page of `condition`: the
  // substance itself; with the range on only the bounds of the chosen unit, with it off no
  // bounds at all.
  HikakuIncsChoices Remembered(const CSyukeiItem& condition) const;
  // The kept choices for a set-up opened on the page of `condition`: the kept substance at its
  // place in that page's table, the substance switch off where that year has no such substance.
  HikakuIncsChoices ForPage(const CSyukeiItem& condition) const;
  // The substance as the comparison reads it: m_nIncsMatter is -1 (all) with the switch off.
  void WriteInto(CSyukeiItem& condition) const;
};
