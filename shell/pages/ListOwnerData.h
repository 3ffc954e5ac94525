#pragma once
// What a list of the program (CListCtrlEx) asks its owner for each line it shows: the list keeps
// no texts, so any number of lines costs only the visible cells. Toolkit-free.
#include <string>

class ListOwnerData {
 public:
  virtual ~ListOwnerData() = default;
  // Writes the cp932 text of a cell (column 1 and later) into `text`, which comes empty; an
  // owner that has nothing to give leaves it empty.
  virtual void GetCellText(int line, int column, std::string& text) = 0;
  // The check mark of a line's check box (column 0).
  virtual bool IsLineChecked(int line) = 0;
};
