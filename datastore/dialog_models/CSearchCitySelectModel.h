#pragma once
// What the prefecture and municipality picker does without its window: the prefectures, the
// municipalities of the prefecture shown with their ticks, storing the ticks into the
// municipality table when the prefecture changes and on OK, and the lock of the prefecture box
// when only one prefecture's municipalities may be chosen. Cancel puts both tables' selections
// back as they were when the picker opened.
#include <string>
#include <vector>

class CSearchTypeMaster;

class CSearchCitySelectModel {
 public:
  struct Line {
    std::string text;  // "%-5s %s": the municipality's own code and its name
    int record = 0;    // the municipality's record
    bool ticked = false;
  };

  // Field 0 of a prefecture record is its two-character code, field 1 its name; a
  // municipality's code is the prefecture code followed by its own three characters.
  // `keepSelection` 0 clears both tables' selections first; `singlePrefecture` allows ticks in
  // one prefecture only.
  CSearchCitySelectModel(CSearchTypeMaster& prefectures, CSearchTypeMaster& cities,
                         int prefectureIndex, int keepSelection, int singlePrefecture);

  std::vector<std::string> PrefectureNames() const;
  int GetPrefectureIndex() const { return m_nPrefIndex; }
  const std::vector<Line>& Lines() const { return m_lines; }

  // Another prefecture chosen in the box: the shown ticks are stored first.
  void SelectPrefecture(int prefectureIndex);
  void SetTicked(int line, bool ticked);
  void TickAll();
  void ClearAll();
  // False while a municipality is ticked in single-prefecture mode.
  bool IsPrefectureBoxEnabled() const;

  // OK stores the shown ticks; the prefecture shown last is GetPrefectureIndex().
  void Ok();
  void Cancel();

 private:
  void StoreTicks();
  void FillList();

  CSearchTypeMaster& m_prefectures;
  CSearchTypeMaster& m_cities;
  int m_nPrefIndex;
  bool m_bSinglePrefecture;
  std::vector<Line> m_lines;
  std::vector<int> m_prefectureSelection;  // as the picker was opened with
  std::vector<int> m_citySelection;
};
