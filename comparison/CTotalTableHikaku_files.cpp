// The files of the facility multi-year tables and of the substance increase/decrease table.
#include <new>

#include "aggregation/file_name_part.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// Prefixes of the per-year amount headers, one per medium in medium index order.
// AppendYearHeaderCells adds the year and "fy" to each, so year 2020 gives 排出量-大気-2020fy first.
const char* const kMediumHeads[MEDIUM_COUNT] = {"排出量-大気-", "排出量-水域-", "排出量-土壌-",
                                                 "排出量-埋立-", "移動量-下水道-", "移動量-廃棄物-"};
// Header cells of the difference block, appended whole and in the same medium order as
// AppendDifferenceFields writes its cells.
const char* const kDifferenceHeads[MEDIUM_COUNT] = {
    "増減量-排出量-大気", "増減量-排出量-水域", "増減量-排出量-土壌",
    "増減量-排出量-埋立", "増減量-移動量-下水道", "増減量-移動量-廃棄物"};

}  // namespace

// The substance column: the formatted number, one space, then the substance name passed through
// TruncateTo250.
std::string CTotalTableHikaku::SubstanceCell(int row, int item) const {
  return FormattedNumber(row, item) + " " + TruncateTo250(Result().GetMatterName(row, item));
}

// Always appends exactly MEDIUM_COUNT cells for one page column, so each year block matches its
// six header cells. When IsShown is false the cells are empty strings rather than skipped, which
// keeps the later columns in place.
void CTotalTableHikaku::AppendAmountFields(Record& record, int row, int item, int column) const {
  const CTotalDataHikaku& result = Result();
  const int correspondence = result.GetCorrespondence(row, item, column);
  const bool shown = result.IsShown(correspondence, row, item, column);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    record.push_back(shown ? result.FormatAmount(correspondence, row, item, column, medium, false)
                           : std::string());
  }
}

// Takes the correspondence of column 1, the base page, for every medium. Unlike the amount cells
// there is no IsShown check, so all MEDIUM_COUNT cells come from FormatDifference.
void CTotalTableHikaku::AppendDifferenceFields(Record& record, int row, int item) const {
  const CTotalDataHikaku& result = Result();
  const int correspondence = result.GetCorrespondence(row, item, 1);
  for (int medium = 0; medium < MEDIUM_COUNT; ++medium) {
    record.push_back(result.FormatDifference(correspondence, row, item, medium, nullptr, false));
  }
}

void CTotalTableHikaku::AppendYearHeaderCells(Record& record, const std::string& year) {
  for (const char* head : kMediumHeads) {
    record.push_back(head + year + "fy");
  }
}

// For Excel the header year is the column's numeric data year. For CSV it is the page condition's
// own year text (m_strYear), so the two file types can label the same column differently.
std::string CTotalTableHikaku::IncsYearText(bool excel, int column) const {
  if (excel) {
    return std::to_string(m_nDataYear[static_cast<std::size_t>(column)]);
  }
  return m_pTabs[static_cast<std::size_t>(column)]->GetHikakuItem().m_strYear;
}

void CTotalTableHikaku::AppendDifferenceHeaderCells(Record& record) {
  record.insert(record.end(), std::begin(kDifferenceHeads), std::end(kDifferenceHeads));
}

// The file name is the time stamp, an underscore, the title made safe by FileNameSafe, and the
// extension. This CP932 text is then converted to a path inside `folder`.
fs::path CTotalTableHikaku::TablePath(const fs::path& folder, const std::string& timeStamp,
                                      const std::string& title, const char* extension) {
  return folder / platform::PathFromCp932(timeStamp + "_" + FileNameSafe(title) +
                                          extension);
}

// Common writer for both tables. It opens the file, writes the header, calls `addRow` for each row
// below GetShownRows() (the top N), then closes. Any false step or a std::bad_alloc goes through
// `fail`. Other exceptions are not caught here.
bool CTotalTableHikaku::WriteTable(bool excel, const fs::path& path, const Record& header,
                                   const RowWriter& addRow, fs::path& failedFile) const {
  CHikakuTableFile file(excel);
  // Each failure path runs the same sequence: tell the file it failed, copy the file name it
  // reports into `failedFile`, and return false.
  const auto fail = [&] {
    file.Fail();
    failedFile = file.FailedFile();
    return false;
  };
  try {
    if (!file.Open(path) || !file.AddRecord(header)) {
      return fail();
    }
    const int rows = GetShownRows();
    for (int row = 0; row < rows; ++row) {
      if (!addRow(file, row)) {
        return fail();
      }
    }
    if (!file.Close()) {
      return fail();
    }
  } catch (const std::bad_alloc&) {
    return fail();
  }
  return true;
}

// ---- facility multi-year table --------------------------------------------------------------

bool CTotalTableHikaku::OutputCsv(const fs::path& folder, const std::string& timeStamp,
                                  fs::path& failedFile) const {
  return WriteFacilityTable(false, folder, timeStamp, failedFile);
}

bool CTotalTableHikaku::OutputExcel(const fs::path& folder, const std::string& timeStamp,
                                    fs::path& failedFile) const {
  return WriteFacilityTable(true, folder, timeStamp, failedFile);
}

bool CTotalTableHikaku::WriteFacilityTable(bool excel, const fs::path& folder,
                                           const std::string& timeStamp,
                                           fs::path& failedFile) const {
  // The title becomes part of the file name through TablePath.
  const std::string title = "物質別経年比較(事業所別)( " + PrefectureName() + " )";
  const fs::path path = TablePath(folder, timeStamp, title, excel ? ".xlsx" : ".csv");
  // Seven fixed columns, then six amount cells per displayed year. With three years that makes 7 +
  // 18 = 25 header cells.
  Record header{"届出先",       "提出先",     "事業者名称",        "事業所名称",
                "事業所所在地", "主たる業種", "第一種指定化学物質"};
  for (int k = 0; k < m_nYearCount; ++k) {
    // GetDisplayYear(k) here and GetDisplayColumn(k) in the row writer share the index k. This
    // keeps each year's header above that year's amounts.
    AppendYearHeaderCells(header, std::to_string(GetDisplayYear(k)));
  }
  const CTotalDataHikaku& result = Result();
  // One record is reused for every line and reassigned for each item.
  Record record;
  return WriteTable(
      excel, path, header,
      [&](CHikakuTableFile& file, int row) {
        // The facility texts are read once per result row and repeated on each of its item lines.
        // A row with zero items writes no line.
        const HikakuFacilityTexts facility = ReadFacility(result.Row(row).m_nKey);
        for (int item = 0; item < result.GetItemCount(row); ++item) {
          record = {facility.notice,
                    facility.submit,
                    facility.company,
                    facility.facility,
                    facility.address,
                    facility.industryCode + " " + facility.industryName,
                    SubstanceCell(row, item)};
          for (int k = 0; k < m_nYearCount; ++k) {
            AppendAmountFields(record, row, item, GetDisplayColumn(k));
          }
          // A false from AddRecord ends the row writer with false, which WriteTable turns into the
          // failure path.
          if (!file.AddRecord(record)) {
            return false;
          }
        }
        return true;
      },
      failedFile);
}

// ---- substance increase/decrease table ------------------------------------------------------

bool CTotalTableHikaku::OutputIncsMatterCsv(const fs::path& folder, const std::string& timeStamp,
                                            fs::path& failedFile) const {
  return WriteIncsMatterTable(false, folder, timeStamp, failedFile);
}

bool CTotalTableHikaku::OutputIncsMatterExcel(const fs::path& folder,
                                              const std::string& timeStamp,
                                              fs::path& failedFile) const {
  return WriteIncsMatterTable(true, folder, timeStamp, failedFile);
}

bool CTotalTableHikaku::WriteIncsMatterTable(bool excel, const fs::path& folder,
                                             const std::string& timeStamp,
                                             fs::path& failedFile) const {
  // Header: five fixed columns, six target cells, six base cells and six difference cells, 23 in
  // all. The target is column 0 and the base is column 1.
  const std::string title = "物質別増減比較(事業所別)( " + PrefectureName() + " )";
  const fs::path path = TablePath(folder, timeStamp, title, excel ? ".xlsx" : ".csv");
  // The target (column 0) first, then the base, whatever their years.
  Record header{"届出先", "提出先", "事業者名称", "事業所名称", "第一種指定化学物質"};
  AppendYearHeaderCells(header, IncsYearText(excel, 0));
  AppendYearHeaderCells(header, IncsYearText(excel, 1));
  AppendDifferenceHeaderCells(header);
  const CTotalDataHikaku& result = Result();
  Record record;
  return WriteTable(
      excel, path, header,
      [&](CHikakuTableFile& file, int row) {
        // Rows without items are skipped without error. Every other row writes one line from its
        // first item only.
        if (result.GetItemCount(row) == 0) {
          return true;
        }
        const HikakuFacilityTexts facility = ReadFacility(result.Row(row).m_nKey);
        record = {facility.notice, facility.submit, facility.company, facility.facility,
                  SubstanceCell(row, 0)};
        // Target amounts, then base amounts, then their differences, matching the header order.
        AppendAmountFields(record, row, 0, 0);
        AppendAmountFields(record, row, 0, 1);
        AppendDifferenceFields(record, row, 0);
        return file.AddRecord(record);
      },
      failedFile);
}
