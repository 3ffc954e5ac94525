#pragma once
// What a data page knows apart from its window: the store of its data set, which of the two
// lists it shows, its sheet name and number, and everything it answers about the lines of the
// shown list: the cell texts (read from the store's basic files on request, with the marks of
// values missing from the code tables), the check marks and the sort mark of the header.
// Toolkit-free; CDlgInnerTab is its window.
#include <string>

#include "datastore/store/CVelmoraData.h"
#include "shell/pages/ListOwnerData.h"

class InnerTabModel : public ListOwnerData {
 public:
  // The longest cell text, in bytes.
  static constexpr int kMaxCellText = 1023;

  InnerTabModel();

  // Nonzero when the data year is after 2022 (23-column main sheet with 法人番号).
  int IsNewFormatData() const;

  // The number of lines of the shown list.
  int GetShownCount() const;
  // The row (LIST_ROW) of line `line` of the list of `viewMode`.
  int GetListRow(int viewMode, int line) const;
  // The first line of the list of `viewMode` that shows `row`; the list's count when none does.
  int FindLineOfRow(int viewMode, int row) const;

  // Text of a cell of the row list / the facility list, as the column tables of the lists
  // give it; a value missing from the code tables begins with "*". A column outside the list,
  // or a line beyond it, gives an empty text.
  void GetRowCellText(int column, int line, std::string& text);
  void GetPlantCellText(int column, int line, std::string& text);

  // ListOwnerData: the shown list's cells and check marks. Nothing is given while the list
  // is busy (a job rebuilds the lists).
  void GetCellText(int line, int column, std::string& text) override;
  bool IsLineChecked(int line) override;

  // True while no input may touch the lists: a job of the store runs or the frame has marked
  // the list busy. Check clicks, the check-all header and CheckAllEntries are ignored then.
  bool IsListLocked() const;

  // A click on the check box of line `line` of the shown list: the line's mark turns over and
  // the other list follows: checking a facility checks all its substance lines, checking a
  // substance line checks its facility (its other substance lines keep their marks).
  // False, and nothing changes, while the lists are locked or the line is beyond the list.
  bool ToggleCheck(int line);
  // Sets (1) or clears (0) the mark of every entry of both lists; false while locked.
  bool CheckAllEntries(int checked);
  // True when the shown list has lines and all of them are checked.
  bool AreAllChecked() const;

  // Starts sorting the shown list by the column last clicked in the header (m_nSortColumn),
  // +1 ascending, -1 descending. False, starting nothing, for 法人番号 of data up to 2022 or
  // when the store cannot start the job.
  bool SortByColumn(int direction);
  // The sort mark of list column `column` (1 and later): 0 ascending, 1 descending, -1 none.
  // A cleared sort order (direction 0) marks no column.
  int GetSortImage(int column) const;

  // The data page's members, as the main frame, the view and the comparison set-up use them.
  int m_bUseInCompare = 0;   // a further page of the next comparison
  int m_nSheetNo = 0;        // number among the pages of the same data year; set by the view
  int m_bListBusy = 0;       // set by the frame while a job rebuilds the lists
  CVelmoraData m_data;       // the store of the data set
  std::string m_strSheetName;  // the tab caption, padded to 15 characters; set by the view
  int m_nSortColumn = 0;     // list column last clicked in the header
  int m_nViewMode;           // EViewMode; the facility list at the start
  int m_bAllChecked = 0;     // every entry of the shown list is checked

 private:
  // The texts shared by both lists (columns 1 to 6 and the address and industry columns).
  void GetPlantText(int plantRecord, int field, std::string& text) const;
  void GetAddressText(int plantRecord, std::string& text) const;
  void GetIndustryText(int plantRecord, std::string& text);
  void GetNotifierColumnText(int column, int plantRecord, std::string& text);
  void GetSubstanceText(int plantRecord, int matterRecord, std::string& text);
  int PlantRecordOfRow(int row) const;
  // Main-sheet field of the 22-column layout, one further for data after 2022 above field 10.
  int PlantFieldNumber(int field) const;
};
