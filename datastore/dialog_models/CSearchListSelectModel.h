#pragma once
// What the code-list picker does without its window: one line per record of a code table
// (the name, or in code mode the code and the name, substance numbers with their counterpart
// of the other numbering era), ticks set by hand, by "全てチェック" / "全てクリア" or by typed
// codes and code ranges, and the ticks written into the table's selection flags on OK.
#include <string>
#include <string_view>
#include <vector>

class CSearchItem;
class CSearchTypeMaster;

class CSearchListSelectModel {
 public:
  struct Line {
    std::string text;
    int code = 0;  // the record's code as a number (code mode only)
    bool ticked = false;
  };

  // True for the titles of the substance pickers, which show the notes on the numbering eras
  // and the two links instead of the code entry.
  static bool IsSubstanceLayout(std::string_view title);
  // True when the picker opens at the substance size (the title names the substances).
  static bool IsSubstanceSize(std::string_view title);

  // One line per record of `table`, ticked where the record is selected. `formatter` turns
  // substance numbers into their display text for the substance titles in code mode.
  CSearchListSelectModel(CSearchTypeMaster& table, int codeMode, std::string_view title,
                         const CSearchItem* formatter);

  const std::vector<Line>& Lines() const { return m_lines; }
  void SetTicked(int line, bool ticked);
  void TickAll();
  void ClearAll();

  // "チェック" and Enter in the code entry: ticks the lines of every comma-separated code or
  // range "a-b", "-b", "a-" of `codeText` and returns the text without its blanks. Ticking
  // never removes a tick.
  std::string TickByCodes(std::string_view codeText);

  // OK: the selection flag of every record becomes its line's tick.
  void Store() const;

 private:
  void TickCodePart(std::string_view part);
  void TickRange(unsigned int low, unsigned int high);

  CSearchTypeMaster& m_table;
  std::vector<Line> m_lines;
};
