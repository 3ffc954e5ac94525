#pragma once
// What the analyses read of every attachment line, kept per attachment record: the six amount
// columns, the substance number and whether the line is in mg-TEQ. Built once, on the job's
// threads, by the first job that needs it, and kept while the data set is loaded, so that an
// aggregation neither reads the file again nor parses a number twice.
//
// An amount is kept in 32 bits as its decimal digits and the count of digits after the point
// when it is written plainly with at most eight digits; that digit count divided by the power
// of ten gives, to the last bit, the double strtod reads from the text (both operands are
// exact and the division is rounded once). Any other amount is read from its line when asked.
#include <cstdint>
#include <vector>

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

class CMatterAmountCache {
 public:
  // Reads every attachment record of `store`, split over the job's threads; throws
  // INSIDE_CANCEL on a cancel request of the store `job` runs on (the cache stays empty) and
  // std::bad_alloc.
  void Build(const CVelmoraData& store, const CVelmoraData& job);

  // The record's 号番号 and 単位 as the aggregation reads them: C atoi of the field, and whether
  // that of the unit is 2. 0 and false for a record outside the store.
  int Substance(int record) const;
  bool IsMgTeq(int record) const;
  // Whether the record's 号番号 is written exactly as the decimal form of Substance(record)
  // ("45", "-7"; not "045", " 45" or "x"), so that the number's text is known without its line.
  bool IsPlainSubstance(int record) const;
  // The record's amounts, each C atof of its field (0 for a record outside the store).
  void ReadAmounts(const CVelmoraData& store, int record, double (&amounts)[AMOUNT_COUNT]) const;
  // One amount of the record when it is kept, the double ReadAmounts gives; false when it is
  // read from its line, and for a record outside the store.
  bool KeptAmount(int record, EMatterAmount amount, double& value) const;

 private:
  struct Entry {
    std::uint32_t amounts[AMOUNT_COUNT];
    std::int32_t substance;
    bool mgTeq;
    bool plainSubstance;
  };
  // The record's entry, nullptr for a record outside the store.
  const Entry* EntryOf(int record) const;

  std::vector<Entry> m_entries;
};
