#pragma once
// What the aggregation set-up dialog "集計設定画面" does without its window: the range (whole
// country, prefectures, municipalities) and the item kind (destination, main industry,
// substance) chosen by its two groups of radios, which selections each choice lets the user
// edit, whether 集計開始 may be pressed, the four condition displays, the clear buttons, and
// what OK writes into the aggregation condition.
//
// The pickers and clear buttons change the condition's tables at once (a cancel keeps those
// changes); the kind and range of the condition, and the selections the chosen kind does not
// use, change only on OK.
#include <array>
#include <string>

class CSyukeiItem;
class CSearchTypeMaster;

// The selections the dialog edits, in the order of its "選択" and "クリア" buttons.
enum ESyukeiList {
  SYUKEILIST_INDUSTRY = 0,  // main industries
  SYUKEILIST_CHEM = 1,      // substances
  SYUKEILIST_PREF = 2,      // prefectures of the prefecture range
  SYUKEILIST_CITY = 3,      // municipalities of the municipality range
  SYUKEILIST_COUNT = 4,
};

class CCfgSyukeiModel {
 public:
  // `range` (SyukeiArea) and `kind` (SyukeiKind) are the choices remembered from the last OK.
  CCfgSyukeiModel(CSyukeiItem& item, int range, int kind);

  void SetRange(int range) { m_nRange = range; }
  void SetKind(int kind) { m_nKind = kind; }
  int GetRange() const { return m_nRange; }
  int GetKind() const { return m_nKind; }

  // True when the list's display and its two buttons are enabled: the prefectures and the
  // municipalities with their range, the industries and the substances with their kind.
  bool IsListEnabled(int list) const;
  // 集計開始 is refused only for the municipality range without a chosen municipality.
  bool IsOkEnabled() const;

  // The display of each list, lines joined by "\r\n".
  std::array<std::string, SYUKEILIST_COUNT> ConditionTexts() const;

  // The table a list's buttons act on.
  CSearchTypeMaster& Table(int list) const;
  // "クリア": no record of the list's table is selected any more.
  void Clear(int list);

  // 集計開始: the range and kind into the condition; the industry and substance selections
  // that the chosen kind does not use are cleared. Prefectures and municipalities stay as
  // chosen whatever the range.
  void Ok();

 private:
  CSyukeiItem& m_item;
  int m_nRange;
  int m_nKind;
};
