// The regional multi-year table as CSV files or xlsx workbooks: one per region, or every
// region in one file.
#include <new>

#include "aggregation/file_name_part.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

bool CTotalTableHikakuPair::OutputCsv(const fs::path& folder, const std::string& timeStamp,
                                      fs::path& failedFile) const {
  // CSV and xlsx share one writer, and the flag picks the format and the extension.
  return WritePairFiles(false, folder, timeStamp, failedFile);
}

bool CTotalTableHikakuPair::OutputExcel(const fs::path& folder, const std::string& timeStamp,
                                        fs::path& failedFile) const {
  return WritePairFiles(true, folder, timeStamp, failedFile);
}

bool CTotalTableHikakuPair::WritePairFiles(bool excel, const fs::path& folder,
                                           const std::string& timeStamp,
                                           fs::path& failedFile) const {
  const CTotalDataHikaku& result = Result();
  // True writes one file per region, false writes all regions into a single file.
  const bool perArea = IsPerAreaOutput();
  const std::string extension = excel ? ".xlsx" : ".csv";
  // Every file name begins with the timestamp and this label. Per region it adds the FileNameSafe
  // code and name; for one file it adds OneFileLabel of the area setting.
  const std::string stem = timeStamp + "_排出先別排出量経年比較_";
  Record header{"第一種指定化学物質"};
  for (int k = 0; k < m_nYearCount; ++k) {
    AppendYearHeaderCells(header, std::to_string(GetDisplayYear(k)));
  }
  // One file object serves every region and is opened lazily inside the loop.
  CHikakuTableFile file(excel);
  // Every failure path marks the file failed, copies its name into failedFile and returns false.
  const auto fail = [&] {
    file.Fail();
    failedFile = file.FailedFile();
    return false;
  };
  try {
    Record record;
    std::string code;
    std::string name;
    for (int row = 0; row < result.GetRowCount(); ++row) {
      GetRegion(row, code, name);
      // Per region the file was closed at the end of the previous row, so it reopens here; for one
      // file it opens only on the first row.
      if (!file.IsOpen()) {
        const std::string fileName =
            perArea ? stem + FileNameSafe(code) + "_" + FileNameSafe(name)
                    : stem + OneFileLabel(Condition().m_nArea);
        // The CP932 file name is converted to a path before opening.
        if (!file.Open(folder / platform::PathFromCp932(fileName + extension))) {
          return fail();
        }
      }
      // In one file each region is introduced by its name line and then its own header record.
      if (!perArea) {
        // In a workbook an empty row parts the regions.
        if (excel && row > 0 && !file.AddLine({})) {
          return fail();
        }
        if (!file.AddLine(name)) {
          return fail();
        }
      }
      if (!file.AddRecord(header)) {
        return fail();
      }
      const int items = GetShownItems(row);
      for (int item = 0; item < items; ++item) {
        // The workbook holds the whole name; CSV cuts it to 250 bytes.
        record = {excel ? FormattedNumber(row, item) + " " + result.GetMatterName(row, item)
                        : SubstanceCell(row, item)};
        for (int k = 0; k < m_nYearCount; ++k) {
          AppendAmountFields(record, row, item, GetDisplayColumn(k));
        }
        if (!file.AddRecord(record)) {
          return fail();
        }
      }
      // Per region each file is closed as soon as that region's lines are written.
      if (perArea && !file.Close()) {
        return fail();
      }
    }
    // Closes the single file. With no rows nothing is opened and the method returns true without
    // writing.
    if (file.IsOpen() && !file.Close()) {
      return fail();
    }
  } catch (const std::bad_alloc&) {
    // An allocation failure while building lines is reported like any other write failure.
    return fail();
  }
  return true;
}
