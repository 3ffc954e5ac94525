#pragma once
// The choices of the multi-year comparison set-up "経年比較設定画面": what the main frame hands
// to the dialog (all 0 and empty before the first run), what the dialog returns on OK and the
// frame remembers for the next opening. After OK they are written into the current page's
// comparison condition before the job starts.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuSubstance.h"

class CSyukeiItem;

struct HikakuAwayChoices {
  int m_nMode = 0;          // 0 regional (HIKAKU_PAIR), 1 facility (HIKAKU_AWAY)
  int m_nAreaLevel = 0;     // SyukeiArea of the regional mode
  int m_bMatter = 0;        // "第一種指定化学物質を指定" of the regional mode
  int m_nPrefIndex = 0;     // prefecture record of the facility mode
  std::vector<std::string> m_arrPlants;  // chosen facilities, upper-case reference numbers
  int m_bAwayMatter = 0;    // "第一種指定化学物質を指定" of the facility mode
  int m_nMatterIndex = 0;   // its substance record in the table of the page set up
  HikakuSubstance m_matter; // that substance, as the frame keeps it for the next opening
  int m_bExhaust = 0;       // "排出先を指定"
  int m_nExhaustIndex = 0;  // its MediumKind

  // What the frame keeps for the next opening after OK on the page of `condition`: the
  // choices with the substance itself.
  HikakuAwayChoices Remembered(const CSyukeiItem& condition) const;
  // The kept choices for a set-up opened on the page of `condition`: the kept substance at its
  // place in that page's table, the substance switch off where that year has no such substance.
  HikakuAwayChoices ForPage(const CSyukeiItem& condition) const;

  // The substance and destination choices as the comparison reads them: m_nPairMatter (the
  // substance table's record count with the regional switch on, else -1), m_nAwayMatter and
  // m_nAwayExhaust (the index with their switch on, else -1).
  void WriteInto(CSyukeiItem& condition) const;
};
