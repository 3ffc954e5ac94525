#include "comparison/CHikakuLineReader.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "datastore/helpers/number_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

constexpr int kMatterUnitColumn = 4;  // 単位: 1 kg, 2 mg-TEQ
// The last column read is the off-site transfer of the 41-column layout.
constexpr int kColumnsRead = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 1;
// Read pages beyond this are let go of.
constexpr std::size_t kResidentReadBudget = 4 << 20;
// A job reading at least this share of a store's records has the store's cache built.
constexpr int kCachedShareDivisor = 4;

}  // namespace

CHikakuLineReader::CHikakuLineReader(const CVelmoraData& job)
    : m_job(job), m_pages(kResidentReadBudget) {}

CHikakuLineReader::~CHikakuLineReader() { m_pages.ReleaseAll(); }

void CHikakuLineReader::Prepare(CVelmoraData& store, int lines) {
  if (CacheOf(store) != nullptr) {
    return;
  }
  const CMatterAmountCache* cache = store.BuiltMatterAmountsInJob();
  if (cache == nullptr && lines > 0 &&
      lines >= store.GetMatterCount() / kCachedShareDivisor) {
    cache = &store.MatterAmountsInJob(m_job);
  }
  if (cache != nullptr) {
    m_caches.emplace_back(&store, cache);
  }
}

const CMatterAmountCache* CHikakuLineReader::CacheOf(const CVelmoraData& store) const {
  for (const auto& [cached, cache] : m_caches) {
    if (cached == &store) {
      return cache;
    }
  }
  return nullptr;
}

void CHikakuLineReader::Read(const CVelmoraData& store, int record, CHikakuLine& line) {
  if (const CMatterAmountCache* cache = CacheOf(store)) {
    ReadCached(*cache, store, record, line);
  } else {
    ReadFromLine(store, record, line);
  }
}

void CHikakuLineReader::ReadCached(const CMatterAmountCache& cache, const CVelmoraData& store,
                                   int record, CHikakuLine& line) {
  line.substance = cache.Substance(record);
  line.plainNumber = cache.IsPlainSubstance(record);
  if (line.plainNumber) {
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), line.substance);
    line.number.assign(digits, written.ptr);
  } else {
    SplitLine(store, record);
    line.number.assign(m_fields.Field(kMatterNumberColumn));
  }
  line.teq = cache.IsMgTeq(record);
  double amounts[AMOUNT_COUNT];  // in MediumKind order
  cache.ReadAmounts(store, record, amounts);
  std::copy(std::begin(amounts), std::end(amounts), line.amounts.begin());
}

void CHikakuLineReader::ReadFromLine(const CVelmoraData& store, int record, CHikakuLine& line) {
  SplitLine(store, record);
  line.number.assign(m_fields.Field(kMatterNumberColumn));
  line.substance = 0;
  line.plainNumber = false;
  line.teq = IsMgTeqUnit(m_fields.Field(kMatterUnitColumn));
  const int offsite = MatterOffsiteColumn(store.GetMatterIndexValue(MATTERIDX_COLUMNS, record));
  const int columns[MEDIUM_COUNT] = {kMatterAirColumn,      kMatterWaterColumn,
                                     kMatterSoilColumn,     kMatterLandfillColumn,
                                     kMatterSewerColumn,    offsite};
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    line.amounts[static_cast<std::size_t>(medium)] =
        platform::AtoF(m_fields.Field(columns[medium]));
  }
}

std::string CHikakuLineReader::ReadName(const CVelmoraData& store, int record) {
  SplitLine(store, record);
  return std::string(m_fields.Field(kMatterNameColumn));
}

void CHikakuLineReader::SplitLine(const CVelmoraData& store, int record) {
  if (std::find(m_watched.begin(), m_watched.end(), &store) == m_watched.end()) {
    m_watched.push_back(&store);
    if (const platform::SharedReadFile* file = store.GetMatterFileHandle()) {
      m_pages.Watch(file->Contents());
    }
  }
  store.ReadMatterLine(record, m_text);
  m_pages.Count(m_text.size());
  m_fields.Split(m_text, kColumnsRead);
}
