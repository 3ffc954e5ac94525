// The export worker's dispatch and the files it writes.
#include "output/export/COutputWorker.h"

#include "datastore/store/CVelmoraData.h"
#include "output/export/CExcelOutputFile.h"
#include "output/export/CTextOutputFile.h"
#include "platform/paths.h"
#include "platform/shared_read_file.h"
#include "platform/text_in_ranges.h"
#include "platform/work_chunks.h"

namespace {

// Mapped pages the export may keep resident before it lets go of them.
constexpr std::size_t kResidentReadBudget = 16 << 20;

// Of a workbook's job's threads, those that compress the sheet while the others format its
// rows: compressing a piece of rows takes about as long as formatting them.
int CompressionThreads(int threads) { return threads / 2; }

}  // namespace

COutputWorker::COutputWorker(CVelmoraData& store) : m_store(store), m_pages(kResidentReadBudget) {}

void COutputWorker::Run() {
  m_store.GetOutputSettings(m_request);
  m_bNewFormat = m_store.IsNewFormatData() != 0;
  const int threads = platform::WorkThreads();
  m_nCompressionThreads =
      m_request.m_nFormat == OUTPUT_FORMAT_XLSX ? CompressionThreads(threads) : 0;
  m_crew.emplace(threads - m_nCompressionThreads);
  for (const platform::SharedReadFile* file :
       {m_store.GetPlantFileHandle(), m_store.GetMatterFileHandle(),
        m_store.GetIndustryFileHandle()}) {
    if (file != nullptr) {
      m_pages.Watch(file->Contents());
    }
  }
  try {
    switch (m_request.m_nKind) {
      case OUTPUT_BASIC:
        if (m_request.m_nOrder == OUTPUT_ORDER_KEY) {
          OutputBasic();
        } else {
          OutputBasicInListOrder();
        }
        break;
      case OUTPUT_MERGED:
      case OUTPUT_STATISTICS:
        OutputJoined();
        break;
      default:
        return;
    }
    // Success is reported only for files that reached the disk whole.
    CloseAll();
  } catch (...) {
    m_pages.ReleaseAll();
    DiscardAll();
    throw;
  }
  m_pages.ReleaseAll();
}

COutputFile& COutputWorker::OpenOutput(const std::filesystem::path& path) {
  // A basic file that any page has loaded is never written: its data would be pulled from
  // under that page.
  if (path.empty() || platform::SharedReadFile::IsOpenAnywhere(path)) {
    FailOn(path);
  }
  if (m_request.m_nFormat == OUTPUT_FORMAT_XLSX) {
    // A workbook's close takes a while: a cancel is seen during it, too.
    m_files.push_back(std::make_unique<CExcelOutputFile>(
        path, [this] { m_store.ThrowIfCancelled(); }, m_nCompressionThreads));
  } else {
    m_files.push_back(std::make_unique<CTextOutputFile>(path));
  }
  if (!m_files.back()->Open()) {
    FailOn(path);
  }
  return *m_files.back();
}

void COutputWorker::WriteRecord(COutputFile& file, const std::vector<std::string>& fields) {
  if (!file.WriteRecord(fields)) {
    FailOn(file.GetPath());
  }
}

void COutputWorker::WriteSheetRows(CExcelOutputFile& file, std::size_t items,
                                   const AppendSheetRow& append) {
  const int firstRow = file.RowsWritten();
  std::vector<XlsxRowFormat> formats(static_cast<std::size_t>(m_crew->Workers()));
  platform::FormatTextInRanges(
      *m_crew, items, kLeastSheetRowsPerRange,
      [&](std::size_t begin, std::size_t end, int worker, std::string& xml) {
        XlsxRowFormat& format = formats.at(static_cast<std::size_t>(worker));
        for (std::size_t item = begin; item < end; ++item) {
          if ((item - begin) % kCheckRows == 0) {
            m_store.ThrowIfCancelled();
          }
          if (!append(item, worker, firstRow + static_cast<int>(item), format, xml)) {
            FailOn(file.GetPath());
          }
        }
        format.EndRow(xml);
        return end - begin;
      },
      [&](const std::string& xml, std::size_t rows) {
        if (!file.WriteRowsXml(xml, static_cast<int>(rows))) {
          FailOn(file.GetPath());
        }
        CountWritten(rows);
      },
      kMostSheetRowsPerRange);
  if (!file.PauseCompression()) {
    FailOn(file.GetPath());
  }
  for (const XlsxRowFormat& format : formats) {
    file.IncludeCells(format.Sheet());
  }
}

void COutputWorker::CountWritten(std::size_t lines) {
  m_nWritten += static_cast<int>(lines);
  m_store.SetProgressRatio(m_nWritten, m_nTotal);
}

void COutputWorker::CloseAll() {
  // Every file is finished before any takes its target's place, so a file that fails leaves
  // all targets as they were.
  for (const std::unique_ptr<COutputFile>& file : m_files) {
    if (!file->Close()) {
      FailOn(file->GetPath());
    }
  }
  // Lines read from a file that changed meanwhile may be zero bytes or another file's: no
  // target is replaced with them. This is the job's last look at its inputs: once a target is
  // replaced the export has succeeded, whatever becomes of the inputs later.
  m_store.ThrowIfFilesChangedBeforeResult();
  for (std::size_t index = 0; index < m_files.size(); ++index) {
    if (!m_files[index]->Commit()) {
      // The files already in place give way to the earlier ones again: a failed export leaves
      // every target as it was.
      for (std::size_t committed = index; committed-- > 0;) {
        m_files[committed]->Revert();
      }
      FailOn(m_files[index]->GetPath());
    }
  }
  // The earlier files kept aside for a revert go with the files.
  DiscardAll();
  // An industries file that got no line is not written; an earlier file at its path would
  // otherwise pass for the industries of the files just written.
  if (!m_droppedPath.empty()) {
    platform::RemoveRegularFile(m_droppedPath);
  }
}

void COutputWorker::DiscardAll() {
  for (const std::unique_ptr<COutputFile>& file : m_files) {
    file->Discard();
  }
  m_files.clear();
}

void COutputWorker::FailOn(const std::filesystem::path& path) {
  CJobError error;
  error.m_strFile = platform::Cp932FromPath(path);
  m_store.SetJobError(error);
  throw INSIDE_FILE_ERROR;
}
