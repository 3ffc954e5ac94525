#pragma once
// The choices of the increase/decrease set-up "増減比較設定画面": what the main frame hands to
// the dialog (all 0 and empty before the first run), what the dialog returns on OK and the
// frame remembers for the next opening.
#include <string>
#include <vector>

class CSyukeiItem;

struct HikakuIncsChoices {
  int m_nPrefIndex = 0;     // prefecture record
  std::vector<std::string> m_arrPlants;  // chosen facilities, upper-case reference numbers
  int m_bMatter = 0;        // "第一種指定化学物質を指定"
  int m_nMatterIndex = 0;   // its substance record
  int m_bRange = 0;         // "増減範囲を指定"
  int m_nExhaust = 0;       // MediumKind of the range
  int m_nRangeUnit = 0;     // 0 増減割合(%), 1 増減量(kg)
  std::string m_strRateMin;    // bounds in percent: 以上, 以下
  std::string m_strRateMax;
  std::string m_strAmountMin;  // bounds in kilograms: 以上, 以下
  std::string m_strAmountMax;

  // What the frame keeps for the next opening: with the range on only the bounds of the
  // chosen unit, with it off no bounds at all.
  HikakuIncsChoices Remembered() const;
  // The substance as the comparison reads it: m_nIncsMatter is -1 (all) with the switch off.
  void WriteInto(CSyukeiItem& condition) const;
};
