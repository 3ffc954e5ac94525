#pragma once
// What a comparison reads of one attachment line: its substance, unit and six amounts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/hikaku_kinds.h"
#include "datastore/import/CCsvLineFields.h"
#include "platform/mapped_page_budget.h"

class CVelmoraData;

struct CHikakuLine {
  std::string number;     // 号番号 as written
  std::string_view name;  // 第一種指定化学物質の名称, valid until the reader's next line
  bool teq = false;    // amounts in mg-TEQ (dioxins), else kilograms
  std::array<double, MEDIUM_COUNT> amounts{};  // MediumKind order
};

// Reads the lines of the compared stores' attachment files. What it reads of their mappings
// does not stay resident beyond a small budget, and nothing of it once the reader is gone.
class CHikakuLineReader {
 public:
  CHikakuLineReader();
  ~CHikakuLineReader();
  CHikakuLineReader(const CHikakuLineReader&) = delete;
  CHikakuLineReader& operator=(const CHikakuLineReader&) = delete;

  // Reads attachment record `record` of the store into `line`; amounts are the leading
  // decimal number of their fields, 0 when a field has none.
  void Read(const CVelmoraData& store, int record, CHikakuLine& line);

 private:
  std::string m_text;  // reused from line to line
  CCsvLineFields m_fields;
  platform::MappedPageBudget m_pages;
  std::vector<const CVelmoraData*> m_watched;
};
