// The lines of an aggregation result as its files hold them: the header, each kind's lines
// of an area, and their tab-separated UTF-8 form for workbooks.
#include "aggregation/CTotalDataSyukei.h"

#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "platform/cp932.h"

namespace {

// Joins the fields with one tab between each pair and none at the end, so an empty field still
// keeps its place: {"", "a"} gives "\ta", and an empty record gives "".
std::string JoinWithTabs(const CTotalDataSyukei::Record& record) {
  std::string line;
  for (std::size_t field = 0; field < record.size(); ++field) {
    if (field > 0) {
      line += '\t';
    }
    line += record[field];
  }
  return line;
}

}  // namespace

void CTotalDataSyukei::GetHeaderRecord(Record& record) const {
  // The header opens with one empty field, above the item labels of the item lines, then has one
  // title per enabled column in column order, the same order AddItemRecords writes its values in.
  record.assign(1, std::string());
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    if (m_bColumns[column] != 0) {
      record.emplace_back(SyukeiColumnTitle(column));
    }
  }
}

// Pushes the rounded text but returns the unrounded value, so AddItemRecords sums the raw values
// and rounds only the sum.
double CTotalDataSyukei::FormatValue(int row, int col, double value, Record& record) const {
  (void)row;
  (void)col;
  record.push_back(FormatRoundNumber(value, false));
  return value;
}

std::string CTotalDataSyukei::GetItemLabel(const CSyukeiCell& cell) const {
  const CSearchTypeMaster* master = GetItemMaster();
  // Without an item master every label is empty.
  if (master == nullptr) {
    return {};
  }
  return std::string(master->CellView(0, cell.nMasterRecord)) + " " +
         TruncateTo250(master->CellView(1, cell.nMasterRecord));
}

void CTotalDataSyukei::AddItemRecords(int row, std::vector<Record>& records) const {
  double totals[SYUKEI_COLUMN_COUNT] = {};
  // A row outside 0 to m_nRows - 1 gives no item lines, but the total line is still added, with
  // every enabled column 0.
  const int shown = row >= 0 && row < m_nRows ? GetDisplayedItemCount() : 0;
  for (int col = 0; col < shown; ++col) {
    const CSyukeiCell& cell = Cell(row, col);
    Record record{GetItemLabel(cell)};
    // The notice count comes from the cell's count; every enabled column from COLUMN_AIR on goes
    // through FormatValue and adds to its total.
    if (m_bColumns[COLUMN_NOTICE_COUNT] != 0) {
      record.push_back(std::to_string(cell.nNoticeCount));
      totals[COLUMN_NOTICE_COUNT] += cell.nNoticeCount;
    }
    for (int column = COLUMN_AIR; column < SYUKEI_COLUMN_COUNT; ++column) {
      if (m_bColumns[column] != 0) {
        totals[column] += FormatValue(row, col, cell.ColumnValue(column), record);
      }
    }
    records.push_back(std::move(record));
  }
  // The total line has the same enabled columns in the same order as the header, each its rounded
  // sum.
  Record total{"合計"};
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    if (m_bColumns[column] != 0) {
      total.push_back(FormatRoundNumber(totals[column], false));
    }
  }
  records.push_back(std::move(total));
}

void CTotalDataSyukei::GetHeaderLine(std::string& line) const {
  Record header;
  GetHeaderRecord(header);
  line = JoinWithTabs(header);
}

void CTotalDataSyukei::AddHeaderLines(std::vector<std::string>& lines, int area,
                                      const std::string& areaName) const {
  // When all areas go to one output, each area's block is headed by its name, with one empty line
  // before every area except area 0.
  if (!IsPerAreaOutput()) {
    if (area > 0) {
      lines.emplace_back();
    }
    lines.push_back(platform::Cp932ToUtf8(areaName));
  }
  std::string header;
  GetHeaderLine(header);
  // The header is joined with tabs first and then converted from CP932 to UTF-8.
  lines.push_back(platform::Cp932ToUtf8(header));
}

void CTotalDataSyukei::AddTextRows(std::vector<std::string>& lines, int area,
                                   const std::string& areaName) const {
  std::vector<Record> records;
  // Each record is joined with tabs and then converted to UTF-8, one line per record in the order
  // AddAreaRecords gives.
  AddAreaRecords(area, areaName, records);
  for (const Record& record : records) {
    lines.push_back(platform::Cp932ToUtf8(JoinWithTabs(record)));
  }
}
