#include "datastore/store/CMatterAmountCache.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <string>
#include <string_view>

#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/cp932.h"
#include "platform/mapped_page_budget.h"
#include "platform/numbers.h"
#include "platform/work_chunks.h"

namespace {

// An amount kept as neither digits nor a number: it is read from its line when asked.
constexpr std::uint32_t kOnItsLine = 0xFFFFFFFF;
constexpr int kMostDigits = 8;
constexpr int kMostDecimals = 7;
constexpr double kPowersOfTen[kMostDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
constexpr int kDecimalBits = 3;

constexpr int kSubstanceColumn = kMatterNumberColumn;
constexpr int kUnitColumn = 4;  // 単位: 1 kg, 2 mg-TEQ
// The columns read, for the 15-column layout and the 41-column one.
constexpr int kColumnsRead = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 1;

constexpr int kRecordsPerChunk = 8192;
constexpr int kCheckRecords = 1024;
// The file's pages are let go of once the build has read this much since it last did so.
constexpr std::size_t kReleaseBytes = 8 << 20;

void AmountColumns(int columnCount, int (&columns)[AMOUNT_COUNT]) {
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
  if (count == 0 || decimals > kMostDecimals) {
    return kOnItsLine;
  }
  return digits << kDecimalBits | static_cast<std::uint32_t>(std::max(decimals, 0));
}

double DecodeAmount(std::uint32_t code) {
  const double digits = static_cast<double>(code >> kDecimalBits);
  const std::uint32_t decimals = code & ((1u << kDecimalBits) - 1);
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
    const std::size_t end = column + 1 < scan.count ? starts[column + 1] - 1 : scan.end;
    field = line.substr(start, end - start);
  }
  constexpr std::size_t kMaxBytes = CCsvLineFields::kFieldBufferSize - 1;
  return field.size() <= kMaxBytes ? field
                                   : field.substr(0, platform::CharacterStart(field, kMaxBytes));
}

// Whether `text` is the decimal form of `number` (as std::to_chars writes it).
bool IsDecimalForm(std::string_view text, int number) {
  char digits[16];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
  return text == std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

}  // namespace

void CMatterAmountCache::Build(const CVelmoraData& store, const CVelmoraData& job) {
  const int records = store.GetMatterCount();
  const platform::SharedReadFile* file = store.GetMatterFileHandle();
  const std::string_view contents = file != nullptr ? file->Contents() : std::string_view();
  std::vector<Entry> entries(static_cast<std::size_t>(records));
  std::mutex releaseLock;
  std::size_t unreleased = 0;
  const int chunks = (records + kRecordsPerChunk - 1) / kRecordsPerChunk;
  platform::RunChunks(chunks, [&](int chunk, int) {
    std::uint32_t starts[kColumnsRead + 1];
    std::string scratch;
    CCsvLineFields fields;
    std::size_t read = 0;
    const int last = std::min(records, (chunk + 1) * kRecordsPerChunk);
    for (int record = chunk * kRecordsPerChunk; record < last; ++record) {
      if (record % kCheckRecords == 0) {
        job.ThrowIfCancelled();
      }
      const std::string_view line = store.MatterLineInJob(record);
      read += line.size();
      const CMatterIndexEntry* index = store.MatterEntryInJob(record);
      int columns[AMOUNT_COUNT];
      AmountColumns(index->m_nColumns, columns);
      Entry& entry = entries[static_cast<std::size_t>(record)];
      const CsvLineScan scan = ScanCsvLine(line, starts, kColumnsRead + 1);
      if (scan.count > *std::max_element(std::begin(columns), std::end(columns))) {
        for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
          entry.amounts[amount] =
              EncodeAmount(FieldOfScan(line, starts, scan, columns[amount], scratch));
        }
        const std::string_view number =
            FieldOfScan(line, starts, scan, kSubstanceColumn, scratch);
        entry.substance = platform::AtoI(number);
        entry.plainSubstance = IsDecimalForm(number, entry.substance);
        entry.mgTeq = IsMgTeqUnit(FieldOfScan(line, starts, scan, kUnitColumn, scratch));
      } else {
        // A line cut short or malformed keeps the fields before the fault.
        fields.Split(line, kColumnsRead);
        std::fill(std::begin(entry.amounts), std::end(entry.amounts), kOnItsLine);
        entry.substance = platform::AtoI(fields.Field(kSubstanceColumn));
        entry.plainSubstance = IsDecimalForm(fields.Field(kSubstanceColumn), entry.substance);
        entry.mgTeq = IsMgTeqUnit(fields.Field(kUnitColumn));
      }
    }
    std::lock_guard lock(releaseLock);
    unreleased += read;
    if (unreleased >= kReleaseBytes) {
      platform::ReleaseMappedPages(contents);
      unreleased = 0;
    }
  });
  platform::ReleaseMappedPages(contents);
  m_entries = std::move(entries);
}

const CMatterAmountCache::Entry* CMatterAmountCache::EntryOf(int record) const {
  return record >= 0 && static_cast<std::size_t>(record) < m_entries.size()
             ? &m_entries[static_cast<std::size_t>(record)]
             : nullptr;
}

int CMatterAmountCache::Substance(int record) const {
  const Entry* entry = EntryOf(record);
  return entry != nullptr ? entry->substance : 0;
}

bool CMatterAmountCache::IsMgTeq(int record) const {
  const Entry* entry = EntryOf(record);
  return entry != nullptr && entry->mgTeq;
}

bool CMatterAmountCache::IsPlainSubstance(int record) const {
  const Entry* entry = EntryOf(record);
  return entry != nullptr && entry->plainSubstance;
}

bool CMatterAmountCache::KeptAmount(int record, EMatterAmount amount, double& value) const {
  const Entry* entry = EntryOf(record);
  if (entry == nullptr || entry->amounts[amount] == kOnItsLine) {
    return false;
  }
  value = DecodeAmount(entry->amounts[amount]);
  return true;
}

void CMatterAmountCache::ReadAmounts(const CVelmoraData& store, int record,
                                     double (&amounts)[AMOUNT_COUNT]) const {
  const Entry* found = EntryOf(record);
  if (found == nullptr) {
    std::fill(std::begin(amounts), std::end(amounts), 0.0);
    return;
  }
  const Entry& entry = *found;
  bool onItsLine = false;
  for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
    onItsLine = onItsLine || entry.amounts[amount] == kOnItsLine;
    amounts[amount] = DecodeAmount(entry.amounts[amount]);
  }
  if (onItsLine) {
    CCsvLineFields fields;
    fields.Split(store.MatterLineInJob(record), kColumnsRead);
    int columns[AMOUNT_COUNT];
    AmountColumns(store.MatterEntryInJob(record)->m_nColumns, columns);
    for (int amount = 0; amount < AMOUNT_COUNT; ++amount) {
      if (entry.amounts[amount] == kOnItsLine) {
        amounts[amount] = platform::AtoF(fields.Field(columns[amount]));
      }
    }
  }
}
