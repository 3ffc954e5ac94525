#pragma once
// What the search dialog does with the conditions of one data page, without its window: the
// texts of its edit fields and the displays of its list conditions, reading the texts into the
// CSearchItem and showing the item again, the clear buttons, the list buttons, the address
// taken from the municipality picker, and saving and loading the condition file.
//
// The window copies its controls into m_texts before every operation and shows m_texts and
// m_lists again after it. Messages go through platform::Messages().
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "datastore/conditions/CSearchConditionSnapshot.h"
#include "datastore/conditions/search_condition_fields.h"

class CSearchDialogModel {
 public:
  // `readOnly`: the dialog only shows `shown` on the item's tables (no condition at all when
  // it is nullptr), for instance the conditions an aggregated row list was searched by; the
  // item's own conditions are put back when the dialog closes, whatever was loaded into it.
  CSearchDialogModel(CSearchItem& item, bool readOnly,
                     const CSearchConditionSnapshot* shown = nullptr);
  ~CSearchDialogModel();

  // True when the waste and sewage conditions apply to a data year given as text (from 2010;
  // an empty or unreadable year counts as 0).
  static bool HasWasteConditions(std::string_view yearText);

  // Writes the item into the texts and the list displays.
  void ShowConditions();
  // Reads the texts into the item. Returns 0, or -1 after the message about the employee
  // bounds (the bounds are stored in either case).
  int ReadConditions();

  // The list buttons: reads the texts and fixes the search mode. False when the dialog must
  // stay open (新規検索 and 絞込検索 with employee bounds in the wrong order).
  bool ChooseMode(int mode);
  int GetMode() const { return m_nMode; }

  // "クリア" of a list condition, of a text field (either employee field clears both
  // bounds) and "全てクリア".
  void ClearList(int condition);
  void ClearText(int field);
  void ClearAll();

  // After the municipality picker closed with OK: the ticked municipalities of the item's
  // municipality table, each with its prefecture's name, are appended to the address text.
  void AppendCheckedCities();

  // "検索条件保存" and "検索条件読み込み" once the user chose the file; each reports its
  // outcome with the program's messages.
  void SaveConditionFile(const std::filesystem::path& path);  // adds ".txt" to a bare name
  void LoadConditionFile(const std::filesystem::path& path);

  // The dialog closes with キャンセル (`cancelled`) or with a list button. Puts back the
  // conditions a load changed when cancelled, and whatever the read-only display loaded.
  void Close(bool cancelled);

  SearchTexts m_texts;                                 // the nine edit fields
  std::array<std::string, kSearchListCount> m_lists;  // the six list displays, "\r\n" lines

 private:
  void ShowListConditions();

  CSearchItem& m_item;
  bool m_bReadOnly;
  int m_nMode = 0;
  // The conditions to put back on closing, taken before anything was loaded.
  std::unique_ptr<CSearchConditionSnapshot> m_pSnapshot;
};
