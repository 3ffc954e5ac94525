// The load job's second phase: every facility joined with its substance lines and industry
// lines into rows, the indexes and the two display lists, from the keys the pass kept, and the
// hand-over of everything to the store. Runs of facilities are joined side by side on the
// job's threads.
#include <cstring>

#include "datastore/import/CBasicFileImport.h"
#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/page_allocator.h"
#include "platform/range_window.h"
#include "platform/work_chunks.h"

namespace {

// A range of the join holds at least this many facilities; there are many ranges per thread,
// as the lines behind the first range not yet joined are let go of, so that few are resident
// beside the new arrays.
constexpr std::size_t kLeastRangeFacilities = 512;
constexpr std::size_t kRangesPerThread = 32;
constexpr std::size_t kRangesAheadPerThread = 2;
// The progress is set and the cancel request tested after this many facilities of a range.
constexpr std::size_t kCheckFacilities = 256;

// Walks the kept lines of a file in index order from a record on, giving each line's record
// number.
template <class Line>
class LineCursor {
 public:
  LineCursor(const LineChunks<Line>& chunks, std::size_t record)
      : m_chunks(chunks), m_record(static_cast<int>(record)) {
    while (m_chunk < m_chunks.ChunkCount() && record >= m_chunks.Size(m_chunk)) {
      record -= m_chunks.Size(m_chunk);
      ++m_chunk;
    }
    m_index = record;
  }

  bool Done() const { return m_chunk == m_chunks.ChunkCount(); }
  const Line& operator*() const { return m_chunks.Lines(m_chunk)[m_index]; }
  int Record() const { return m_record; }
  void Next() {
    ++m_index;
    ++m_record;
    while (m_chunk < m_chunks.ChunkCount() && m_index == m_chunks.Size(m_chunk)) {
      ++m_chunk;
      m_index = 0;
    }
  }

 private:
  const LineChunks<Line>& m_chunks;
  std::size_t m_chunk = 0;
  std::size_t m_index = 0;
  int m_record = 0;
};

}  // namespace

struct CBasicFileImport::JoinedArrays {
  platform::LargeArray<CPlantIndexEntry> plantIndex;
  platform::LargeArray<CMatterIndexEntry> matterIndex;
  platform::LargeArray<CKeptMatterLine> keptLines;
  platform::LargeArray<CIndustryIndexEntry> industryIndex;
  platform::LargeArray<CDataRowRecord> rows;
};

void CBasicFileImport::ThrowLineWithoutFacility(const BasicFile& file, std::uint32_t offset) {
  throw CCsvfileFormatException(file.path, LineNumberAt(file.contents, offset), JOBERR_CSV_FIELDS);
}

// The lines are in index order, sorted by reference number, so a facility's lines follow each
// other, and a line that sorts before the facility at hand belongs to no facility at all. When
// every line has its facility, substance line r makes row r and industry line r entry r.
void CBasicFileImport::Join() {
  JoinedArrays arrays;
  // Sized unwritten: each range first touches the pages it writes.
  arrays.plantIndex.resize(m_plantLines.TotalSize());
  arrays.matterIndex.resize(m_matterLines.TotalSize());
  arrays.keptLines.resize(m_matterLines.TotalSize());
  arrays.industryIndex.resize(m_industryLines.TotalSize());
  arrays.rows.resize(m_matterLines.TotalSize());

  std::vector<JoinRange> ranges = JoinRanges();
  // The kept lines are let go of behind the ranges that have ended, as the pass does with the
  // files' pages: no line is read twice. A range waits to begin while it is far ahead of the
  // first one still running, so that however the threads are held up, the lines kept beside
  // the new arrays stay few.
  platform::RangeWindow window(ranges.size(),
                               static_cast<std::size_t>(m_crew.Workers()) * kRangesAheadPerThread);
  const auto endRange = [&](std::size_t index) {
    window.End(index, [&](std::size_t firstRunning) {
      if (firstRunning < ranges.size()) {
        const JoinRange& running = ranges[firstRunning];
        m_plantLines.ReleaseBefore(running.firstPlant);
        m_matterLines.ReleaseBefore(running.firstMatter);
        m_industryLines.ReleaseBefore(running.firstIndustry);
      }
    });
  };
  m_crew.RunChunks(static_cast<int>(ranges.size()), [&](int chunk, int) {
    const auto index = static_cast<std::size_t>(chunk);
    window.WaitToBegin(index);
    const std::size_t endPlant =
        index + 1 < ranges.size() ? ranges[index + 1].firstPlant : arrays.plantIndex.size();
    MapInRange(ranges, index, arrays);
    try {
      JoinRangeLines(ranges[index], endPlant, arrays);
    } catch (...) {
      endRange(index);  // the ranges waiting for it go on to their end
      throw;
    }
    endRange(index);
  });
  CheckJoinedRanges(ranges);
  SetProgressOnce(JOB_PROGRESS_MAX);
  m_plantLines.Free();
  m_matterLines.Free();
  m_industryLines.Free();

  // The lists are filled range by range too, at the offsets the ranges' counts give.
  std::vector<std::size_t> plantEntries(ranges.size(), 0);
  for (std::size_t index = 1; index < ranges.size(); ++index) {
    plantEntries[index] = plantEntries[index - 1] + ranges[index - 1].listed;
  }
  std::vector<CDataListEntry> rowList;
  platform::ResizeOnLargePages(rowList, arrays.rows.size());
  std::vector<CDataListEntry> plantList;
  platform::ResizeOnLargePages(plantList, plantEntries.back() + ranges.back().listed);
  m_crew.RunChunks(static_cast<int>(ranges.size()), [&](int chunk, int) {
    const auto index = static_cast<std::size_t>(chunk);
    const std::size_t endPlant =
        index + 1 < ranges.size() ? ranges[index + 1].firstPlant : arrays.plantIndex.size();
    ListRange(ranges[index], endPlant, arrays, plantEntries[index], rowList, plantList);
  });
  m_store.ReplacePlantIndex(std::move(arrays.plantIndex));
  m_store.ReplaceMatterIndex(std::move(arrays.matterIndex), std::move(arrays.keptLines));
  m_store.ReplaceIndustryIndex(std::move(arrays.industryIndex));
  m_store.ReplaceRows(std::move(arrays.rows));
  m_store.ReplaceRowList(std::move(rowList));
  m_store.ReplacePlantList(std::move(plantList));
}

std::vector<CBasicFileImport::JoinRange> CBasicFileImport::JoinRanges() const {
  const std::size_t plants = m_plantLines.TotalSize();
  const std::size_t perRange =
      std::max(kLeastRangeFacilities,
               plants / (static_cast<std::size_t>(m_crew.Workers()) * kRangesPerThread) + 1);
  std::vector<JoinRange> ranges(1);
  for (std::size_t nominal = perRange; nominal < plants; nominal += perRange) {
    // A range begins where the reference number changes.
    std::size_t first = std::max(nominal, ranges.back().firstPlant + 1);
    const PlantLine* line = m_plantLines.At(first);
    for (; first < plants && std::strcmp(line->key, m_plantLines.At(first - 1)->key) == 0;
         ++first) {
      line = m_plantLines.At(first + 1);
    }
    if (first >= plants) {
      break;
    }
    JoinRange& next = ranges.emplace_back();
    next.firstPlant = first;
    next.firstMatter = m_matterLines.FirstFrom(line->key);
    next.firstIndustry = m_industryLines.FirstFrom(line->key);
  }
  return ranges;
}

void CBasicFileImport::MapInRange(const std::vector<JoinRange>& ranges, std::size_t index,
                                  JoinedArrays& arrays) {
  const JoinRange& range = ranges[index];
  const JoinRange* next = index + 1 < ranges.size() ? &ranges[index + 1] : nullptr;
  const auto mapIn = [](auto& array, std::size_t begin, std::size_t end) {
    if (begin < end && end <= array.size()) {
      platform::PrefaultPages(array.data() + begin, (end - begin) * sizeof(array[0]));
    }
  };
  mapIn(arrays.plantIndex, range.firstPlant,
        next != nullptr ? next->firstPlant : arrays.plantIndex.size());
  const std::size_t endMatter = next != nullptr ? next->firstMatter : arrays.rows.size();
  mapIn(arrays.rows, range.firstMatter, endMatter);
  mapIn(arrays.matterIndex, range.firstMatter, endMatter);
  mapIn(arrays.keptLines, range.firstMatter, endMatter);
  mapIn(arrays.industryIndex, range.firstIndustry,
        next != nullptr ? next->firstIndustry : arrays.industryIndex.size());
}

void CBasicFileImport::JoinRangeLines(JoinRange& range, std::size_t endPlant,
                                      JoinedArrays& arrays) {
  const std::size_t plants = arrays.plantIndex.size();
  const int matterColumns = MatterColumnCount(m_nYear);
  LineCursor<PlantLine> plant(m_plantLines, range.firstPlant);
  LineCursor<MatterLine> substance(m_matterLines, range.firstMatter);
  LineCursor<IndexedLine> industry(m_industryLines, range.firstIndustry);
  const auto fail = [&range](const BasicFile& file, std::uint32_t offset) {
    range.errorFile = &file;
    range.errorOffset = offset;
  };

  std::size_t unreported = 0;
  for (std::size_t record = range.firstPlant; record < endPlant; ++record, plant.Next()) {
    if (unreported % kCheckFacilities == 0) {
      AddJoinedFacilities(unreported, plants);
      unreported = 0;
    }
    ++unreported;
    const PlantLine& facility = *plant;
    CPlantIndexEntry entry;
    entry.m_nOffset = static_cast<int>(facility.offset);
    entry.m_nLength = static_cast<int>(facility.length);
    std::memcpy(entry.m_szPref, facility.pref, sizeof entry.m_szPref);
    std::memcpy(entry.m_szCity, facility.city, sizeof entry.m_szCity);
    entry.m_nIndustryCodeLength = facility.industryCodeLength;
    std::memcpy(entry.m_szIndustryCode, facility.industryCode, sizeof entry.m_szIndustryCode);
    entry.m_nColumns = m_nPlantColumns;
    const int declared = facility.number;

    if (!substance.Done() && std::strcmp((*substance).key, facility.key) < 0) {
      return fail(m_matterFile, (*substance).offset);
    }
    const auto firstRow = static_cast<std::size_t>(substance.Record());
    int joined = 0;
    while (joined < declared && !substance.Done()) {
      const MatterLine& line = *substance;
      if (std::strcmp(line.key, facility.key) != 0) {
        // The facility's lines ended before its declared count, at a later facility's line.
        (record == range.firstPlant ? range.shortAtFirst : range.shortLater) = true;
        break;
      }
      const auto row = static_cast<std::size_t>(substance.Record());
      if (joined == 0) {
        entry.m_nFirstMatter = substance.Record();
      }
      CDataRowRecord joinedRow;
      std::memcpy(joinedRow.m_szKey, facility.key, sizeof joinedRow.m_szKey);
      joinedRow.m_nAttachNo = static_cast<std::uint16_t>(line.number);
      joinedRow.m_nPlantRecord = static_cast<int>(record);
      joinedRow.m_nMatterRecord = substance.Record();
      joinedRow.m_nFirstMatter = entry.m_nFirstMatter;
      arrays.rows[row] = joinedRow;
      arrays.matterIndex[row] = CMatterIndexEntry{static_cast<int>(line.offset),
                                                  static_cast<int>(line.length), 0, matterColumns};
      arrays.keptLines[row] = line.kept;
      substance.Next();
      ++joined;
    }
    entry.m_nMatterCount = static_cast<std::uint16_t>(joined);

    if (!industry.Done() && std::strcmp((*industry).key, facility.key) < 0) {
      return fail(m_industryFile, (*industry).offset);
    }
    const int firstIndustry = industry.Record();
    while (!industry.Done() && std::strcmp((*industry).key, facility.key) == 0) {
      arrays.industryIndex[static_cast<std::size_t>(industry.Record())] = CIndustryIndexEntry{
          static_cast<int>((*industry).offset), static_cast<int>((*industry).length), 0};
      industry.Next();
    }
    const int industries = industry.Record() - firstIndustry;

    for (std::size_t row = firstRow; row < firstRow + static_cast<std::size_t>(joined); ++row) {
      arrays.rows[row].m_nMatterCount = static_cast<std::uint16_t>(joined);
      arrays.rows[row].m_nIndustryCount = static_cast<std::uint16_t>(industries);
      arrays.rows[row].m_nFirstIndustry = industries > 0 ? firstIndustry : -1;
    }
    arrays.plantIndex[record] = entry;
    // A facility without rows has no line in the facility list.
    if (joined > 0) {
      ++range.listed;
    }
  }
  range.matterEnd = static_cast<std::size_t>(substance.Record());
  range.industryEnd = static_cast<std::size_t>(industry.Record());
  range.matterEndOffset = substance.Done() ? 0 : (*substance).offset;
  range.industryEndOffset = industry.Done() ? 0 : (*industry).offset;
  AddJoinedFacilities(unreported, plants);
}

void CBasicFileImport::ListRange(const JoinRange& range, std::size_t endPlant,
                                 const JoinedArrays& arrays, std::size_t plantEntry,
                                 std::vector<CDataListEntry>& rowList,
                                 std::vector<CDataListEntry>& plantList) {
  for (std::size_t row = range.firstMatter; row < range.matterEnd; ++row) {
    rowList[row].m_nRow = static_cast<int>(row);
  }
  // A facility with rows is the facility of its first row.
  for (std::size_t record = range.firstPlant; record < endPlant; ++record) {
    const auto firstRow = static_cast<std::size_t>(arrays.plantIndex[record].m_nFirstMatter);
    if (firstRow < arrays.rows.size() &&
        arrays.rows[firstRow].m_nPlantRecord == static_cast<int>(record)) {
      plantList[plantEntry++].m_nRow = static_cast<int>(firstRow);
    }
  }
}

// One walk would meet, at the first facility of each range, first the check of the substance
// line at hand, then that facility's own lines, then the check of the industry line at hand;
// a range's walk began at the lines of its first facility, so the lines the range before left
// unjoined are those checked.
void CBasicFileImport::CheckJoinedRanges(const std::vector<JoinRange>& ranges) {
  bool shortCount = false;
  const auto throwLine = [&](const BasicFile& file, std::uint32_t offset) {
    if (shortCount) {
      m_store.SetCountWarning(1);
    }
    ThrowLineWithoutFacility(file, offset);
  };
  for (std::size_t index = 0; index < ranges.size(); ++index) {
    const JoinRange& range = ranges[index];
    const JoinRange* before = index > 0 ? &ranges[index - 1] : nullptr;
    if (before != nullptr && before->matterEnd != range.firstMatter) {
      throwLine(m_matterFile, before->matterEndOffset);
    }
    shortCount = shortCount || range.shortAtFirst;
    if (before != nullptr && before->industryEnd != range.firstIndustry) {
      throwLine(m_industryFile, before->industryEndOffset);
    }
    shortCount = shortCount || range.shortLater;
    if (range.errorFile != nullptr) {
      throwLine(*range.errorFile, range.errorOffset);
    }
  }
  // Lines left after the last facility (surplus lines of it included) belong to none either.
  const JoinRange& last = ranges.back();
  if (last.matterEnd != m_matterLines.TotalSize()) {
    throwLine(m_matterFile, last.matterEndOffset);
  }
  if (last.industryEnd != m_industryLines.TotalSize()) {
    throwLine(m_industryFile, last.industryEndOffset);
  }
  if (shortCount) {
    m_store.SetCountWarning(1);
  }
}
