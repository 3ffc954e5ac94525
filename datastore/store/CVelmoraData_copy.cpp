// The clipboard copy jobs: the highlighted entries of a list as TAB-separated cp932 text, one
// line per entry, for pasting into a spreadsheet. The interface thread takes the text when the
// job is done and puts it on the clipboard.
#include <algorithm>
#include <string_view>

#include "datastore/import/CCsvLineFields.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/helpers/year_helpers.h"
#include "platform/numbers.h"

namespace {

constexpr char kTab = '\t';
constexpr char kLineEnd[] = "\r\n";
constexpr int kLinesBeforeReserve = 1000;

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
  for (const int column : {kMatterNumberColumn, kMatterNameColumn, kMatterAirColumn,
                           kMatterWaterColumn, kMatterSoilColumn, kMatterLandfillColumn,
                           kMatterSewerColumn}) {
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
  const int count = plantList ? GetPlantListCount() : GetRowListCount();
  std::string text;
  std::string line;
  CCsvLineFields fields;
  // The substance lines of one facility follow each other: its part is built once for them.
  std::string plantPart;
  int plantPartRecord = -1;
  int copied = 0;
  for (int index = 0; index < count; ++index) {
    const int highlighted =
        plantList ? GetPlantListValue(LIST_SELECTED, index) : GetRowListValue(LIST_SELECTED, index);
    if (highlighted == 0) {
      continue;
    }
    SetProgressRatio(++copied, selected);
    ThrowIfCancelled();
    // A facility-list entry names its facility's first row.
    const int row =
        plantList ? GetPlantListValue(LIST_ROW, index) : GetRowListValue(LIST_ROW, index);
    const int plantRecord = GetRowValue(ROW_PLANT_REC, row);
    if (plantRecord != plantPartRecord) {
      ReadPlantLine(plantRecord, line);
      fields.Split(line);
      plantPart.clear();
      AppendPlantPart(plantPart, fields);
      plantPartRecord = plantRecord;
    }
    text += plantPart;
    if (!plantList) {
      const int matterRecord = GetRowValue(ROW_MATTER_REC, row);
      ReadMatterLine(matterRecord, line);
      fields.Split(line);
      AppendMatterPart(text, fields, GetMatterIndexValue(MATTERIDX_COLUMNS, matterRecord));
    }
    text += kLineEnd;
    if (copied == kLinesBeforeReserve) {
      // Reserving what the lines so far promise for the rest spares the copies of a growing
      // text, which for a whole data set would need its size several times over.
      text.reserve(text.size() / copied * selected / 8 * 9);
    }
  }
  std::lock_guard lock(m_lock);
  // Lines of a file that changed meanwhile do not reach the clipboard.
  ThrowIfFilesChanged();
  m_copyText = std::move(text);
}
