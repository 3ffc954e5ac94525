// The clipboard copy jobs: the highlighted entries of a list as TAB-separated cp932 text, one
// line per entry, for pasting into a spreadsheet. The interface thread takes the text when the
// job is done and puts it on the clipboard.
#include <algorithm>
#include <string_view>

#include "datastore/helpers/year_helpers.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/numbers.h"
#include "platform/text_in_ranges.h"
#include "platform/work_chunks.h"

namespace {

constexpr char kTab = '\t';
constexpr char kLineEnd[] = "\r\n";
constexpr std::size_t kLinesBeforeReserve = 1000;
// The lists are copied in ranges of at least this many entries on the job's threads; the cancel
// request is looked at after this many lines of a range.
constexpr std::size_t kLeastEntriesPerRange = 1024;
constexpr std::size_t kCheckLines = 256;

// A field as it goes into the text: a TAB inside it would split the spreadsheet cell, so it
// becomes a blank.
void AppendField(std::string& text, std::string_view field) {
  const std::size_t start = text.size();
  text += field;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), kTab, ' ');
}

// The facility part of a line: twelve fields (thirteen with 法人番号), each followed by TAB.
void AppendPlantPart(std::string& text, const CCsvLineFields& plant) {
  const bool newFormat = IsYearFrom2023(platform::AtoI(plant.Field(kPlantYearColumn)));
  // `column` of the 22-column layout, read in the line's own layout.
  const auto append = [&](int column) {
    AppendField(text, plant.Field(PlantColumnInLayout(column, newFormat)));
  };
  const auto field = [&](int column) {
    append(column);
    text += kTab;
  };
  field(kReferenceColumn);
  field(kPlantNoticeColumn);
  field(kPlantSubmitColumn);
  field(kPlantCompanyColumn);
  if (newFormat) {
    AppendField(text, plant.Field(kPlantCorporateNumberColumn));
    text += kTab;
  }
  field(kPlantFacilityNameColumn);
  field(kPlantPostalCodeColumn);
  append(kPlantPrefectureColumn);
  append(kPlantMunicipalityColumn);
  field(kPlantTownColumn);
  field(kPlantMatterCountColumn);
  field(kPlantEmployeesColumn);
  field(kPlantIndustryCodeColumn);
  field(kPlantIndustryNameColumn);
}

// The substance fields of a row's attachment line; the last field has no TAB after it.
void AppendMatterPart(std::string& text, const CCsvLineFields& matter, int columnCount) {
  for (const int column :
       {kMatterNumberColumn, kMatterNameColumn, kMatterAirColumn, kMatterWaterColumn,
        kMatterSoilColumn, kMatterLandfillColumn, kMatterSewerColumn}) {
    AppendField(text, matter.Field(column));
    text += kTab;
  }
  if (columnCount == kMatterColumnCount) {
    AppendField(text, matter.Field(kMatterOffsiteColumn));
    return;
  }
  AppendField(text, matter.Field(kMatterSewagePlantColumn));
  text += kTab;
  AppendField(text, matter.Field(MatterOffsiteColumn(columnCount)));
  for (int column = kMatterDisposalFirstColumn; column < kMatterColumnCountFrom2010; ++column) {
    text += kTab;
    AppendField(text, matter.Field(column));
  }
}

}  // namespace

bool CVelmoraData::StartCopyPlantList() {
  // A cancelled copy ends JOB_DONE with no text waiting: the clipboard stays as it was.
  return StartJob([this] { CopyList(true); }, JOB_DONE);
}

bool CVelmoraData::StartCopyRowList() {
  return StartJob([this] { CopyList(false); }, JOB_DONE);
}

bool CVelmoraData::TakeCopyText(std::string& text) {
  std::lock_guard lock(m_lock);
  if (!m_copyText) {
    return false;
  }
  text = std::move(*m_copyText);
  m_copyText.reset();
  return true;
}

void CVelmoraData::CopyList(bool plantList) {
  {
    std::lock_guard lock(m_lock);
    m_copyText.reset();
  }
  const int selected = plantList ? GetSelectedPlantCount() : GetSelectedRowCount();
  const auto count =
      static_cast<std::size_t>(std::max(0, plantList ? GetPlantListCount() : GetRowListCount()));
  // What each of the job's threads keeps from range to range.
  struct Scratch {
    std::vector<CDataListEntry> entries;
    CCsvLineFields fields{true};  // the lines stay in the mapping while the job runs
    // The substance lines of one facility follow each other: its part is built once for them.
    std::string plantPart;
    int plantPartRecord = -1;
  };
  platform::WorkCrew crew;
  std::vector<Scratch> scratches(static_cast<std::size_t>(crew.Workers()));
  const auto formatLines = [&](std::size_t begin, std::size_t end, int worker, std::string& text) {
    Scratch& scratch = scratches.at(static_cast<std::size_t>(worker));
    {
      const std::vector<CDataListEntry>& list = plantList ? m_plantList : m_rowList;
      std::lock_guard lock(m_lock);
      scratch.entries.assign(list.begin() + static_cast<std::ptrdiff_t>(begin),
                             list.begin() + static_cast<std::ptrdiff_t>(end));
    }
    std::size_t lines = 0;
    for (const CDataListEntry& entry : scratch.entries) {
      if (entry.m_nSelected == 0) {
        continue;
      }
      if (lines++ % kCheckLines == 0) {
        ThrowIfCancelled();
      }
      // A facility-list entry names its facility's first row; a row outside the store reads
      // as zeros, as the store's getters give it.
      static const CDataRowRecord kNoRow;
      const CDataRowRecord* row = RowInJob(entry.m_nRow);
      if (row == nullptr) {
        row = &kNoRow;
      }
      if (row->m_nPlantRecord != scratch.plantPartRecord) {
        scratch.fields.Split(PlantLineInJob(row->m_nPlantRecord));
        scratch.plantPart.clear();
        AppendPlantPart(scratch.plantPart, scratch.fields);
        scratch.plantPartRecord = row->m_nPlantRecord;
      }
      text += scratch.plantPart;
      if (!plantList) {
        scratch.fields.Split(MatterLineInJob(row->m_nMatterRecord));
        const CMatterIndexEntry* matter = MatterEntry(row->m_nMatterRecord);
        AppendMatterPart(text, scratch.fields, matter != nullptr ? matter->m_nColumns : 0);
      }
      text += kLineEnd;
    }
    return lines;
  };
  std::string text;
  std::size_t copied = 0;
  bool reserved = false;
  platform::FormatTextInRanges(crew, count, kLeastEntriesPerRange, formatLines,
                               [&](const std::string& part, std::size_t lines) {
                                 text += part;
                                 copied += lines;
                                 SetProgressRatio(static_cast<double>(copied), selected);
                                 if (!reserved && copied >= kLinesBeforeReserve) {
                                   // Reserving what the lines so far promise for the rest spares
                                   // the copies of a growing text, which for a whole data set
                                   // would need its size several times over.
                                   text.reserve(text.size() / copied *
                                                static_cast<std::size_t>(std::max(selected, 0)) /
                                                8 * 9);
                                   reserved = true;
                                 }
                               });
  // Lines of a file that changed meanwhile do not reach the clipboard. The check takes each
  // store's lock alone, so it runs before this store's lock is taken for the text.
  ThrowIfFilesChanged();
  std::lock_guard lock(m_lock);
  m_copyText = std::move(text);
}
