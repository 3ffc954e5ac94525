// The load job's first phase: taking the open files, then one validating and indexing pass
// over each of them.
#include "datastore/import/CBasicFileImport.h"

#include <algorithm>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CIndexKeyOrder.h"
#include "datastore/store/CJobError.h"
#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/helpers/csv_reader.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

// Offsets into a basic file are 32-bit, so a file must stay below 2 GB.
constexpr std::uint64_t kLargestFileSize = 0x7FFFFFFF;
// Mapped pages a pass may keep resident before it lets go of them.
constexpr std::size_t kResidentReadBudget = 16 << 20;
// Lines are counted in pieces of this size, so that the page budget applies to the count too.
constexpr std::size_t kCountPiece = 1 << 20;
// The cancel request is tested after this much work (and at the start).
constexpr std::int64_t kStepsPerCancelTest = 256;
// Only the first 11 bytes of the year (a 12-byte field buffer) are compared.
constexpr std::size_t kYearTextBytes = 11;

}  // namespace

CBasicFileImport::CBasicFileImport(CVelmoraData& store)
    : m_store(store), m_pages(kResidentReadBudget) {}

void CBasicFileImport::Run(const std::filesystem::path& requestedIndustryFile) {
  OpenFiles(requestedIndustryFile);
  for (BasicFile* file : {&m_plantFile, &m_matterFile, &m_industryFile}) {
    m_pages.Watch(file->contents);
    file->lines = CountLinesOf(file->contents);
  }
  m_nTotalSteps = std::max<std::int64_t>(
      1, (1 + kJoinStepsPerFacility) * static_cast<std::int64_t>(m_plantFile.lines) +
             static_cast<std::int64_t>(m_matterFile.lines + m_industryFile.lines));
  Step(0);
  IndexPlantFile();
  m_store.SetDataYear(m_nYear);
  IndexMatterFile();
  IndexIndustryFile();
  Join();
  m_pages.ReleaseAll();
}

void CBasicFileImport::OpenFiles(const std::filesystem::path& requestedIndustryFile) {
  const auto take = [](const platform::SharedReadFile* file,
                       const std::filesystem::path& requested, BasicFile& taken) {
    if (file == nullptr) {
      throw CCsvfileFormatException(platform::Cp932FromPath(requested), 0, JOBERR_FILE_OPEN);
    }
    taken.path = platform::Cp932FromPath(file->Path());
    if (file->Size() > kLargestFileSize) {
      throw CCsvfileFormatException(taken.path, 0, JOBERR_FILE_OPEN);
    }
    taken.contents = file->Contents();
  };
  take(m_store.GetPlantFileHandle(), m_store.GetPlantFilePath(), m_plantFile);
  take(m_store.GetMatterFileHandle(), m_store.GetMatterFilePath(), m_matterFile);
  // Without an industries file every facility simply has no further industries; a file that
  // was named but is not open must not be taken for that.
  if (!requestedIndustryFile.empty() || m_store.GetIndustryFileHandle() != nullptr) {
    take(m_store.GetIndustryFileHandle(), requestedIndustryFile, m_industryFile);
  }
}

std::size_t CBasicFileImport::CountLinesOf(std::string_view contents) {
  std::size_t lineEnds = 0;
  for (std::size_t start = 0; start < contents.size(); start += kCountPiece) {
    const std::string_view piece = contents.substr(start, kCountPiece);
    lineEnds += CountLineEnds(piece);
    m_pages.Count(piece.size());
  }
  // Bytes after the last LF form one more line.
  return lineEnds + (!contents.empty() && contents.back() != '\n' ? 1 : 0);
}

template <class Entry, class CheckLine>
void CBasicFileImport::IndexLines(const BasicFile& file, int secondKeyColumn,
                                  std::vector<Entry>& entries, CheckLine checkLine) {
  entries.assign(file.lines, Entry());
  const CIndexKeyOrder order(file.contents, secondKeyColumn);
  bool inOrder = true;
  std::size_t offset = 0;
  for (std::size_t index = 0; index < file.lines; ++index) {
    const std::string_view line = LineAt(file.contents, static_cast<std::int64_t>(offset));
    checkLine(static_cast<int>(index) + 1, line);
    entries[index].m_nOffset = static_cast<int>(offset);
    // Files written in key order, as they usually are, need no sort.
    if (inOrder && index > 0 &&
        order.Before(static_cast<std::uint32_t>(offset),
                     static_cast<std::uint32_t>(entries[index - 1].m_nOffset))) {
      inOrder = false;
    }
    m_pages.Count(line.size());
    Step(1);
    offset += line.size();
  }
  if (!inOrder) {
    order.Sort(entries);
  }
  m_pages.ReleaseAll();
}

int CBasicFileImport::CountFieldsOrThrow(const BasicFile& file, int lineNumber,
                                         std::string_view line) {
  // The reader would take a NUL byte for the end of the line and miss what follows it.
  const int count = line.find('\0') == std::string_view::npos ? CountCsvFields(line) : -1;
  if (count < 0) {
    throw CCsvfileFormatException(file.path, lineNumber, JOBERR_CSV_FORMAT);
  }
  return count;
}

void CBasicFileImport::CheckPlantLine(int lineNumber, std::string_view line) {
  const int count = CountFieldsOrThrow(m_plantFile, lineNumber, line);
  if (count != kPlantColumnCount && count != kPlantColumnCountFrom2023) {
    m_store.ThrowPlantFileError(lineNumber, JOBERR_CSV_FIELDS);
  }
  GetCsvField(line, kPlantYearColumn, m_strScratch);
  const std::string_view yearText = std::string_view(m_strScratch).substr(0, kYearTextBytes);
  if (lineNumber == 1) {
    m_strYear = yearText;
    m_nYear = platform::AtoI(m_strYear);
    m_store.CheckPlantColumnCount(lineNumber, count, m_nYear);
    m_store.GetSearchItem().LoadMasters(m_strYear);
    m_store.GetSyukeiItem().LoadMasters(m_strYear);
    m_store.GetHikakuItem().LoadMasters(m_strYear);
    return;
  }
  if (yearText != m_strYear) {
    m_store.ThrowPlantFileError(lineNumber, JOBERR_CSV_YEARS);
  }
  m_store.CheckPlantColumnCount(lineNumber, count, m_nYear);
}

void CBasicFileImport::IndexPlantFile() {
  if (m_plantFile.lines == 0) {
    // An empty main sheet reads as one empty line: one field where 22 belong.
    m_store.ThrowPlantFileError(1, JOBERR_CSV_FIELDS);
  }
  IndexLines(m_plantFile, -1, m_plantIndex,
             [this](int lineNumber, std::string_view line) { CheckPlantLine(lineNumber, line); });
  const int columns = PlantColumnCount(m_nYear);
  for (CPlantIndexEntry& entry : m_plantIndex) {
    entry.m_nColumns = columns;
  }
}

void CBasicFileImport::IndexMatterFile() {
  // The layout follows the data year; a line of the other layout is a wrong field count.
  const int columns = MatterColumnCount(m_nYear);
  IndexLines(m_matterFile, kMatterAttachNoColumn, m_matterIndex,
             [this, columns](int lineNumber, std::string_view line) {
               if (CountFieldsOrThrow(m_matterFile, lineNumber, line) != columns) {
                 throw CCsvfileFormatException(m_matterFile.path, lineNumber, JOBERR_CSV_FIELDS);
               }
             });
  for (CMatterIndexEntry& entry : m_matterIndex) {
    entry.m_nColumns = columns;
  }
}

void CBasicFileImport::IndexIndustryFile() {
  IndexLines(m_industryFile, kIndustryCodeColumn, m_industryIndex,
             [this](int lineNumber, std::string_view line) {
               if (CountFieldsOrThrow(m_industryFile, lineNumber, line) != kIndustryColumnCount) {
                 throw CCsvfileFormatException(m_industryFile.path, lineNumber,
                                               JOBERR_CSV_FIELDS);
               }
             });
}

void CBasicFileImport::Step(std::int64_t steps) {
  m_nSteps += steps;
  const int progress = static_cast<int>(m_nSteps * JOB_PROGRESS_MAX / m_nTotalSteps);
  if (progress != m_nProgress) {
    m_nProgress = progress;
    m_store.SetProgress(progress);
  }
  if (m_nSteps >= m_nNextCancelTest) {
    m_store.ThrowIfCancelled();
    m_nNextCancelTest = m_nSteps + kStepsPerCancelTest;
  }
}
