// The export of the basic files: the marked records' lines as the loaded files hold them.
#include <algorithm>

#include "datastore/store/CVelmoraData.h"
#include "output/export/CExcelOutputFile.h"
#include "output/export/COutputWorker.h"
#include "output/export/CTextOutputFile.h"
#include "output/export/export_file_lines.h"
#include "output/export/export_headers.h"
#include "platform/text_in_ranges.h"
#include "platform/work_chunks.h"

namespace {

std::size_t RecordCount(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

// A record's line is taken when the export marked the record.
template <typename IndexEntry>
void TakeMarked(const IndexEntry* entry, std::string_view line,
                std::vector<std::string_view>& lines) {
  if (entry != nullptr && entry->m_bSelected != 0) {
    lines.push_back(line);
  }
}

}  // namespace

// The main-sheet file always; the attachment and industries files when the request asks for
// them.
void COutputWorker::OpenBasicFiles() {
  m_pPlantFile = &OpenOutput(m_request.m_szPath[0]);
  m_nTotal = m_request.m_nPlantCount;
  if (WritesAttachmentFiles(m_request)) {
    m_pMatterFile = &OpenOutput(m_request.m_szPath[1]);
    m_pIndustryFile = &OpenOutput(m_request.m_szPath[2]);
    m_nTotal += m_request.m_nMatterCount + m_request.m_nIndustryCount;
  }
  if (m_request.m_bHeader != 1) {
    return;
  }
  WriteRecord(*m_pPlantFile, PlantHeader(m_bNewFormat));
  if (m_pMatterFile != nullptr) {
    // The layout of the first attachment record stands for the whole file.
    const bool fifteenColumns = m_store.GetMatterIndexValue(MATTERIDX_COLUMNS, 0) == 15;
    WriteRecord(*m_pMatterFile, MatterHeader(fifteenColumns, m_bNewFormat));
  }
  if (m_pIndustryFile != nullptr) {
    WriteRecord(*m_pIndustryFile, IndustryHeader());
  }
}

// An industries file is left only when it holds an industry line, header or not.
void COutputWorker::DropIndustryFileWithoutLines() {
  if (m_pIndustryFile == nullptr || m_bIndustryWritten) {
    return;
  }
  m_pIndustryFile->Discard();
  m_droppedPath = m_pIndustryFile->GetPath();
  std::erase_if(m_files, [this](const std::unique_ptr<COutputFile>& file) {
    return file.get() == m_pIndustryFile;
  });
  m_pIndustryFile = nullptr;
}

// The lines of items 0 .. items - 1 in item order, formatted in ranges on the job's threads and
// written in order.
std::size_t COutputWorker::WriteBasicFile(COutputFile& file, std::size_t items,
                                          const ItemLines& linesOf) {
  // OpenOutput made a workbook for xlsx, a text file for any other format.
  if (m_request.m_nFormat == OUTPUT_FORMAT_XLSX) {
    // Every line is listed before the sheet's rows are numbered.
    std::vector<std::string_view> lines;
    for (std::size_t item = 0; item < items; ++item) {
      if (item % kCheckRows == 0) {
        m_store.ThrowIfCancelled();
      }
      linesOf(item, lines);
    }
    WriteSheetRows(static_cast<CExcelOutputFile&>(file), lines.size(),
                   [&](std::size_t item, int, int row, XlsxRowFormat& sheet, std::string& xml) {
                     CountRead(lines[item]);
                     return sheet.AppendBasicLine(xml, row, lines[item]);
                   });
    return lines.size();
  }
  std::size_t written = 0;
  auto& text = static_cast<CTextOutputFile&>(file);
  std::vector<std::vector<std::string_view>> threadLines(
      static_cast<std::size_t>(m_crew->Workers()));
  platform::FormatTextInRanges(
      *m_crew, items, kLeastPlacesPerRange,
      [&](std::size_t begin, std::size_t end, int worker, std::string& formatted) {
        std::vector<std::string_view>& lines = threadLines.at(static_cast<std::size_t>(worker));
        lines.clear();
        for (std::size_t item = begin; item < end; ++item) {
          if ((item - begin) % kCheckRows == 0) {
            m_store.ThrowIfCancelled();
          }
          linesOf(item, lines);
        }
        platform::MappedPageTally pages(m_pages);
        for (const std::string_view line : lines) {
          pages.Count(line.size());
          CTextOutputFile::AppendBasicLine(line, formatted);
        }
        return lines.size();
      },
      [&](const std::string& formatted, std::size_t lines) {
        if (!text.WriteText(formatted)) {
          FailOn(text.GetPath());
        }
        CountWritten(lines);
        written += lines;
      });
  return written;
}

// Records in the order of their files' indexes: reference-number order.
void COutputWorker::OutputBasic() {
  OpenBasicFiles();
  WriteBasicFile(*m_pPlantFile, RecordCount(m_store.GetPlantCount()),
                 [this](std::size_t item, std::vector<std::string_view>& lines) {
                   const auto record = static_cast<int>(item);
                   TakeMarked(m_store.PlantEntryInJob(record),
                              m_store.PlantLineWithEndInJob(record), lines);
                 });
  if (m_pMatterFile != nullptr) {
    WriteBasicFile(*m_pMatterFile, RecordCount(m_store.GetMatterCount()),
                   [this](std::size_t item, std::vector<std::string_view>& lines) {
                     const auto record = static_cast<int>(item);
                     TakeMarked(m_store.MatterEntryInJob(record),
                                m_store.MatterLineWithEndInJob(record), lines);
                   });
  }
  if (m_pIndustryFile != nullptr) {
    const std::size_t written =
        WriteBasicFile(*m_pIndustryFile, RecordCount(m_store.GetIndustryCount()),
                       [this](std::size_t item, std::vector<std::string_view>& lines) {
                         const auto record = static_cast<int>(item);
                         TakeMarked(m_store.IndustryEntryInJob(record),
                                    m_store.IndustryLineWithEndInJob(record), lines);
                       });
    m_bIndustryWritten = written > 0;
  }
  DropIndustryFileWithoutLines();
}

// Records in the order of the page's list: each facility's main-sheet line and industry
// lines once, where its first checked row stands, the attachment lines in list order.
void COutputWorker::OutputBasicInListOrder() {
  OpenBasicFiles();
  // The rows of the entries that write, and whether each is its facility's first.
  std::vector<int> rows;
  std::vector<char> firstOfPlant;
  std::vector<char> plantSeen(RecordCount(m_store.GetPlantCount()));
  auto take = [&](int row) {
    const CDataRowRecord* record = m_store.RowInJob(row);
    if (record == nullptr) {
      return;
    }
    const auto plant = static_cast<std::size_t>(record->m_nPlantRecord);
    const bool first = plant < plantSeen.size() && plantSeen[plant] == 0;
    if (first) {
      plantSeen[plant] = 1;
    }
    rows.push_back(row);
    firstOfPlant.push_back(first ? 1 : 0);
  };
  const bool plantsAlone = m_pMatterFile == nullptr && m_pIndustryFile == nullptr;
  if (plantsAlone) {
    // The main sheet alone is asked for from the facility list: its order on the screen is
    // the facility list's, which the row list need not share.
    for (int entry = 0; entry < m_store.GetPlantListCount(); ++entry) {
      m_store.ThrowIfCancelled();
      const int row = m_store.GetPlantListValue(LIST_ROW, entry);
      const int plant = m_store.GetRowValue(ROW_PLANT_REC, row);
      if (m_store.GetPlantIndexValue(PLANTIDX_SELECTED, plant) != 0) {
        take(row);
      }
    }
  } else {
    for (int entry = 0; entry < m_store.GetRowListCount(); ++entry) {
      m_store.ThrowIfCancelled();
      if (m_store.GetRowListValue(LIST_CHECKED, entry) != 0) {
        take(m_store.GetRowListValue(LIST_ROW, entry));
      }
    }
  }
  const CDataRowRecord* const noRow = nullptr;
  auto rowOf = [&](std::size_t item) {
    return firstOfPlant[item] != 0 ? m_store.RowInJob(rows[item]) : noRow;
  };
  WriteBasicFile(*m_pPlantFile, rows.size(),
                 [&](std::size_t item, std::vector<std::string_view>& lines) {
                   if (const CDataRowRecord* row = rowOf(item)) {
                     lines.push_back(m_store.PlantLineWithEndInJob(row->m_nPlantRecord));
                   }
                 });
  if (m_pMatterFile != nullptr) {
    WriteBasicFile(
        *m_pMatterFile, rows.size(), [&](std::size_t item, std::vector<std::string_view>& lines) {
          lines.push_back(
              m_store.MatterLineWithEndInJob(m_store.RowInJob(rows[item])->m_nMatterRecord));
        });
  }
  if (m_pIndustryFile != nullptr) {
    const std::size_t written = WriteBasicFile(
        *m_pIndustryFile, rows.size(), [&](std::size_t item, std::vector<std::string_view>& lines) {
          if (const CDataRowRecord* row = rowOf(item)) {
            for (int industry = 0; industry < row->m_nIndustryCount; ++industry) {
              lines.push_back(m_store.IndustryLineWithEndInJob(row->m_nFirstIndustry + industry));
            }
          }
        });
    m_bIndustryWritten = written > 0;
  }
  DropIndustryFileWithoutLines();
}
