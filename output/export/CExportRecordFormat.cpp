#include "output/export/CExportRecordFormat.h"

#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/export_headers.h"
#include "output/export/quoted_csv_line.h"
#include "platform/mapped_page_budget.h"

namespace {

using Format = CExportRecordFormat;
using CColumn = Format::CColumn;

// The main sheet's columns from here on move up by one in data years from 2023.
constexpr int kFirstShiftedPlantField = 11;
// Attachment fields of the 41-column layout that the 15-column layout lacks or moves.
constexpr int kSewagePlantField = 14;
constexpr int kOffSiteTransferField = 15;
constexpr int kOffSiteTransferField15 = 14;
constexpr int kFirstWasteField = 16;
constexpr int kLastMatterField = 40;
constexpr int kPlantFields = 22;

const char* const kIndustryTitles[] = {
    "業種名（従たるもの１）", "業種コード（従たるもの１）", "業種名（従たるもの２）",
    "業種コード（従たるもの２）", "業種名（従たるもの３）", "業種コード（従たるもの３）",
    "業種名（従たるもの４）", "業種コード（従たるもの４）", "業種名（従たるもの５）",
    "業種コード（従たるもの５）",
};

CColumn Plant(int field) {
  return {kPlantHeaderTitles[field], Format::PLANT_FIELD, field, 0, {}};
}

CColumn Column(const char* title, Format::ESource source) {
  return {title, source, 0, 0, {}};
}

// An attachment column of the merged record: the 15-column layout gives "-" for the sewage
// plant, its field 14 for the off-site transfer and "0" for every waste column.
CColumn MergedMatter(int field, bool newFormat) {
  const std::string title = NewFormatTitle(kMatterHeaderTitles[field], newFormat);
  const auto source = Format::MATTER_FIELD;
  if (field == kSewagePlantField) {
    return {title, source, field, -1, "-"};
  }
  if (field == kOffSiteTransferField) {
    return {title, source, field, kOffSiteTransferField15, {}};
  }
  if (field >= kFirstWasteField) {
    return {title, source, field, -1, "0"};
  }
  return {title, source, field, field, {}};
}

// An attachment column of the statistics record: what the 15-column layout lacks is "-".
CColumn StatisticsMatter(int field, Format::ESource source, bool newFormat) {
  std::string title = NewFormatTitle(kMatterHeaderTitles[field], newFormat);
  if (source == Format::MATTER_FLAG) {
    // The flag columns drop the note on the codes: they hold "有" or "無".
    static const std::string kCodeNote = "（1:該当する／2:該当しない）";
    title.erase(title.size() - kCodeNote.size());
  }
  if (field == kSewagePlantField || field >= kFirstWasteField) {
    return {title, source, field, -1, "-"};
  }
  if (field == kOffSiteTransferField) {
    return {title, source, field, kOffSiteTransferField15, {}};
  }
  return {title, source, field, field, {}};
}

// Every main-sheet field, each address followed by its area codes after its postal code,
// then the attachment fields from the attachment number on.
std::vector<CColumn> MergedColumns(bool newFormat) {
  std::vector<CColumn> columns;
  for (int field = 0; field <= 6; ++field) {
    columns.push_back(Plant(field));
  }
  columns.push_back(Column("届出者：都道府県コード（２桁：ＪＩＳ）", Format::NOTIFIER_PREF_CODE));
  columns.push_back(Column("届出者：市区町村コード（３桁：ＪＩＳ）", Format::NOTIFIER_CITY_CODE));
  for (int field = 7; field <= 10; ++field) {
    columns.push_back(Plant(field));
  }
  if (newFormat) {
    columns.push_back(Column(kCorporateNumberTitle, Format::CORPORATE_NUMBER));
  }
  for (int field = 11; field <= 14; ++field) {
    columns.push_back(Plant(field));
  }
  columns.push_back(
      Column("事業所：所在地：都道府県コード（２桁：ＪＩＳ）", Format::FACILITY_PREF_CODE));
  columns.push_back(
      Column("事業所：所在地：市区町村コード（３桁：ＪＩＳ）", Format::FACILITY_CITY_CODE));
  for (int field = 15; field < kPlantFields; ++field) {
    columns.push_back(Plant(field));
  }
  for (int field = 1; field <= kLastMatterField; ++field) {
    columns.push_back(MergedMatter(field, newFormat));
  }
  return columns;
}

std::vector<CColumn> StatisticsColumns(bool newFormat) {
  std::vector<CColumn> columns;
  columns.push_back(Plant(2));
  columns.push_back(Plant(10));
  if (newFormat) {
    columns.push_back(Column(kCorporateNumberTitle, Format::CORPORATE_NUMBER));
  }
  columns.push_back(Plant(12));
  columns.push_back(Plant(14));
  columns.push_back(
      Column("事業所：所在地：都道府県コード（２桁：ＪＩＳ）", Format::FACILITY_PREF_CODE));
  columns.push_back(
      Column("事業所：所在地：市区町村コード（３桁：ＪＩＳ）", Format::FACILITY_CITY_CODE));
  for (int field = 15; field <= 20; ++field) {
    columns.push_back(Plant(field));
  }
  columns.push_back(StatisticsMatter(2, Format::MATTER_FIELD, newFormat));
  columns.push_back(StatisticsMatter(3, Format::MATTER_FIELD, newFormat));
  columns.push_back(Column("単位", Format::UNIT_TEXT));
  for (int field = 5; field <= 9; ++field) {
    columns.push_back(StatisticsMatter(field, Format::MATTER_FIELD, newFormat));
  }
  for (int field = 10; field <= 12; ++field) {
    columns.push_back(StatisticsMatter(field, Format::MATTER_FLAG, newFormat));
  }
  for (int field = 13; field <= kOffSiteTransferField; ++field) {
    columns.push_back(StatisticsMatter(field, Format::MATTER_FIELD, newFormat));
  }
  for (int field = kFirstWasteField; field <= kLastMatterField; ++field) {
    columns.push_back(StatisticsMatter(field, Format::MATTER_FLAG, newFormat));
  }
  return columns;
}

}  // namespace

CExportRecordFormat::CExportRecordFormat(CVelmoraData& store, int kind,
                                         platform::MappedPageBudget& pages)
    : m_store(store),
      m_pages(pages),
      m_bMerged(kind == OUTPUT_MERGED),
      m_bNewFormat(store.IsNewFormatData() != 0),
      m_columns(m_bMerged ? MergedColumns(m_bNewFormat) : StatisticsColumns(m_bNewFormat)) {}

std::vector<std::string> CExportRecordFormat::GetHeader() const {
  std::vector<std::string> titles;
  for (const CColumn& column : m_columns) {
    titles.push_back(column.m_strTitle);
  }
  if (m_bMerged) {
    titles.insert(titles.end(), std::begin(kIndustryTitles), std::end(kIndustryTitles));
  }
  return titles;
}

void CExportRecordFormat::FormatRecord(int row, std::vector<std::string>& fields) {
  // A row outside the store reads as zeros, as the store's getters give it.
  static const CDataRowRecord kNoRow;
  const CDataRowRecord* record = m_store.RowInJob(row);
  if (record == nullptr) {
    record = &kNoRow;
  }
  LoadPlant(record->m_nPlantRecord);
  LoadMatter(record->m_nMatterRecord);
  fields.resize(m_columns.size());
  for (std::size_t index = 0; index < m_columns.size(); ++index) {
    const CColumn& column = m_columns[index];
    std::string& field = fields[index];
    const int matterField = m_bMatter15 ? column.m_nField15 : column.m_nField;
    switch (column.m_nSource) {
      case PLANT_FIELD:
        field = PlantField(column.m_nField);
        break;
      case CORPORATE_NUMBER:
        field = m_plantFields.Field(kFirstShiftedPlantField);
        break;
      case NOTIFIER_PREF_CODE:
        field = m_notifierCodes.first;
        break;
      case NOTIFIER_CITY_CODE:
        field = m_notifierCodes.second;
        break;
      case FACILITY_PREF_CODE:
        field = m_facilityCodes.first;
        break;
      case FACILITY_CITY_CODE:
        field = m_facilityCodes.second;
        break;
      case MATTER_FIELD:
        if (matterField < 0) {
          field = column.m_strFixed15;
        } else {
          field = m_matterFields.Field(matterField);
        }
        break;
      case MATTER_FLAG:
        if (matterField < 0) {
          field = column.m_strFixed15;
        } else {
          field = m_matterFields.Field(matterField) == "1" ? "有" : "無";
        }
        break;
      case UNIT_TEXT:
        field = m_strUnitText;
        break;
    }
  }
  if (m_bMerged) {
    AddIndustries(*record, fields);
  }
}

void CExportRecordFormat::AppendTextLine(int row, std::string& text) {
  FormatRecord(row, m_fields);
  AppendQuotedCsvLine(m_fields, text);
  text += "\r\n";
}

void CExportRecordFormat::LoadPlant(int plantRecord) {
  if (plantRecord == m_nPlantRecord) {
    return;
  }
  m_nPlantRecord = plantRecord;
  const std::string_view line = m_store.PlantLineInJob(plantRecord);
  m_pages.Count(line.size());
  m_plantFields.Split(line);
  m_notifierCodes = AreaCodes(PlantField(7), PlantField(8));
  m_facilityCodes = AreaCodes(PlantField(15), PlantField(16));
}

void CExportRecordFormat::LoadMatter(int matterRecord) {
  const std::string_view line = m_store.MatterLineInJob(matterRecord);
  m_pages.Count(line.size());
  m_matterFields.Split(line);
  const CMatterIndexEntry* entry = m_store.MatterEntryInJob(matterRecord);
  m_bMatter15 = entry != nullptr && entry->m_nColumns == 15;
}

std::string_view CExportRecordFormat::PlantField(int field) const {
  const bool shifted = m_bNewFormat && field >= kFirstShiftedPlantField;
  return m_plantFields.Field(shifted ? field + 1 : field);
}

// One pair of name and code per industry line of the facility, however many it has.
void CExportRecordFormat::AddIndustries(const CDataRowRecord& row,
                                        std::vector<std::string>& fields) {
  for (int industry = 0; industry < row.m_nIndustryCount; ++industry) {
    const std::string_view line = m_store.IndustryLineInJob(row.m_nFirstIndustry + industry);
    m_pages.Count(line.size());
    m_industryFields.Split(line);
    fields.emplace_back(m_industryFields.Field(1));
    fields.emplace_back(m_industryFields.Field(2));
  }
}

const std::pair<std::string, std::string>& CExportRecordFormat::AreaCodes(
    std::string_view prefName, std::string_view cityName) {
  auto [place, added] = m_areaCodes.try_emplace({std::string(prefName), std::string(cityName)});
  if (added) {
    m_store.GetSearchItem().GetAreaCodeFixed(prefName, cityName, place->second.first,
                                             place->second.second);
  }
  return place->second;
}
