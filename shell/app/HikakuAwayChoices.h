#pragma once
// The choices of the multi-year comparison set-up that the main frame remembers between runs
// and hands back to the next set-up; all 0 at start. After the set-up is confirmed they are
// written into the current page's comparison condition before the job starts. Toolkit-free.
class CSyukeiItem;

struct HikakuAwayChoices {
  int m_bPairMatter = 0;    // "第一種指定化学物質を指定" of the regional mode
  int m_nPrefIndex = 0;     // prefecture of the facility mode
  int m_nExhaustIndex = 0;  // destination (MediumKind) of the facility mode
  int m_nMatterIndex = 0;   // substance record of the facility mode
  int m_nMode = 0;          // 0 regional, 1 facility
  int m_nAreaLevel = 0;     // 0 whole country, 1 prefectures, 2 municipalities
  int m_bExhaust = 0;       // "排出先を指定"
  int m_bAwayMatter = 0;    // "第一種指定化学物質を指定" of the facility mode

  // The substance and destination choices as the comparison reads them: m_nPairMatter (the
  // substance table's record count with the regional switch on, else -1), m_nAwayMatter and
  // m_nAwayExhaust (the index with their switch on, else -1).
  void WriteInto(CSyukeiItem& condition) const;
};
