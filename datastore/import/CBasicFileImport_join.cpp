// The load job's second phase: every facility joined with its substance lines and industry
// lines into rows, the two display lists, and the hand-over of everything to the store.
#include <algorithm>
#include <cstring>

#include "datastore/import/CBasicFileImport.h"
#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CJobError.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/helpers/csv_reader.h"
#include "platform/numbers.h"

namespace {

template <std::size_t N>
void CopyCode(char (&destination)[N], const std::string& code) {
  const std::size_t length = std::min(code.size(), N - 1);
  std::memcpy(destination, code.data(), length);
  destination[length] = '\0';
}

}  // namespace

std::string_view CBasicFileImport::MatterLine(std::size_t record) {
  const std::string_view line = LineAt(m_matterFile.contents, m_matterIndex[record].m_nOffset);
  m_pages.Count(line.size());
  return line;
}

std::string_view CBasicFileImport::IndustryLine(std::size_t record) {
  const std::string_view line =
      LineAt(m_industryFile.contents, m_industryIndex[record].m_nOffset);
  m_pages.Count(line.size());
  return line;
}

void CBasicFileImport::ThrowLineWithoutFacility(const BasicFile& file, int offset) {
  throw CCsvfileFormatException(
      file.path, LineNumberAt(file.contents, static_cast<std::size_t>(offset)), JOBERR_CSV_FIELDS);
}

void CBasicFileImport::SetAreaCodes(CPlantIndexEntry& entry, std::string_view plantLine) {
  GetCsvField(plantLine, PlantColumn(kPlantPrefectureColumn, m_nYear), m_strPrefName);
  GetCsvField(plantLine, PlantColumn(kPlantMunicipalityColumn, m_nYear), m_strCityName);
  // A name holds no NUL byte (the validation refused those), so the NUL separates the two.
  m_strPlace.assign(m_strPrefName).append(1, '\0').append(m_strCityName);
  auto found = m_areaCodes.find(m_strPlace);
  if (found == m_areaCodes.end()) {
    AreaCodes codes;
    m_store.GetSearchItem().GetAreaCodeFixed(m_strPrefName, m_strCityName, codes.prefecture,
                                             codes.municipality);
    found = m_areaCodes.emplace(m_strPlace, std::move(codes)).first;
  }
  CopyCode(entry.m_szPref, found->second.prefecture);
  CopyCode(entry.m_szCity, found->second.municipality);
}

// Both cursors only move forward: the indexes are sorted by reference number, so a facility's
// lines follow each other, and a line that sorts before the facility at hand belongs to no
// facility at all.
void CBasicFileImport::Join() {
  std::vector<CDataRowRecord> rows;
  rows.reserve(m_matterIndex.size());
  std::vector<CDataListEntry> plantList;
  plantList.reserve(m_plantIndex.size());
  const int declaredColumn = PlantColumn(kPlantMatterCountColumn, m_nYear);
  std::string facility;
  std::string reference;
  std::size_t substance = 0;
  std::size_t industry = 0;

  for (std::size_t record = 0; record < m_plantIndex.size(); ++record) {
    Step(kJoinStepsPerFacility);
    CPlantIndexEntry& entry = m_plantIndex[record];
    const std::string_view plantLine = LineAt(m_plantFile.contents, entry.m_nOffset);
    m_pages.Count(plantLine.size());
    ReadReferenceNumber(plantLine, facility);
    GetCsvField(plantLine, declaredColumn, m_strScratch);
    const int declared = platform::AtoI(m_strScratch);
    SetAreaCodes(entry, plantLine);

    if (substance < m_matterIndex.size()) {
      ReadReferenceNumber(MatterLine(substance), reference);
      if (reference < facility) {
        ThrowLineWithoutFacility(m_matterFile, m_matterIndex[substance].m_nOffset);
      }
    }
    const std::size_t firstRow = rows.size();
    int joined = 0;
    while (joined < declared && substance < m_matterIndex.size()) {
      const std::string_view line = MatterLine(substance);
      ReadReferenceNumber(line, reference);
      if (reference != facility) {
        // The facility's lines ended before its declared count, at a later facility's line.
        m_store.SetCountWarning(1);
        break;
      }
      if (joined == 0) {
        entry.m_nFirstMatter = static_cast<int>(substance);
      }
      CDataRowRecord& row = rows.emplace_back();
      std::memcpy(row.m_szKey, facility.data(), facility.size());
      GetCsvField(line, kMatterAttachNoColumn, m_strScratch);
      row.m_nAttachNo = static_cast<std::uint16_t>(platform::AtoI(m_strScratch));
      row.m_nPlantRecord = static_cast<int>(record);
      row.m_nMatterRecord = static_cast<int>(substance);
      row.m_nFirstMatter = entry.m_nFirstMatter;
      ++substance;
      ++joined;
    }
    entry.m_nMatterCount = static_cast<std::uint16_t>(joined);

    if (industry < m_industryIndex.size()) {
      ReadReferenceNumber(IndustryLine(industry), reference);
      if (reference < facility) {
        ThrowLineWithoutFacility(m_industryFile, m_industryIndex[industry].m_nOffset);
      }
    }
    const std::size_t firstIndustry = industry;
    while (industry < m_industryIndex.size()) {
      ReadReferenceNumber(IndustryLine(industry), reference);
      if (reference != facility) {
        break;
      }
      ++industry;
    }

    for (std::size_t row = firstRow; row < rows.size(); ++row) {
      rows[row].m_nMatterCount = static_cast<std::uint16_t>(joined);
      rows[row].m_nIndustryCount = static_cast<std::uint16_t>(industry - firstIndustry);
      rows[row].m_nFirstIndustry = industry > firstIndustry ? static_cast<int>(firstIndustry) : -1;
    }
    // A facility without rows has no line in the facility list.
    if (joined > 0) {
      plantList.push_back(CDataListEntry{static_cast<int>(firstRow), 0, 0});
    }
  }
  // Lines left after the last facility (surplus lines of it included) belong to none either.
  if (substance < m_matterIndex.size()) {
    ThrowLineWithoutFacility(m_matterFile, m_matterIndex[substance].m_nOffset);
  }
  if (industry < m_industryIndex.size()) {
    ThrowLineWithoutFacility(m_industryFile, m_industryIndex[industry].m_nOffset);
  }

  std::vector<CDataListEntry> rowList(rows.size());
  for (std::size_t row = 0; row < rowList.size(); ++row) {
    rowList[row].m_nRow = static_cast<int>(row);
  }
  m_store.ReplacePlantIndex(std::move(m_plantIndex));
  m_store.ReplaceMatterIndex(std::move(m_matterIndex));
  m_store.ReplaceIndustryIndex(std::move(m_industryIndex));
  m_store.ReplaceRows(std::move(rows));
  m_store.ReplaceRowList(std::move(rowList));
  m_store.ReplacePlantList(std::move(plantList));
}
