/*
 * Builds the column list of the merged or statistics record once, from the data year, then fills
 * it row by row. LoadRow reads the row's facility and substance lines and splits them into fields,
 * skipping the facility when it repeats. Each column then takes its value through ColumnValue.
 * Fields keep the older numbering and are mapped when read: main-sheet fields from 11 on move up
 * by one in newer data, and substance lines of 15 columns take another field or a fixed text. Area
 * codes are looked up by place name and kept for the life of the format.
 */
#include "output/export/CExportRecordFormat.h"

#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/export_headers.h"
#include "output/export/quoted_csv_line.h"

namespace {

using Format = CExportRecordFormat;
using CColumn = Format::CColumn;

// The main sheet's columns from here on move up by one in data years from 2023.
constexpr int kFirstShiftedPlantField = 11;
// Attachment fields of the 41-column layout that the 15-column layout lacks or moves.
constexpr int kSewagePlantField = 14;
// The off-site transfer is field 15 of the 41-column layout but field 14 of the 15-column one,
// where the longer layout has the sewage plant.
constexpr int kOffSiteTransferField = 15;
constexpr int kOffSiteTransferField15 = 14;
// Fields from here through kLastMatterField have no counterpart in the 15-column layout.
constexpr int kFirstWasteField = 16;
constexpr int kLastMatterField = 40;
// Main-sheet fields 0 to 21, numbered as in data up to 2022; PlantField shifts those from 11 on
// for newer data.
constexpr int kPlantFields = 22;

// Titles of the merged header's last ten columns, five pairs of name and code; the records append
// one pair per industry line of the facility.
const char* const kIndustryTitles[] = {
    "業種名（従たるもの１）", "業種コード（従たるもの１）", "業種名（従たるもの２）",
    "業種コード（従たるもの２）", "業種名（従たるもの３）", "業種コード（従たるもの３）",
    "業種名（従たるもの４）", "業種コード（従たるもの４）", "業種名（従たるもの５）",
    "業種コード（従たるもの５）",
};

// A main-sheet column titled by its old-layout field; m_nField15 stays 0 because ColumnValue uses
// it only for attachment sources.
CColumn Plant(int field) {
  return {kPlantHeaderTitles[field], Format::PLANT_FIELD, field, 0, {}};
}

// A column known by its source alone, with both field numbers left at 0.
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
    // The title must end with the note, which is cut off by its byte length.
    title.erase(title.size() - kCodeNote.size());
  }
  // Example: field 20 of a 15-column line shows "-" here, where the merged record shows "0".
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
  // The notifier's codes are placed before fields 7 and 8, the names LoadPlant derives them from.
  columns.push_back(Column("届出者：都道府県コード（２桁：ＪＩＳ）", Format::NOTIFIER_PREF_CODE));
  columns.push_back(Column("届出者：市区町村コード（３桁：ＪＩＳ）", Format::NOTIFIER_CITY_CODE));
  for (int field = 7; field <= 10; ++field) {
    columns.push_back(Plant(field));
  }
  if (newFormat) {
    // Data from 2023 only; the Plant columns 11 to 14 that follow are read one field further on by
    // PlantField.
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

// Main-sheet fields 2, 10, 12, 14 and 15 to 20 with the facility's codes, then attachment fields
// 2, 3, the unit text in field 4's place, 5 to 9, flags 10 to 12, 13 to 15 and flags from 16 on.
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

// Only OUTPUT_MERGED selects the merged columns; any other kind gives the statistics columns.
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
  // The industry titles stay out of m_columns because each record's industry columns come from a
  // count of lines that varies by facility.
  if (m_bMerged) {
    titles.insert(titles.end(), std::begin(kIndustryTitles), std::end(kIndustryTitles));
  }
  return titles;
}

const CDataRowRecord& CExportRecordFormat::LoadRow(int row) {
  // A row outside the store reads as zeros, as the store's getters give it.
  static const CDataRowRecord kNoRow;
  const CDataRowRecord* record = m_store.RowInJob(row);
  if (record == nullptr) {
    record = &kNoRow;
  }
  // The facility comes first; LoadPlant does nothing when the previous row had the same one.
  LoadPlant(record->m_nPlantRecord);
  LoadMatter(record->m_nMatterRecord);
  return *record;
}

std::string_view CExportRecordFormat::ColumnValue(const CColumn& column) const {
  // Worked out for every column but used only by the two attachment sources; -1 selects the fixed
  // text.
  const int matterField = m_bMatter15 ? column.m_nField15 : column.m_nField;
  switch (column.m_nSource) {
    case PLANT_FIELD:
      return PlantField(column.m_nField);
    case CORPORATE_NUMBER:
      // Field 11 is read as it stands: PlantField(11) would shift it to field 12 in this data.
      return m_plantFields.Field(kFirstShiftedPlantField);
    case NOTIFIER_PREF_CODE:
      return m_notifierCodes.first;
    case NOTIFIER_CITY_CODE:
      return m_notifierCodes.second;
    case FACILITY_PREF_CODE:
      return m_facilityCodes.first;
    case FACILITY_CITY_CODE:
      return m_facilityCodes.second;
    case MATTER_FIELD:
      if (matterField < 0) {
        return column.m_strFixed15;
      }
      return m_matterFields.Field(matterField);
    case MATTER_FLAG:
      if (matterField < 0) {
        return column.m_strFixed15;
      }
      // Anything but exactly "1", an empty field included, shows "無".
      return m_matterFields.Field(matterField) == "1" ? "有" : "無";
    case UNIT_TEXT:
      return m_strUnitText;
  }
  // Reached only by a value outside the enumeration, which gives an empty field.
  return {};
}

void CExportRecordFormat::FormatRecord(int row, std::vector<std::string>& fields) {
  const CDataRowRecord& record = LoadRow(row);
  // Shrinking to the column count drops the previous row's industry pairs before this row's are
  // appended.
  fields.resize(m_columns.size());
  for (std::size_t index = 0; index < m_columns.size(); ++index) {
    fields[index] = ColumnValue(m_columns[index]);
  }
  if (m_bMerged) {
    ForEachIndustry(record, [&](std::string_view name, std::string_view code) {
      fields.emplace_back(name);
      fields.emplace_back(code);
    });
  }
}

void CExportRecordFormat::AppendTextLine(int row, QuotedCsvText& text) {
  const CDataRowRecord& record = LoadRow(row);
  for (const CColumn& column : m_columns) {
    text.Field(ColumnValue(column));
  }
  if (m_bMerged) {
    ForEachIndustry(record, [&](std::string_view name, std::string_view code) {
      text.Field(name);
      text.Field(code);
    });
  }
  text.EndRecord(true);
}

void CExportRecordFormat::LoadPlant(int plantRecord) {
  // The cache key is the record number; m_nPlantRecord starts at -1, so the first row always reads
  // its facility.
  if (plantRecord == m_nPlantRecord) {
    return;
  }
  m_nPlantRecord = plantRecord;
  const std::string_view line = m_store.PlantLineInJob(plantRecord);
  // Counted only when a line is actually read, so consecutive rows of one facility count its line
  // once.
  m_pages.Count(line.size());
  m_plantFields.Split(line);
  m_notifierCodes = AreaCodes(PlantField(7), PlantField(8));
  m_facilityCodes = AreaCodes(PlantField(15), PlantField(16));
}

void CExportRecordFormat::LoadMatter(int matterRecord) {
  // Read for every row, unlike the facility line, since each row has its own substance line.
  const std::string_view line = m_store.MatterLineInJob(matterRecord);
  m_pages.Count(line.size());
  m_matterFields.Split(line);
  const CMatterIndexEntry* entry = m_store.MatterEntryInJob(matterRecord);
  // Any other column count, or no index entry, uses the 41-column numbering.
  m_bMatter15 = entry != nullptr && entry->m_nColumns == 15;
}

std::string_view CExportRecordFormat::PlantField(int field) const {
  // Example: in data from 2023, PlantField(15) reads field 16 while PlantField(10) still reads
  // field 10, so the old numbering serves both layouts.
  const bool shifted = m_bNewFormat && field >= kFirstShiftedPlantField;
  return m_plantFields.Field(shifted ? field + 1 : field);
}

// One pair of name and code per industry line of the facility, however many it has.
template <typename Add>
void CExportRecordFormat::ForEachIndustry(const CDataRowRecord& row, const Add& add) {
  // The lines are consecutive from m_nFirstIndustry; a count of 0 adds nothing. Name and code are
  // fields 1 and 2, views the next Split replaces, so add must copy them before it returns.
  for (int industry = 0; industry < row.m_nIndustryCount; ++industry) {
    const std::string_view line = m_store.IndustryLineInJob(row.m_nFirstIndustry + industry);
    m_pages.Count(line.size());
    m_industryFields.Split(line);
    add(m_industryFields.Field(1), m_industryFields.Field(2));
  }
}

const std::pair<std::string, std::string>& CExportRecordFormat::AreaCodes(
    std::string_view prefName, std::string_view cityName) {
  // The NUL keeps two places from sharing a key: "AB" with "C" and "A" with "BC" differ.
  m_placeKey.assign(prefName);
  m_placeKey += '\0';
  m_placeKey += cityName;
  const auto known = m_areaCodes.find(m_placeKey);
  if (known != m_areaCodes.end()) {
    return known->second;
  }
  // The entry is made before the search and kept whatever it finds, so each place is searched
  // once.
  std::pair<std::string, std::string>& codes = m_areaCodes[m_placeKey];
  m_store.GetSearchItem().GetAreaCodeFixed(prefName, cityName, codes.first, codes.second);
  return codes;
}
