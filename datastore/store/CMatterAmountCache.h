#pragma once
// What the analyses read of every attachment line, kept per attachment record: the six amount
// columns, the substance number and whether the line is in mg-TEQ. The import keeps them as it
// reads each line, so that no job reads the file again for them or parses a number twice. A
// record kept by no import (an index made otherwise, or a line or layout set afterwards) is read
// from its line whenever it is asked for.
//
// An amount is kept in 32 bits as its decimal digits and the count of digits after the point
// when it is written plainly with at most eight digits; that digit count divided by the power
// of ten gives, to the last bit, the double strtod reads from the text (both operands are
// exact and the division is rounded once). Any other amount is read from its line when asked.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/helpers/csv_reader.h"
#include "datastore/import/basic_file_layout.h"
#include "platform/page_allocator.h"

class CVelmoraData;

// The amount columns of an attachment line, in the order of their columns.
enum EMatterAmount {
  AMOUNT_AIR = 0,       // 大気への排出
  AMOUNT_WATER = 1,     // 公共用水域への排出
  AMOUNT_SOIL = 2,      // 土壌への排出
  AMOUNT_LANDFILL = 3,  // 埋立処分
  AMOUNT_SEWER = 4,     // 下水道への移動
  AMOUNT_OFFSITE = 5,   // 当該事業所の外への移動
  AMOUNT_COUNT = 6,
};

// What is kept of one attachment line.
struct CKeptMatterLine {
  std::uint32_t amounts[AMOUNT_COUNT];
  std::int32_t substance;
  bool mgTeq;
  bool plainSubstance;
  bool onItsLine;  // nothing is kept: the record is read from its line
};

class CMatterAmountCache {
 public:
  // The field starts a scan of a line must note (ScanCsvLine's maxStarts) for ReadLine: those
  // of the columns read and of the one after the last.
  static constexpr int kNotedStarts = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 2;

  // What is kept of `line`, an attachment line of `columnCount` columns that ScanCsvLine read
  // into `scan` and `starts`; `scratch` holds a quoted field while it is read.
  static CKeptMatterLine ReadLine(std::string_view line, const std::uint32_t* starts,
                                  const CsvLineScan& scan, int columnCount,
                                  std::string& scratch);

  // `store` holds the attachment records; the cache reads its lines for what is not kept.
  explicit CMatterAmountCache(const CVelmoraData& store) : m_store(store) {}

  // Keeps `lines`, those of the attachment records in record order.
  void Keep(platform::LargeArray<CKeptMatterLine> lines) { m_lines = std::move(lines); }
  void Clear() { m_lines = {}; }
  // The record's line or layout changed: it is read from its line from now on.
  void ReadFromItsLine(int record);

  // The record's 号番号 and 単位 as the aggregation reads them: C atoi of the field, and whether
  // that of the unit is 2. 0 and false for a record outside the store.
  int Substance(int record) const;
  bool IsMgTeq(int record) const;
  // Whether the record's 号番号 is written exactly as the decimal form of Substance(record)
  // ("45", "-7"; not "045", " 45" or "x"), so that the number's text is known without its line.
  bool IsPlainSubstance(int record) const;
  // The record's amounts, each C atof of its field (0 for a record outside the store).
  void ReadAmounts(int record, double (&amounts)[AMOUNT_COUNT]) const;
  // One amount of the record when it is kept, the double ReadAmounts gives; false when it is
  // read from its line.
  bool KeptAmount(int record, EMatterAmount amount, double& value) const;

 private:
  // The record's kept line, or when nothing of it is kept what its line gives, in `read`.
  const CKeptMatterLine& LineOf(int record, CKeptMatterLine& read) const;

  const CVelmoraData& m_store;
  platform::LargeArray<CKeptMatterLine> m_lines;
};
