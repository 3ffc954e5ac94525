// Loading of the data year's tables, clearing of the conditions and the name-to-code lookups.
#include "datastore/conditions/CSearchItem.h"

#include <filesystem>
#include <optional>

#include "datastore/masters/master_files.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

// Returned by the name-to-code lookups when no record carries the name.
const char* const kUnknownCode = "99999";
// The municipality code GetAreaCode gives for a name that no record of the prefecture has.
const char* const kUnknownCity = "999";

// A fixed table is optional: without its file it stays empty.
void LoadIfPresent(CSearchTypeMaster& table, int fields, const std::filesystem::path& folder,
                   std::string_view name, const std::string& title) {
  // The file name is matched ignoring case, so "Relation2.csv" also finds "relation2.csv".
  if (std::optional<std::filesystem::path> path = platform::FindFileIgnoringCase(folder, name)) {
    table.Load(fields, *path, title);
  }
}

std::string CodeOfName(const CSearchTypeMaster& table, std::string_view name) {
  // Find searches field 1, the name, and gives the first matching record; field 0 of that record
  // holds the code.
  const int record = table.Find(1, name);
  if (record < 0) {
    return kUnknownCode;
  }
  return std::string(table.CellView(0, record));
}

// The first two characters of a code, the whole code when it is shorter.
std::string_view PrefecturePart(std::string_view code) { return code.substr(0, 2); }

// The municipality named `cityName` within the prefecture `prefCode`, -1 when none. The
// municipalities are ordered by code, so the walk ends at the next prefecture.
int FindCityRecord(const CSearchTypeMaster& cities, std::string_view prefCode,
                   std::string_view cityName) {
  for (int record = 0; record < cities.m_nRecords; ++record) {
    // Only the first two characters of each code are compared with prefCode. The comparison is
    // lexicographic, so with prefCode "13" the walk stops at the first code starting "14".
    const std::string_view head = PrefecturePart(cities.CellView(0, record));
    if (head > prefCode) {
      break;
    }
    if (head == prefCode && cities.CellView(1, record) == cityName) {
      return record;
    }
  }
  return -1;
}

}  // namespace

void CSearchItem::LoadMasters(const std::string& year) {
  m_strYear = year;
  // The year string is also turned into a number, which selects the year-dependent table files.
  const int dataYear = platform::AtoI(year);
  const std::filesystem::path folder = CsvfilesFolder();

  // Year-dependent tables are located through RequireYearTable for dataYear; the fixed tables are
  // loaded through LoadIfPresent and stay empty without their file.
  m_mstSubmit.Load(2, RequireYearTable(folder, "submit", dataYear), "提出先");
  m_mstNotice.Load(2, RequireYearTable(folder, "notice", dataYear), "届出先大臣");
  // The chemical table is read with LoadText and three fields, unlike the two-field tables around
  // it.
  m_mstChem.LoadText(3, RequireYearTable(folder, "chem", dataYear), "第一種指定化学物質");
  LoadIfPresent(m_mstDisposal, 2, folder, "disposal.csv", "廃棄物の処理方法");
  LoadIfPresent(m_mstWaste, 2, folder, "waste.csv", "廃棄物の種類");
  // The two correspondence tables have four fields each: newer number, older number, status and
  // comment.
  LoadIfPresent(m_mstRelation, 4, folder, "relation.csv", "新旧化学物質対応表");
  LoadIfPresent(m_mstRelation2, 4, folder, "Relation2.csv", "新旧化学物質対応表2");
  LoadIfPresent(m_mstComment, 2, folder, "comment.csv", "化学物質コメント");
  m_mstIndustry.Load(2, RequireYearTable(folder, "industry", dataYear), "主たる業種");
  m_mstPref.Load(2, RequireYearTable(folder, "pref", dataYear), "都道府県");
  m_mstCity.Load(2, RequireYearTable(folder, "city", dataYear), "市区町村");
}

void CSearchItem::ClearConditions() {
  // Prefectures and municipalities serve the address picker, not the list conditions.
  for (CSearchTypeMaster* table :
       {&m_mstSubmit, &m_mstNotice, &m_mstChem, &m_mstIndustry, &m_mstDisposal, &m_mstWaste,
        &m_mstRelation, &m_mstRelation2, &m_mstComment}) {
    // m_mstPref and m_mstCity are not in this list, so their selections survive.
    table->ClearSelection();
  }
  for (std::vector<std::string>* list : {&m_arrRefNo, &m_arrCompany, &m_arrPlantName, &m_arrZip,
                                         &m_arrAddress, &m_arrWater, &m_arrSewage}) {
    list->clear();
  }
  // -1 stands for "no bound" on both employee limits.
  m_nEmployeeMin = -1;
  m_nEmployeeMax = -1;
}

void CSearchItem::GetAreaCode(std::string_view prefName, std::string_view cityName,
                              std::string& prefCode, std::string& cityCode) const {
  // Both outputs are cleared first, so every early return leaves empty codes for what was not
  // found.
  prefCode.clear();
  cityCode.clear();
  // An empty prefecture name skips the lookup and leaves both codes empty.
  const int prefecture = prefName.empty() ? -1 : m_mstPref.Find(1, prefName);
  if (prefecture < 0) {
    return;
  }
  prefCode.assign(m_mstPref.CellView(0, prefecture));
  if (cityName.empty()) {
    return;
  }
  // The municipality is searched only among records whose code starts with the prefecture code
  // just stored.
  const int city = FindCityRecord(m_mstCity, prefCode, cityName);
  if (city < 0) {
    cityCode = kUnknownCity;
    return;
  }
  const std::string_view code = m_mstCity.CellView(0, city);
  // Takes the last three characters: "13101" gives "101". A code of three characters or fewer is
  // taken whole.
  cityCode.assign(code.size() > 3 ? code.substr(code.size() - 3) : code);
}

void CSearchItem::GetAreaCodeFixed(std::string_view prefName, std::string_view cityName,
                                   std::string& prefCode, std::string& cityCode) const {
  prefCode.clear();
  cityCode.clear();
  const int prefecture = prefName.empty() ? -1 : m_mstPref.Find(1, prefName);
  if (prefecture < 0) {
    return;
  }
  // Only the first two characters of the prefecture code are kept: "130" gives "13".
  prefCode.assign(PrefecturePart(m_mstPref.CellView(0, prefecture)));
  if (cityName.empty()) {
    return;
  }
  const int city = FindCityRecord(m_mstCity, prefCode, cityName);
  if (city >= 0) {
    const std::string_view code = m_mstCity.CellView(0, city);
    // substr(2, 3) takes characters three to five: "13101" gives "101" and "1310" gives "10". A
    // code of two characters or fewer gives an empty code.
    cityCode.assign(code.size() > 2 ? code.substr(2, 3) : std::string_view());
  }
}

std::string CSearchItem::GetSubmitCode(std::string_view name) const {
  // All four name lookups share CodeOfName and differ only in the table.
  return CodeOfName(m_mstSubmit, name);
}

std::string CSearchItem::GetNoticeCode(std::string_view name) const {
  return CodeOfName(m_mstNotice, name);
}

std::string CSearchItem::GetIndustryCode(std::string_view name) const {
  return CodeOfName(m_mstIndustry, name);
}

std::string CSearchItem::GetChemCode(std::string_view name) const {
  return CodeOfName(m_mstChem, name);
}
