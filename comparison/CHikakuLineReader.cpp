#include "comparison/CHikakuLineReader.h"

#include "datastore/helpers/number_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"

namespace {

constexpr int kMatterUnitColumn = 4;  // 単位: 1 kg, 2 mg-TEQ
// The last column read is the off-site transfer of the 41-column layout.
constexpr int kColumnsRead = MatterOffsiteColumn(kMatterColumnCountFrom2010) + 1;

}  // namespace

void CHikakuLineReader::Read(const CVelmoraData& store, int record, CHikakuLine& line) {
  store.ReadMatterLine(record, m_text);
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
