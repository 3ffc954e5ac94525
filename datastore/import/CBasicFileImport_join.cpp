// The load job's second phase: every facility joined with its substance lines and industry
// lines into rows, the indexes and the two display lists, from the keys the pass kept, and the
// hand-over of everything to the store.
#include <cstring>

#include "datastore/import/CBasicFileImport.h"
#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/page_allocator.h"

namespace {

// Walks the kept lines of a file in index order, giving each line's record number; the lines
// behind it are let go of as it goes, since the join needs no line twice.
template <class Line>
class LineCursor {
 public:
  explicit LineCursor(LineChunks<Line>& chunks) : m_chunks(chunks) { Settle(); }

  bool Done() const { return m_chunk == m_chunks.ChunkCount(); }
  const Line& operator*() const { return m_chunks.Lines(m_chunk)[m_index]; }
  int Record() const { return m_record; }
  void Next() {
    ++m_index;
    ++m_record;
    Settle();
  }

 private:
  void Settle() {
    while (m_chunk < m_chunks.ChunkCount() && m_index == m_chunks.Size(m_chunk)) {
      ++m_chunk;
      m_index = 0;
    }
    if (!Done()) {
      m_chunks.ReleaseBefore(&**this);
    }
  }

  LineChunks<Line>& m_chunks;
  std::size_t m_chunk = 0;
  std::size_t m_index = 0;
  int m_record = 0;
};

}  // namespace

void CBasicFileImport::ThrowLineWithoutFacility(const BasicFile& file, std::uint32_t offset) {
  throw CCsvfileFormatException(file.path, LineNumberAt(file.contents, offset), JOBERR_CSV_FIELDS);
}

// Both cursors only move forward: the lines are in index order, sorted by reference number, so
// a facility's lines follow each other, and a line that sorts before the facility at hand
// belongs to no facility at all.
void CBasicFileImport::Join() {
  const std::size_t plants = m_plantLines.TotalSize();
  const std::size_t substances = m_matterLines.TotalSize();
  std::vector<CPlantIndexEntry> plantIndex;
  plantIndex.reserve(plants);
  std::vector<CMatterIndexEntry> matterIndex;
  matterIndex.reserve(substances);
  std::vector<CIndustryIndexEntry> industryIndex;
  industryIndex.reserve(m_industryLines.TotalSize());
  std::vector<CKeptMatterLine> keptLines;
  keptLines.reserve(substances);
  std::vector<CDataRowRecord> rows;
  rows.reserve(substances);
  std::vector<CDataListEntry> plantList;
  plantList.reserve(plants);
  // Each is written once from start to end and filled to its reserve: large pages spare most of
  // the page faults of the first writes.
  platform::AdviseLargePages(rows.data(), rows.capacity() * sizeof(CDataRowRecord));
  platform::AdviseLargePages(matterIndex.data(), substances * sizeof(CMatterIndexEntry));
  platform::AdviseLargePages(keptLines.data(), substances * sizeof(CKeptMatterLine));
  platform::AdviseLargePages(plantIndex.data(), plants * sizeof(CPlantIndexEntry));
  const int matterColumns = MatterColumnCount(m_nYear);
  LineCursor<MatterLine> substance(m_matterLines);
  LineCursor<IndexedLine> industry(m_industryLines);

  for (LineCursor<PlantLine> plant(m_plantLines); !plant.Done(); plant.Next()) {
    m_store.ThrowIfCancelled();
    SetJoinProgress(static_cast<std::size_t>(plant.Record()), plants);
    const PlantLine& facility = *plant;
    CPlantIndexEntry& entry = plantIndex.emplace_back();
    entry.m_nOffset = static_cast<int>(facility.offset);
    entry.m_nLength = static_cast<int>(facility.length);
    std::memcpy(entry.m_szPref, facility.pref, sizeof entry.m_szPref);
    std::memcpy(entry.m_szCity, facility.city, sizeof entry.m_szCity);
    entry.m_nIndustryCodeLength = facility.industryCodeLength;
    std::memcpy(entry.m_szIndustryCode, facility.industryCode, sizeof entry.m_szIndustryCode);
    entry.m_nColumns = m_nPlantColumns;
    const int declared = facility.number;

    if (!substance.Done() && std::strcmp((*substance).key, facility.key) < 0) {
      ThrowLineWithoutFacility(m_matterFile, (*substance).offset);
    }
    const std::size_t firstRow = rows.size();
    int joined = 0;
    while (joined < declared && !substance.Done()) {
      const MatterLine& line = *substance;
      if (std::strcmp(line.key, facility.key) != 0) {
        // The facility's lines ended before its declared count, at a later facility's line.
        m_store.SetCountWarning(1);
        break;
      }
      if (joined == 0) {
        entry.m_nFirstMatter = substance.Record();
      }
      CDataRowRecord& row = rows.emplace_back();
      std::memcpy(row.m_szKey, facility.key, sizeof row.m_szKey);
      row.m_nAttachNo = static_cast<std::uint16_t>(line.number);
      row.m_nPlantRecord = plant.Record();
      row.m_nMatterRecord = substance.Record();
      row.m_nFirstMatter = entry.m_nFirstMatter;
      matterIndex.push_back(CMatterIndexEntry{static_cast<int>(line.offset),
                                              static_cast<int>(line.length), 0, matterColumns});
      keptLines.push_back(line.kept);
      substance.Next();
      ++joined;
    }
    entry.m_nMatterCount = static_cast<std::uint16_t>(joined);

    if (!industry.Done() && std::strcmp((*industry).key, facility.key) < 0) {
      ThrowLineWithoutFacility(m_industryFile, (*industry).offset);
    }
    const int firstIndustry = industry.Record();
    while (!industry.Done() && std::strcmp((*industry).key, facility.key) == 0) {
      industryIndex.push_back(CIndustryIndexEntry{static_cast<int>((*industry).offset),
                                                  static_cast<int>((*industry).length), 0});
      industry.Next();
    }
    const int industries = industry.Record() - firstIndustry;

    for (std::size_t row = firstRow; row < rows.size(); ++row) {
      rows[row].m_nMatterCount = static_cast<std::uint16_t>(joined);
      rows[row].m_nIndustryCount = static_cast<std::uint16_t>(industries);
      rows[row].m_nFirstIndustry = industries > 0 ? firstIndustry : -1;
    }
    // A facility without rows has no line in the facility list.
    if (joined > 0) {
      plantList.push_back(CDataListEntry{static_cast<int>(firstRow), 0, 0});
    }
  }
  // Lines left after the last facility (surplus lines of it included) belong to none either.
  if (!substance.Done()) {
    ThrowLineWithoutFacility(m_matterFile, (*substance).offset);
  }
  if (!industry.Done()) {
    ThrowLineWithoutFacility(m_industryFile, (*industry).offset);
  }
  SetJoinProgress(plants, plants);

  std::vector<CDataListEntry> rowList(rows.size());
  for (std::size_t row = 0; row < rowList.size(); ++row) {
    rowList[row].m_nRow = static_cast<int>(row);
  }
  m_store.ReplacePlantIndex(std::move(plantIndex));
  m_store.ReplaceMatterIndex(std::move(matterIndex), std::move(keptLines));
  m_store.ReplaceIndustryIndex(std::move(industryIndex));
  m_store.ReplaceRows(std::move(rows));
  m_store.ReplaceRowList(std::move(rowList));
  m_store.ReplacePlantList(std::move(plantList));
}
