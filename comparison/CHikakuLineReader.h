#pragma once
// What a comparison reads of one attachment line: its substance, unit and six amounts.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comparison/hikaku_kinds.h"
#include "datastore/import/CCsvLineFields.h"
#include "platform/mapped_page_budget.h"

class CVelmoraData;

struct CHikakuLine {
  std::string number;  // 号番号 as written
  int substance = 0;   // the number's value when `plainNumber`
  bool plainNumber = false;  // `number` is the decimal form of `substance`
  bool teq = false;    // amounts in mg-TEQ (dioxins), else kilograms
  std::array<double, MEDIUM_COUNT> amounts{};  // MediumKind order
};

// Reads the attachment records of the compared stores through the amounts each store keeps,
// reading the line only for what they do not keep. What it reads of the files' mappings does not
// stay resident beyond a small budget, and nothing of it once the reader is gone.
class CHikakuLineReader {
 public:
  CHikakuLineReader();
  ~CHikakuLineReader();
  CHikakuLineReader(const CHikakuLineReader&) = delete;
  CHikakuLineReader& operator=(const CHikakuLineReader&) = delete;

  // Reads attachment record `record` of the store into `line`; amounts are the leading
  // decimal number of their fields, 0 when a field has none.
  void Read(const CVelmoraData& store, int record, CHikakuLine& line);
  // The record's 第一種指定化学物質の名称.
  std::string ReadName(const CVelmoraData& store, int record);

 private:
  // Splits the record's line into m_fields.
  void SplitLine(const CVelmoraData& store, int record);

  std::string m_text;  // reused from line to line
  CCsvLineFields m_fields;
  platform::MappedPageBudget m_pages;
  std::vector<const CVelmoraData*> m_watched;
};
