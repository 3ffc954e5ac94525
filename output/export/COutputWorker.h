#pragma once
// The export job's worker. It reads the store's request once and writes the files of its
// kind, order and format: the basic files with the marked records' lines as they stand, or
// one merged or statistics file, as text or xlsx. It runs on the store's job thread and
// reaches the store through its locked operations only.
//
// Whatever ends it early (a file that cannot be created, written or closed, a cancel, memory
// running out) first discards every file it opened, then travels on to the store's job
// engine as INSIDE_FILE_ERROR (with the file's path in the error record), INSIDE_CANCEL or
// std::bad_alloc.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/store/COutputSettings.h"
#include "output/export/COutputFile.h"
#include "platform/mapped_page_budget.h"
#include "platform/work_chunks.h"

class CExcelOutputFile;
class CExportRecordFormat;
class CTextOutputFile;
class CVelmoraData;
class XlsxRowFormat;

class COutputWorker {
 public:
  explicit COutputWorker(CVelmoraData& store);

  // The whole job; the files are closed when it returns.
  void Run();

 private:
  // The records or rows are read in ranges of at least this many places on the job's threads;
  // the cancel request is looked at after this many places of a range.
  static constexpr std::size_t kLeastPlacesPerRange = 1024;
  static constexpr std::size_t kCheckRows = 256;
  // A sheet row's XML is several times its text: smaller ranges keep the threads' buffers
  // small.
  static constexpr std::size_t kLeastSheetRowsPerRange = 64;
  static constexpr std::size_t kMostSheetRowsPerRange = 256;

  // Basic files (COutputWorker_basic.cpp).
  void OutputBasic();
  void OutputBasicInListOrder();
  void OpenBasicFiles();
  // Appends to `lines` the lines that item `item` gives a file, in order; called on the job's
  // threads.
  using ItemLines = std::function<void(std::size_t item, std::vector<std::string_view>& lines)>;
  // Writes the lines of items 0 .. items - 1 to `file` in item order; returns how many.
  std::size_t WriteBasicFile(COutputFile& file, std::size_t items, const ItemLines& linesOf);
  void DropIndustryFileWithoutLines();

  // Merged and statistics files (COutputWorker_joined.cpp).
  void OutputJoined();
  // The places the rows are read from: the store's rows in key order, the list's entries in
  // list order.
  std::size_t RowPlaces() const;
  // The rows the file gets from places begin .. end - 1, in the request's order; read by the
  // job's threads.
  void RowsToWrite(std::size_t begin, std::size_t end, std::vector<int>& rows) const;
  std::string GetStatisticsUnitText();
  void WriteJoinedText(CTextOutputFile& file, const CExportRecordFormat& format);

  // Files (COutputWorker.cpp).
  COutputFile& OpenOutput(const std::filesystem::path& path);
  void WriteRecord(COutputFile& file, const std::vector<std::string>& fields);
  // Appends row `row` of the sheet, made of item `item`, to `xml` with `format`; `worker` names
  // the thread (below the crew's Workers()). False when a cell is refused.
  using AppendSheetRow = std::function<bool(std::size_t item, int worker, int row,
                                            XlsxRowFormat& format, std::string& xml)>;
  // Items 0 .. items - 1 as the workbook's next rows, formatted in ranges on the crew's
  // threads and written in order; the workbook's compression threads end with them.
  void WriteSheetRows(CExcelOutputFile& file, std::size_t items, const AppendSheetRow& append);
  // Counts lines written, for the progress.
  void CountWritten(std::size_t lines);
  // Counts a line read from the loaded basic files against the resident-page budget.
  void CountRead(std::string_view line) { m_pages.Count(line.size()); }
  void CloseAll();
  void DiscardAll();
  [[noreturn]] void FailOn(const std::filesystem::path& path);

  CVelmoraData& m_store;
  COutputSettings m_request;
  // The job's threads (made by Run): for a workbook some compress its sheet while the crew's
  // format the rows, so that together they are no more than the job may use.
  std::optional<platform::WorkCrew> m_crew;
  int m_nCompressionThreads = 0;
  bool m_bNewFormat = false;
  std::vector<std::unique_ptr<COutputFile>> m_files;
  COutputFile* m_pPlantFile = nullptr;
  COutputFile* m_pMatterFile = nullptr;
  COutputFile* m_pIndustryFile = nullptr;
  bool m_bIndustryWritten = false;
  std::filesystem::path m_droppedPath;  // the industries file dropped for want of lines
  int m_nWritten = 0;                   // lines written, for the progress
  int m_nTotal = 0;                     // lines the job writes
  // An export reads every line of the mapped basic files; the pages it has read are let go
  // as it goes, so the walk does not raise the process's peak memory.
  platform::MappedPageBudget m_pages;
};
