// The clipboard copy jobs: the highlighted entries of a list as TAB-separated cp932 text, one
// line per entry, for pasting into a spreadsheet. The interface thread takes the text when the
// job is done and puts it on the clipboard.
#include <algorithm>
#include <string_view>

#include "datastore/CCsvLineFields.h"
#include "datastore/CVelmoraData.h"
#include "datastore/year_helpers.h"
#include "platform/numbers.h"

namespace {

constexpr char kTab = '\t';
constexpr char kLineEnd[] = "\r\n";
constexpr int kNarrowMatterColumns = 15;
constexpr int kLinesBeforeReserve = 1000;

// Main-sheet columns of the 22-column layout; for data after 2022 every column after 10 lies
// one place further (法人番号 is column 11).
constexpr int kPlantKey = 0;
constexpr int kPlantYear = 1;
constexpr int kPlantNotice = 2;
constexpr int kPlantSubmit = 3;
constexpr int kPlantCompany = 10;
constexpr int kPlantCorporateNumber = 11;
constexpr int kPlantName = 12;
constexpr int kPlantZip = 14;
constexpr int kPlantPref = 15;
constexpr int kPlantCity = 16;
constexpr int kPlantTown = 17;
constexpr int kPlantEmployees = 18;
constexpr int kPlantIndustryName = 19;
constexpr int kPlantIndustryCode = 20;
constexpr int kPlantSubstances = 21;

// Attachment columns; the wide ones exist only in the 41-column layout.
constexpr int kMatterName = 2;
constexpr int kMatterNumber = 3;
constexpr int kMatterAir = 5;
constexpr int kMatterWater = 6;
constexpr int kMatterSoil = 8;
constexpr int kMatterLandfill = 9;
constexpr int kMatterSewer = 13;
constexpr int kMatterSewagePlant = 14;
constexpr int kMatterOffsiteNarrow = 14;
constexpr int kMatterOffsiteWide = 15;
constexpr int kMatterWideFirst = 16;  // 廃棄物の処理方法 01 to 07, then 廃棄物の種類 01 to 18
constexpr int kMatterWideLast = 40;

// A field as it goes into the text: a TAB inside it would split the spreadsheet cell, so it
// becomes a blank.
void AppendField(std::string& text, std::string_view field) {
  const std::size_t start = text.size();
  text += field;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), kTab, ' ');
}

// The facility part of a line: twelve fields (thirteen with 法人番号), each followed by TAB.
void AppendPlantPart(std::string& text, const CCsvLineFields& plant) {
  const int shift = IsYearFrom2023(platform::AtoI(plant.Field(kPlantYear))) ? 1 : 0;
  const auto field = [&](int column) {
    AppendField(text, plant.Field(column));
    text += kTab;
  };
  field(kPlantKey);
  field(kPlantNotice);
  field(kPlantSubmit);
  field(kPlantCompany);
  if (shift != 0) {
    field(kPlantCorporateNumber);
  }
  field(kPlantName + shift);
  field(kPlantZip + shift);
  AppendField(text, plant.Field(kPlantPref + shift));
  AppendField(text, plant.Field(kPlantCity + shift));
  field(kPlantTown + shift);
  field(kPlantSubstances + shift);
  field(kPlantEmployees + shift);
  field(kPlantIndustryCode + shift);
  field(kPlantIndustryName + shift);
}

// The substance fields of a row's attachment line; the last field has no TAB after it.
void AppendMatterPart(std::string& text, const CCsvLineFields& matter, bool wide) {
  for (const int column : {kMatterNumber, kMatterName, kMatterAir, kMatterWater, kMatterSoil,
                           kMatterLandfill, kMatterSewer}) {
    AppendField(text, matter.Field(column));
    text += kTab;
  }
  if (!wide) {
    AppendField(text, matter.Field(kMatterOffsiteNarrow));
    return;
  }
  AppendField(text, matter.Field(kMatterSewagePlant));
  text += kTab;
  AppendField(text, matter.Field(kMatterOffsiteWide));
  for (int column = kMatterWideFirst; column <= kMatterWideLast; ++column) {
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
      AppendMatterPart(
          text, fields,
          GetMatterIndexValue(MATTERIDX_COLUMNS, matterRecord) != kNarrowMatterColumns);
    }
    text += kLineEnd;
    if (copied == kLinesBeforeReserve) {
      // Reserving what the lines so far promise for the rest spares the copies of a growing
      // text, which for a whole data set would need its size several times over.
      text.reserve(text.size() / copied * selected / 8 * 9);
    }
  }
  std::lock_guard lock(m_lock);
  m_copyText = std::move(text);
}
