/*
 * Turns an attachment line into the compact record kept per attachment record, and answers the
 * analyses' reads from those records. The import calls ReadLine on each line with its scan:
 * plainly written amounts become 32-bit codes and the rest are marked kOnItsLine. Later reads go
 * through LineOf, which gives the kept record or, for a record marked by ReadFromItsLine or beyond
 * the kept array, parses the store's line again into the caller's local. ReadAmounts decodes the
 * codes and reads only the marked amounts, from one split of the line.
 */
#include "datastore/store/CMatterAmountCache.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/cp932.h"
#include "platform/numbers.h"

namespace {

// An amount kept as neither digits nor a number: it is read from its line when asked.
constexpr std::uint32_t kOnItsLine = 0xFFFFFFFF;
// Eight digits at most: 99,999,999 shifted left by three bits is 799,999,992, which fits in 32
// bits and never equals kOnItsLine, whose digit part would be 536,870,911.
constexpr int kMostDigits = 8;
constexpr int kMostDecimals = 7;
constexpr double kPowersOfTen[kMostDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
// The three low bits hold the count of decimals, 0 to kMostDecimals.
constexpr int kDecimalBits = 3;

constexpr int kSubstanceColumn = kMatterNumberColumn;
constexpr int kUnitColumn = 4;  // 単位: 1 kg, 2 mg-TEQ
// The columns read, for the 15-column layout and the 41-column one.
constexpr int kColumnsRead = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 1;

void AmountColumns(int columnCount, int (&columns)[AMOUNT_COUNT]) {
  // Only the off-site column moves with the layout; the other five stay in place.
  const int offsite = MatterOffsiteColumn(columnCount);
  const int all[AMOUNT_COUNT] = {kMatterAirColumn,      kMatterWaterColumn, kMatterSoilColumn,
                                 kMatterLandfillColumn, kMatterSewerColumn, offsite};
  std::copy(std::begin(all), std::end(all), std::begin(columns));
}

// The digits of a plainly written amount ("12", "0.5", ".25", "3."), or kOnItsLine.
std::uint32_t EncodeAmount(std::string_view text) {
  std::uint32_t digits = 0;
  int count = 0;
  int decimals = -1;
  // Example: "12.50" gives digits 1250 with 2 decimals, so code 1250 << 3 | 2 = 10002, and "3."
  // gives 3 with 0 decimals. A sign, a second point, a space or a ninth digit sends the amount to
  // its line.
  for (const char byte : text) {
    if (byte == '.' && decimals < 0) {
      decimals = 0;
    } else if (byte >= '0' && byte <= '9' && count < kMostDigits) {
      digits = digits * 10 + static_cast<std::uint32_t>(byte - '0');
      ++count;
      decimals += decimals >= 0 ? 1 : 0;
    } else {
      return kOnItsLine;
    }
  }
  // A field with no digit at all, such as "" or ".", is also left to the line.
  if (count == 0 || decimals > kMostDecimals) {
    return kOnItsLine;
  }
  return digits << kDecimalBits | static_cast<std::uint32_t>(std::max(decimals, 0));
}

double DecodeAmount(std::uint32_t code) {
  const double digits = static_cast<double>(code >> kDecimalBits);
  const std::uint32_t decimals = code & ((1u << kDecimalBits) - 1);
  // Code 10002 gives 1250 and 2 decimals, and 1250 / 100 = 12.5.
  return decimals == 0 ? digits : digits / kPowersOfTen[decimals];
}

// Field `column` of a line as CCsvLineFields::Field reads it, from where the scan found it
// to start; a quoted field is unquoted into `scratch`.
std::string_view FieldOfScan(std::string_view line, const std::uint32_t* starts,
                             const CsvLineScan& scan, int column, std::string& scratch) {
  const std::size_t start = starts[column];
  std::string_view field;
  if (start < line.size() && line[start] == '"') {
    CopyCsvField(line.substr(start), scratch);
    field = scratch;
  } else {
    // An unquoted field ends one byte before the next field's start, at its comma; the last
    // counted field ends where the scan ended.
    const std::size_t end = column + 1 < scan.count ? starts[column + 1] - 1 : scan.end;
    field = line.substr(start, end - start);
  }
  // The field is cut as CCsvLineFields::Field cuts it, at a character boundary, so both paths read
  // the same text.
  constexpr std::size_t kMaxBytes = CCsvLineFields::kFieldBufferSize - 1;
  return field.size() <= kMaxBytes ? field
                                   : field.substr(0, platform::CharacterStart(field, kMaxBytes));
}

// Whether `text` is the decimal form of `number` (as std::to_chars writes it).
bool IsDecimalForm(std::string_view text, int number) {
  // Sixteen bytes hold any 32-bit int's decimal form, sign included.
  char digits[16];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
  return text == std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

}  // namespace

CKeptMatterLine CMatterAmountCache::ReadLine(std::string_view line, const std::uint32_t* starts,
                                             const CsvLineScan& scan, int columnCount,
                                             std::string& scratch) {
  int columns[AMOUNT_COUNT];
  AmountColumns(columnCount, columns);
  CKeptMatterLine kept{};
  // The scanned path needs every amount column to be counted; otherwise the slower split below is
  // used.
  if (scan.count > *std::max_element(std::begin(columns), std::end(columns))) {
    for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
      kept.amounts[amount] = EncodeAmount(FieldOfScan(line, starts, scan, columns[amount], scratch));
    }
    // The field may lie in `scratch`, so it is used before the unit's field is read into it.
    const std::string_view number = FieldOfScan(line, starts, scan, kSubstanceColumn, scratch);
    kept.substance = platform::AtoI(number);
    kept.plainSubstance = IsDecimalForm(number, kept.substance);
    kept.mgTeq = IsMgTeqUnit(FieldOfScan(line, starts, scan, kUnitColumn, scratch));
  } else {
    // A line cut short or malformed keeps the fields before the fault.
    CCsvLineFields fields;
    fields.Split(line, kColumnsRead);
    // No amount is encoded here, so ReadAmounts reads each one from the line.
    std::fill(std::begin(kept.amounts), std::end(kept.amounts), kOnItsLine);
    kept.substance = platform::AtoI(fields.Field(kSubstanceColumn));
    kept.plainSubstance = IsDecimalForm(fields.Field(kSubstanceColumn), kept.substance);
    kept.mgTeq = IsMgTeqUnit(fields.Field(kUnitColumn));
  }
  return kept;
}

void CMatterAmountCache::ReadFromItsLine(int record) {
  // A record outside the kept lines is ignored.
  if (record >= 0 && static_cast<std::size_t>(record) < m_lines.size()) {
    m_lines[static_cast<std::size_t>(record)].onItsLine = true;
  }
}

const CKeptMatterLine& CMatterAmountCache::LineOf(int record, CKeptMatterLine& read) const {
  if (record >= 0 && static_cast<std::size_t>(record) < m_lines.size() &&
      !m_lines[static_cast<std::size_t>(record)].onItsLine) {
    return m_lines[static_cast<std::size_t>(record)];
  }
  // A record outside the store reads as an empty line: nothing but zeros.
  const std::string_view line = m_store.MatterLineInJob(record);
  const CMatterIndexEntry* index = m_store.MatterEntryInJob(record);
  std::uint32_t starts[kNotedStarts];
  std::string scratch;
  read = ReadLine(line, starts, ScanCsvLine(line, starts, kNotedStarts),
                  index != nullptr ? index->m_nColumns : kMatterColumnCount, scratch);
  read.onItsLine = true;
  // The returned reference may be `read`, so callers must keep it alive while they use the result.
  return read;
}

int CMatterAmountCache::Substance(int record) const {
  CKeptMatterLine read;
  return LineOf(record, read).substance;
}

bool CMatterAmountCache::IsMgTeq(int record) const {
  CKeptMatterLine read;
  return LineOf(record, read).mgTeq;
}

bool CMatterAmountCache::IsPlainSubstance(int record) const {
  CKeptMatterLine read;
  return LineOf(record, read).plainSubstance;
}

bool CMatterAmountCache::KeptAmount(int record, EMatterAmount amount, double& value) const {
  if (record < 0 || static_cast<std::size_t>(record) >= m_lines.size()) {
    return false;
  }
  const CKeptMatterLine& kept = m_lines[static_cast<std::size_t>(record)];
  // A record marked by ReadFromItsLine gives false even when codes remain, since its line or
  // layout has changed.
  if (kept.onItsLine || kept.amounts[amount] == kOnItsLine) {
    return false;
  }
  value = DecodeAmount(kept.amounts[amount]);
  return true;
}

void CMatterAmountCache::ReadAmounts(int record, double (&amounts)[AMOUNT_COUNT]) const {
  CKeptMatterLine read;
  const CKeptMatterLine& kept = LineOf(record, read);
  bool onItsLine = false;
  for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
    onItsLine = onItsLine || kept.amounts[amount] == kOnItsLine;
    // A kOnItsLine code decodes to a meaningless value here; it is overwritten below.
    amounts[amount] = DecodeAmount(kept.amounts[amount]);
  }
  if (onItsLine) {
    // The line is split once for all the amounts that were not encoded.
    CCsvLineFields fields;
    fields.Split(m_store.MatterLineInJob(record), kColumnsRead);
    const CMatterIndexEntry* index = m_store.MatterEntryInJob(record);
    int columns[AMOUNT_COUNT];
    AmountColumns(index != nullptr ? index->m_nColumns : kMatterColumnCount, columns);
    for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
      if (kept.amounts[amount] == kOnItsLine) {
        amounts[amount] = platform::AtoF(fields.Field(columns[amount]));
      }
    }
  }
}
