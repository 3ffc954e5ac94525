#include "comparison/CHikakuLineReader.h"

#include <algorithm>

#include "datastore/helpers/number_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

constexpr int kMatterUnitColumn = 4;  // 単位: 1 kg, 2 mg-TEQ
// The last column read is the off-site transfer of the 41-column layout.
// Read pages beyond this are let go of.
constexpr std::size_t kResidentReadBudget = 4 << 20;
constexpr int kColumnsRead = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 1;

}  // namespace

CHikakuLineReader::CHikakuLineReader() : m_pages(kResidentReadBudget) {}

CHikakuLineReader::~CHikakuLineReader() { m_pages.ReleaseAll(); }

void CHikakuLineReader::Read(const CVelmoraData& store, int record, CHikakuLine& line) {
  if (std::find(m_watched.begin(), m_watched.end(), &store) == m_watched.end()) {
    m_watched.push_back(&store);
    if (const platform::SharedReadFile* file = store.GetMatterFileHandle()) {
      m_pages.Watch(file->Contents());
    }
  }
  store.ReadMatterLine(record, m_text);
  m_pages.Count(m_text.size());
  m_fields.Split(m_text, kColumnsRead);
  line.number.assign(m_fields.Field(kMatterNumberColumn));
  line.name = m_fields.Field(kMatterNameColumn);
  line.teq = IsMgTeqUnit(m_fields.Field(kMatterUnitColumn));
  const int offsite =
      MatterOffsiteColumn(store.GetMatterIndexValue(MATTERIDX_COLUMNS, record));
  const int columns[MEDIUM_COUNT] = {kMatterAirColumn,      kMatterWaterColumn,
                                     kMatterSoilColumn,     kMatterLandfillColumn,
                                     kMatterSewerColumn,    offsite};
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    line.amounts[static_cast<std::size_t>(medium)] = platform::AtoF(m_fields.Field(columns[medium]));
  }
}
