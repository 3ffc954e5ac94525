// The export of the merged and the statistics file: one record per marked row.
#include <algorithm>
#include <atomic>

#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/CExcelOutputFile.h"
#include "output/export/CExportRecordFormat.h"
#include "output/export/COutputWorker.h"
#include "output/export/CTextOutputFile.h"
#include "output/export/quoted_csv_line.h"
#include "platform/text_in_ranges.h"
#include "platform/work_chunks.h"

std::size_t COutputWorker::RowPlaces() const {
  const int places =
      m_request.m_nOrder == OUTPUT_ORDER_KEY ? m_store.GetRowCount() : m_store.GetRowListCount();
  return static_cast<std::size_t>(std::max(places, 0));
}

void COutputWorker::RowsToWrite(std::size_t begin, std::size_t end, std::vector<int>& rows) const {
  rows.resize(end - begin);
  if (m_request.m_nOrder == OUTPUT_ORDER_KEY) {
    for (std::size_t place = begin; place < end; ++place) {
      rows[place - begin] = static_cast<int>(place);
    }
  } else {
    m_store.GetRowListRows(static_cast<int>(begin), static_cast<int>(end - begin), rows.data());
  }
  std::erase_if(rows, [this](int row) {
    const CDataRowRecord* record = m_store.RowInJob(row);
    return record == nullptr || record->m_bHit == 0;
  });
}

// One unit text for the whole file, from the units of the rows it gets (the unit field,
// at most 2 bytes, as a number).
std::string COutputWorker::GetStatisticsUnitText() {
  constexpr int kUnitBytes = 2;
  constexpr int kUnitColumns = 5;
  std::atomic<bool> kilograms = false;
  std::atomic<bool> other = false;
  const platform::ItemRanges ranges(RowPlaces(), kLeastPlacesPerRange, 4, m_crew->Workers());
  m_crew->RunChunks(ranges.Count(), [&](int range, int) {
    std::vector<int> rows;
    RowsToWrite(ranges.Begin(range), ranges.End(range), rows);
    CCsvLineFields fields(true);
    platform::MappedPageTally pages(m_pages);
    // Each range notes its units apart: the threads meet on the shared flags once a range.
    bool rangeKilograms = false;
    bool rangeOther = false;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      if (index % kCheckRows == 0) {
        m_store.ThrowIfCancelled();
      }
      const std::string_view line =
          m_store.MatterLineInJob(m_store.RowInJob(rows[index])->m_nMatterRecord);
      pages.Count(line.size());
      fields.Split(line, kUnitColumns);
      const std::string unit = LeftString(fields.Field(4), kUnitBytes);
      (IsMgTeqUnit(unit) ? rangeOther : rangeKilograms) = true;
    }
    if (rangeKilograms) {
      kilograms = true;
    }
    if (rangeOther) {
      other = true;
    }
  });
  if (!other) {
    return "(kg)";
  }
  return kilograms ? "(kg(ダイオキシン類はmg-TEQ))" : "(mg-TEQ)";
}

// Text lines are formatted in ranges of the rows on the job's threads and written in order.
void COutputWorker::WriteJoinedText(CTextOutputFile& file, const CExportRecordFormat& format) {
  const auto threads = static_cast<std::size_t>(m_crew->Workers());
  std::vector<CExportRecordFormat> formats(threads, format);
  std::vector<std::vector<int>> rows(threads);
  platform::FormatTextInRanges(
      *m_crew, RowPlaces(), kLeastPlacesPerRange,
      [&](std::size_t begin, std::size_t end, int worker, std::string& text) {
        const auto thread = static_cast<std::size_t>(worker);
        RowsToWrite(begin, end, rows.at(thread));
        QuotedCsvText lines(text);
        for (std::size_t index = 0; index < rows[thread].size(); ++index) {
          if (index % kCheckRows == 0) {
            m_store.ThrowIfCancelled();
          }
          formats.at(thread).AppendTextLine(rows[thread][index], lines);
        }
        return rows[thread].size();
      },
      [&](const std::string& text, std::size_t lines) {
        if (!file.WriteText(text)) {
          FailOn(file.GetPath());
        }
        CountWritten(lines);
      });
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
  // OpenOutput made a workbook for xlsx, a text file for any other format.
  if (m_request.m_nFormat != OUTPUT_FORMAT_XLSX) {
    WriteJoinedText(static_cast<CTextOutputFile&>(file), format);
    return;
  }
  // Every row is known before the sheet's rows are numbered.
  std::vector<int> rows;
  RowsToWrite(0, RowPlaces(), rows);
  const auto threads = static_cast<std::size_t>(m_crew->Workers());
  std::vector<CExportRecordFormat> formats(threads, format);
  std::vector<std::vector<std::string>> fields(threads);
  WriteSheetRows(
      static_cast<CExcelOutputFile&>(file), rows.size(),
      [&](std::size_t item, int worker, int row, XlsxRowFormat& sheet, std::string& xml) {
        const auto thread = static_cast<std::size_t>(worker);
        formats.at(thread).FormatRecord(rows[item], fields.at(thread));
        return sheet.AppendRecord(xml, row, fields[thread]);
      });
}
