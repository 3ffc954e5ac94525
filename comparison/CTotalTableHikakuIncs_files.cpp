// The increase/decrease table of all substances as a CSV file or an xlsx workbook.
#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikakuIncs.h"

namespace fs = std::filesystem;

bool CTotalTableHikakuIncs::OutputCsv(const fs::path& folder, const std::string& timeStamp,
                                      fs::path& failedFile) const {
  // CSV and xlsx share one writer, and the flag picks the format and the extension.
  return WriteIncsTable(false, folder, timeStamp, failedFile);
}

bool CTotalTableHikakuIncs::OutputExcel(const fs::path& folder, const std::string& timeStamp,
                                        fs::path& failedFile) const {
  return WriteIncsTable(true, folder, timeStamp, failedFile);
}

bool CTotalTableHikakuIncs::WriteIncsTable(bool excel, const fs::path& folder,
                                           const std::string& timeStamp,
                                           fs::path& failedFile) const {
  const CTotalDataHikaku& result = Result();
  // The file name comes from the result's title, which SetData sets through SetIncsTitle.
  const fs::path path = TablePath(folder, timeStamp, result.m_strTitle, excel ? ".xlsx" : ".csv");
  // The target (column 0) first, then the base, whatever their years.
  Record header{"届出先",     "提出先", "事業者名称", "事業所名称", "事業所所在地",
                "主たる業種", "届出数", "第一種指定化学物質"};
  AppendYearHeaderCells(header, IncsYearText(excel, 0));
  AppendYearHeaderCells(header, IncsYearText(excel, 1));
  // The difference cells follow both year groups, matching the order of the amount fields added
  // per record.
  AppendDifferenceHeaderCells(header);
  // Declared outside the callback and captured by reference, so one record is reassigned for every
  // line.
  Record record;
  return WriteTable(
      excel, path, header,
      [&](CHikakuTableFile& file, int row) {
        // The callback writes one line per substance of a row, so a row with no items writes
        // nothing. It returns false at the first AddRecord that fails.
        const HikakuFacilityTexts facility = ReadFacility(result.Row(row).m_nKey);
        for (int item = 0; item < result.GetItemCount(row); ++item) {
          record = {facility.notice,
                    facility.submit,
                    facility.company,
                    facility.facility,
                    facility.address,
                    facility.industryCode + " " + facility.industryName,
                    facility.substanceCount,
                    SubstanceCell(row, item)};
          AppendAmountFields(record, row, item, 0);
          AppendAmountFields(record, row, item, 1);
          AppendDifferenceFields(record, row, item);
          if (!file.AddRecord(record)) {
            return false;
          }
        }
        return true;
      },
      failedFile);
}
