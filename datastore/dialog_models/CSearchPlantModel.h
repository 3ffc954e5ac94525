#pragma once
// What the facility picker does without its window: the facilities of one prefecture in a
// page's facility list as lines "operator's name, blank, facility's name", narrowed by a
// search text, with ticks preset from and added to the caller's list of chosen facilities
// (upper-case reference numbers). Each line keeps its facility, so names holding blanks or
// shared by several facilities are picked exactly.
#include <string>
#include <string_view>
#include <vector>

class CSearchTypeMaster;
class CVelmoraData;

class CSearchPlantModel {
 public:
  struct Line {
    std::string text;
    std::string refNo;    // 整理番号, upper case
    int plantRecord = 0;  // the facility's main-sheet record
    bool ticked = false;
  };

  // Entries of the store's facility list whose facility lies in the prefecture (record
  // `prefRecord` of `prefectures`); 0 without a store or for a record outside the table.
  static int CountFacilitiesInPrefecture(const CVelmoraData* store,
                                         const CSearchTypeMaster& prefectures, int prefRecord);
  // Those facilities as unticked lines, in list order.
  static std::vector<Line> FacilitiesInPrefecture(const CVelmoraData* store,
                                                  const CSearchTypeMaster& prefectures,
                                                  int prefRecord);

  // Shows every facility of the prefecture (FillList). `result` is the caller's list of
  // chosen facilities, read for the ticks and appended to by Ok().
  CSearchPlantModel(const CVelmoraData* store, const CSearchTypeMaster& prefectures,
                    int prefRecord, std::vector<std::string>& result);

  const std::vector<Line>& Lines() const { return m_lines; }
  void SetTicked(int line, bool ticked);

  // Every facility of the prefecture in list order, ticked when it is in the result.
  void FillList();
  // "絞込み検索": keeps the shown lines that contain the search text (without surrounding
  // blanks), with their ticks; an empty search text empties the list.
  void Narrow(std::string_view findText);
  // "全レコード表示": every facility again; the ticked ones stay ticked.
  void ShowAll();
  // OK: appends the reference number of every ticked line that the result does not hold yet.
  void Ok();

 private:
  std::vector<Line> m_facilities;  // the prefecture's facilities, unticked
  std::vector<Line> m_lines;       // the lines shown
  std::vector<std::string>& m_result;
};
