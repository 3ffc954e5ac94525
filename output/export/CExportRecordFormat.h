#pragma once
// The merged (統合) and the statistics (統計用) record formats of the export: one record per
// joined row, that is per facility and one of its substance lines. The merged record holds
// everything the basic files hold about the row, with the area codes of both addresses and
// the facility's further industries; the statistics record holds the items aggregation
// needs, with the landfill and waste columns as "有"/"無" and one unit text for the file.
//
// Each column is described once, with its title and where its value comes from, so that the
// header and the records always agree. Each line is read once where the store's mapping holds
// it (a job's read, without the store's lock) and split into its fields, which read as the
// store's field getters give them; a facility's fields and area codes are kept while its rows
// follow each other. A copy made before the first record formats on its own: each of a job's
// threads has one.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "datastore/import/CCsvLineFields.h"
#include "platform/mapped_page_budget.h"

class CVelmoraData;
struct CDataRowRecord;
class QuotedCsvText;

class CExportRecordFormat {
 public:
  // `kind` is OUTPUT_MERGED or OUTPUT_STATISTICS; the layout follows the store's data year.
  // Every line read from the store's basic files is counted against `pages`.
  CExportRecordFormat(CVelmoraData& store, int kind, platform::MappedPageBudget& pages);

  // Titles of the header line.
  std::vector<std::string> GetHeader() const;

  // The statistics file's unit column: "(kg)", "(mg-TEQ)" or "(kg(ダイオキシン類はmg-TEQ))".
  void SetUnitText(std::string unitText) { m_strUnitText = std::move(unitText); }

  // The record of the store's row into `fields`.
  void FormatRecord(int row, std::vector<std::string>& fields);
  // The record of the store's row appended to `text` as a line of the text file, with CR LF.
  void AppendTextLine(int row, QuotedCsvText& text);

  // Where a column's value comes from.
  enum ESource {
    PLANT_FIELD,         // main-sheet field, numbered in the layout up to 2022
    CORPORATE_NUMBER,    // main-sheet field 11 of data years from 2023
    NOTIFIER_PREF_CODE,  // codes of the notifier's address (main-sheet fields 7 and 8)
    NOTIFIER_CITY_CODE,
    FACILITY_PREF_CODE,  // codes of the facility's address (main-sheet fields 15 and 16)
    FACILITY_CITY_CODE,
    MATTER_FIELD,        // attachment field, numbered in the 41-column layout
    MATTER_FLAG,         // attachment field as "有" (exactly "1") or "無"
    UNIT_TEXT,           // the file's unit text
  };

  struct CColumn {
    std::string m_strTitle;
    ESource m_nSource;
    int m_nField = 0;
    // Attachment records of 15 columns: the field to take instead, or -1 for m_strFixed15.
    int m_nField15 = 0;
    std::string m_strFixed15;
  };

 private:
  // Reads the lines of the store's row; the row as the store holds it.
  const CDataRowRecord& LoadRow(int row);
  void LoadPlant(int plantRecord);
  void LoadMatter(int matterRecord);
  std::string_view PlantField(int field) const;
  // The column's value in the row read last; valid until the next row is read.
  std::string_view ColumnValue(const CColumn& column) const;
  // Calls add(name, code) for each industry line of the row, in order.
  template <typename Add>
  void ForEachIndustry(const CDataRowRecord& row, const Add& add);
  const std::pair<std::string, std::string>& AreaCodes(std::string_view prefName,
                                                       std::string_view cityName);

  CVelmoraData& m_store;
  platform::MappedPageTally m_pages;
  bool m_bMerged;
  bool m_bNewFormat;
  std::vector<CColumn> m_columns;
  std::string m_strUnitText;

  int m_nPlantRecord = -1;
  // The lines stay in the mapping while the job runs, so their fields are views of them.
  CCsvLineFields m_plantFields{true};
  std::pair<std::string, std::string> m_notifierCodes;
  std::pair<std::string, std::string> m_facilityCodes;
  CCsvLineFields m_matterFields{true};
  bool m_bMatter15 = false;
  CCsvLineFields m_industryFields{true};
  // Codes by prefecture and municipality name, NUL between them: the code tables are searched
  // once per place. The key of a place is made in m_placeKey, so a lookup allocates nothing.
  std::unordered_map<std::string, std::pair<std::string, std::string>> m_areaCodes;
  std::string m_placeKey;
};
