#pragma once
// What a comparison reads of one attachment line: its substance, unit and six amounts.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comparison/hikaku_kinds.h"
#include "datastore/import/CCsvLineFields.h"
#include "platform/mapped_page_budget.h"

class CMatterAmountCache;
class CVelmoraData;

struct CHikakuLine {
  std::string number;  // 号番号 as written
  int substance = 0;   // the number's value when `plainNumber`
  bool plainNumber = false;  // `number` is the decimal form of `substance`
  bool teq = false;    // amounts in mg-TEQ (dioxins), else kilograms
  std::array<double, MEDIUM_COUNT> amounts{};  // MediumKind order
};

// Reads the attachment records of the compared stores: through a store's amount cache where it
// has one, reading the line only for what the cache does not keep, else from the line. What it
// reads of the files' mappings does not stay resident beyond a small budget, and nothing of it
// once the reader is gone.
class CHikakuLineReader {
 public:
  // `job`: the store whose job reads; its cancel request stops the build of a cache.
  explicit CHikakuLineReader(const CVelmoraData& job);
  ~CHikakuLineReader();
  CHikakuLineReader(const CHikakuLineReader&) = delete;
  CHikakuLineReader& operator=(const CHikakuLineReader&) = delete;

  // The job is about to read up to `lines` records of the store. Their amounts come from the
  // store's cache when it has one, or when `lines` are a large share of its records (the cache
  // is built now: reading a few lines costs less than reading them all once, reading most of
  // them more); else from the lines.
  void Prepare(CVelmoraData& store, int lines);
  // Reads attachment record `record` of the store into `line`; amounts are the leading
  // decimal number of their fields, 0 when a field has none.
  void Read(const CVelmoraData& store, int record, CHikakuLine& line);
  // The record's 第一種指定化学物質の名称.
  std::string ReadName(const CVelmoraData& store, int record);

 private:
  const CMatterAmountCache* CacheOf(const CVelmoraData& store) const;
  void ReadCached(const CMatterAmountCache& cache, const CVelmoraData& store, int record,
                  CHikakuLine& line);
  void ReadFromLine(const CVelmoraData& store, int record, CHikakuLine& line);
  // Splits the record's line into m_fields.
  void SplitLine(const CVelmoraData& store, int record);

  const CVelmoraData& m_job;
  std::vector<std::pair<const CVelmoraData*, const CMatterAmountCache*>> m_caches;
  std::string m_text;  // reused from line to line
  CCsvLineFields m_fields;
  platform::MappedPageBudget m_pages;
  std::vector<const CVelmoraData*> m_watched;
};
