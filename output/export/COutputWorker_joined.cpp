// The export of the merged and the statistics file: one record per marked row.
#include "datastore/import/CCsvLineFields.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "output/export/CExportRecordFormat.h"
#include "output/export/COutputWorker.h"

void COutputWorker::ForEachRowToWrite(const std::function<void(int row)>& visit) {
  if (m_request.m_nOrder == OUTPUT_ORDER_KEY) {
    for (int row = 0; row < m_store.GetRowCount(); ++row) {
      if (m_store.GetRowValue(ROW_HIT, row) != 0) {
        visit(row);
      }
    }
    return;
  }
  for (int entry = 0; entry < m_store.GetRowListCount(); ++entry) {
    const int row = m_store.GetRowListValue(LIST_ROW, entry);
    if (m_store.GetRowValue(ROW_HIT, row) != 0) {
      visit(row);
    }
  }
}

// One unit text for the whole file, from the units of the rows it gets (the unit field,
// at most 2 bytes, as a number).
std::string COutputWorker::GetStatisticsUnitText() {
  constexpr int kUnitBytes = 2;
  bool kilograms = false;
  bool other = false;
  CCsvLineFields fields;
  ForEachRowToWrite([&](int row) {
    m_store.ThrowIfCancelled();
    // The whole line is read, as the field getter would, so that it counts against the
    // page budget.
    m_store.ReadMatterLine(m_store.GetRowValue(ROW_MATTER_REC, row), m_line);
    CountRead(m_line);
    fields.Split(m_line);
    const std::string unit = LeftString(fields.Field(4), kUnitBytes);
    (IsMgTeqUnit(unit) ? other : kilograms) = true;
  });
  if (!other) {
    return "(kg)";
  }
  return kilograms ? "(kg(ダイオキシン類はmg-TEQ))" : "(mg-TEQ)";
}

void COutputWorker::OutputJoined() {
  COutputFile& file = OpenOutput(m_request.m_szPath[0]);
  CExportRecordFormat format(m_store, m_request.m_nKind, m_pages);
  if (m_request.m_nKind == OUTPUT_STATISTICS) {
    format.SetUnitText(GetStatisticsUnitText());
  }
  m_nTotal = m_request.m_nMatterCount;
  if (m_request.m_bHeader == 1) {
    WriteRecord(file, format.GetHeader());
  }
  ForEachRowToWrite([&](int row) {
    m_store.ThrowIfCancelled();
    format.FormatRecord(row, m_fields);
    WriteRecord(file, m_fields);
    StepProgress();
  });
}
