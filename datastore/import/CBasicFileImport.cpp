// The load job's first phase: taking the open files, then one validating and indexing pass
// over each of them, split into chunks that the job's threads read side by side.
#include "datastore/import/CBasicFileImport.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/import/CsvLineScanner.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/cp932.h"
#include "platform/mapped_page_budget.h"
#include "platform/numbers.h"
#include "platform/page_allocator.h"
#include "platform/paths.h"
#include "platform/shared_read_file.h"
#include "platform/work_chunks.h"

namespace {

// Offsets into a basic file are 32-bit, so a file must stay below 2 GB.
constexpr std::uint64_t kLargestFileSize = 0x7FFFFFFF;
// Only the first 11 bytes of the year (a 12-byte field buffer) are compared.
constexpr std::size_t kYearTextBytes = 11;
// A file is split into chunks of at least this size, a few per thread so that the threads
// end together.
constexpr std::size_t kLeastChunkBytes = 64 << 10;
constexpr int kChunksPerThread = 4;
// The progress is set and the cancel request tested after this much of a chunk (and at the
// start of every chunk), so that even a file of very long lines answers a cancel at once.
constexpr std::size_t kCheckBytes = 64 << 10;
constexpr std::size_t kCheckLines = 64;
// The pass copies a chunk this much at a time (more for a longer line) into its thread's buffer,
// which stays in the processor's cache. On the KVM guest the program is tuned on (8 cores,
// Linux 6.18) the first touch of a cached file's page through its mapping took 10-15 us and
// reading the page 1-1.4 us; where a first touch costs no more than a read, this gains nothing.
constexpr std::size_t kPieceBytes = 128 << 10;
// The room of the kept lines is mapped in this much at a time as a chunk's lines are written:
// one call instead of a page fault per page. On the KVM guest the program is tuned on, a fresh
// page cost 50-80 us by fault and about 1 us when mapped in by the call.
constexpr std::size_t kMappedInBytes = 64 << 10;
// Field starts noted per line: more than any layout has, so a longer line is still counted.
constexpr int kNotedFieldStarts = kMatterColumnCountFrom2010 + 1;
static_assert(kNotedFieldStarts >= CMatterAmountCache::kNotedStarts);
// The passes fill the first half of the progress, the join the second.
constexpr int kPassProgress = JOB_PROGRESS_MAX / 2;

template <std::size_t N>
void CopyCode(char (&destination)[N], const std::string& code) {
  const std::size_t length = std::min(code.size(), N - 1);
  std::memcpy(destination, code.data(), length);
  destination[length] = '\0';
}

// Field `column` of a scanned line whose count reaches past it, as GetCsvField reads it; a
// field that is not a view of the line is read into `copy`.
std::string_view FieldAt(std::string_view line, const std::vector<std::uint32_t>& starts,
                         const CsvLineScan& scan, int column, std::string& copy) {
  return ScannedCsvField(line, starts.data(), scan, column, copy);
}

// The whole lines of `file` from byte `from` (the start of a line) on that a piece holds, at
// least one, copied into `buffer`, and at `end` the last line of a chunk whether or not an LF
// ends it. Where the file cannot be read any more (it has shrunk), the rest of the chunk as the
// mapping shows it.
std::string_view ReadPiece(const platform::SharedReadFile& file, std::string_view contents,
                           std::size_t from, std::size_t end, std::vector<char>& buffer) {
  if (buffer.size() < kPieceBytes) {
    buffer.resize(kPieceBytes);
  }
  for (;;) {
    const std::size_t count = std::min(buffer.size(), end - from);
    if (!file.ReadAt(from, count, buffer.data())) {
      return contents.substr(from, end - from);
    }
    if (from + count == end) {
      return {buffer.data(), count};
    }
    if (const void* lastLineEnd = ::memrchr(buffer.data(), '\n', count); lastLineEnd != nullptr) {
      return {buffer.data(),
              static_cast<std::size_t>(static_cast<const char*>(lastLineEnd) - buffer.data()) + 1};
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

CBasicFileImport::CBasicFileImport(CVelmoraData& store) : m_store(store) {}

void CBasicFileImport::Run(const std::filesystem::path& requestedIndustryFile) {
  OpenFiles(requestedIndustryFile);
  m_nTotalBytes =
      std::max<std::uint64_t>(1, m_plantFile.contents.size() + m_matterFile.contents.size() +
                                     m_industryFile.contents.size());
  m_scratch.resize(static_cast<std::size_t>(m_crew.Workers()));
  for (WorkerScratch& scratch : m_scratch) {
    scratch.starts.resize(kNotedFieldStarts);
  }
  SetProgressOnce(0);
  m_store.ThrowIfCancelled();
  PlantLine first;
  const std::size_t firstLineBytes = ReadFirstPlantLine(first);
  AddPassBytes(firstLineBytes);
  IndexFiles(first, firstLineBytes);
  Join();
}

void CBasicFileImport::IndexFiles(const PlantLine& first, std::size_t firstLineBytes) {
  const FilePass passes[] = {PlantPass(first, firstLineBytes), MatterPass(), IndustryPass()};
  int chunks = 1;
  for (const FilePass& pass : passes) {
    chunks += pass.chunks;
  }
  // The tables come first, as the lowest chunk: its failure is the one rethrown.
  m_crew.RunChunks(chunks, [&](int chunk, int worker) {
    if (chunk == 0) {
      LoadAnalysisMasters();
      return;
    }
    --chunk;
    for (const FilePass& pass : passes) {
      if (chunk < pass.chunks) {
        pass.readChunk(chunk, worker);
        return;
      }
      chunk -= pass.chunks;
    }
  });
  passes[0].finish();
  m_store.SetDataYear(m_nYear);
  passes[1].finish();
  passes[2].finish();
}

void CBasicFileImport::LoadAnalysisMasters() {
  // Each load reads a dozen files, so a cancel request is looked at between them.
  m_store.GetSyukeiItem().LoadMasters(m_strYear);
  m_store.ThrowIfCancelled();
  m_store.GetHikakuItem().LoadMasters(m_strYear);
  m_store.ThrowIfCancelled();
}

void CBasicFileImport::OpenFiles(const std::filesystem::path& requestedIndustryFile) {
  const auto take = [](const platform::SharedReadFile* file, const std::filesystem::path& requested,
                       BasicFile& taken) {
    if (file == nullptr) {
      throw CCsvfileFormatException(platform::Cp932FromPath(requested), 0, JOBERR_FILE_OPEN);
    }
    taken.file = file;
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

template <class Line, class ReadLine>
CBasicFileImport::FilePass CBasicFileImport::PassOverLines(const BasicFile& file, std::size_t start,
                                                           const Line* firstLine, bool secondKey,
                                                           std::size_t leastLineBytes,
                                                           LineChunks<Line>& chunks,
                                                           ReadLine readLine) {
  const std::string_view contents = file.contents;
  const std::size_t size = std::max(contents.size(), start);
  const std::size_t rest = size - start;
  const int threads = m_crew.Workers();
  const int count =
      threads == 1
          ? 1
          : static_cast<int>(std::clamp<std::size_t>(
                rest / kLeastChunkBytes, 1, static_cast<std::size_t>(threads * kChunksPerThread)));
  // What the chunks share while they are read.
  struct Pass {
    std::vector<std::size_t> bounds;
    std::vector<std::size_t> capacities;
    std::vector<ChunkError> errors;
    std::vector<char> inOrder;
    std::atomic<int> firstError;
  };
  const auto pass = std::make_shared<Pass>();
  // Every chunk begins at the start of a line.
  std::vector<std::size_t>& bounds = pass->bounds;
  bounds.assign(static_cast<std::size_t>(count) + 1, size);
  bounds[0] = start;
  for (std::size_t chunk = 1; chunk < bounds.size() - 1; ++chunk) {
    const std::size_t nominal = start + rest / static_cast<std::size_t>(count) * chunk;
    const std::size_t lineEnd = contents.find('\n', nominal - 1);
    bounds[chunk] =
        std::max(bounds[chunk - 1], lineEnd == std::string_view::npos ? size : lineEnd + 1);
  }

  // A line the caller has read comes first, in a chunk of its own. A well-formed line has at
  // least `leastLineBytes` bytes; one more is room for a line without its end or a malformed
  // one, which ends the chunk.
  const std::size_t firstChunk = firstLine != nullptr ? 1 : 0;
  std::vector<std::size_t>& capacities = pass->capacities;
  capacities.assign(firstChunk, 1);
  for (int chunk = 0; chunk < count; ++chunk) {
    capacities.push_back(
        (bounds[static_cast<std::size_t>(chunk) + 1] - bounds[static_cast<std::size_t>(chunk)]) /
            leastLineBytes +
        1);
  }
  chunks.Allocate(capacities);
  if (firstLine != nullptr) {
    chunks.Lines(0)[0] = *firstLine;
    chunks.SetSize(0, 1);
  }

  pass->errors.resize(static_cast<std::size_t>(count));
  pass->inOrder.assign(static_cast<std::size_t>(count), 1);
  pass->firstError = count;

  FilePass filePass;
  filePass.chunks = count;
  filePass.readChunk = [this, &file, contents, firstChunk, secondKey, &chunks, readLine, pass](
                           int chunk, int worker) {
    const std::vector<std::size_t>& bounds = pass->bounds;
    const std::vector<std::size_t>& capacities = pass->capacities;
    std::vector<ChunkError>& errors = pass->errors;
    std::vector<char>& inOrder = pass->inOrder;
    std::atomic<int>& firstError = pass->firstError;
    m_store.ThrowIfCancelled();
    WorkerScratch& scratch = m_scratch[static_cast<std::size_t>(worker)];
    const std::size_t index = firstChunk + static_cast<std::size_t>(chunk);
    Line* const lines = chunks.Lines(index);
    std::size_t kept = 0;
    std::size_t mappedIn = 0;
    const std::size_t end = bounds[static_cast<std::size_t>(chunk) + 1];
    std::size_t uncounted = 0;
    std::size_t uncountedLines = 0;
    // Reads the lines of `piece`, which starts at byte `from` of the file; false after a
    // malformed line, or once a chunk before this one has one: the chunk is of no use any more.
    const auto readPiece = [&](std::string_view piece, std::size_t from) {
      CsvLineScanner scanner(piece, 0, piece.size());
      while (!scanner.AtEnd()) {
        if (chunk > firstError.load(std::memory_order_relaxed)) {
          return false;
        }
        const std::size_t position = from + scanner.Position();
        std::string_view line;
        CsvLineScan scan;
        int code = scanner.Next(line, scratch.starts.data(),
                                static_cast<int>(scratch.starts.size()), scan);
        uncounted += line.size();
        if (++uncountedLines >= kCheckLines || uncounted >= kCheckBytes) {
          AddPassBytes(uncounted);
          uncounted = 0;
          uncountedLines = 0;
        }
        if (kept == mappedIn) {
          mappedIn = std::min(capacities[index], kept + kMappedInBytes / sizeof(Line));
          platform::PrefaultPages(lines + kept, (mappedIn - kept) * sizeof(Line));
        }
        Line& entry = lines[kept];
        entry.offset = static_cast<std::uint32_t>(position);
        entry.length = static_cast<std::uint32_t>(line.size());
        if (code == 0) {
          code = readLine(scratch, WithoutLoneLineFeed(line), scan, entry);
        }
        if (code != 0) {
          errors[static_cast<std::size_t>(chunk)] = {kept, code};
          for (int seen = firstError.load(); chunk < seen;) {
            if (firstError.compare_exchange_weak(seen, chunk)) {
              break;
            }
          }
          return false;
        }
        // Files written in key order, as they usually are, need no sort.
        if (kept > 0 && IndexedLineBefore(entry, lines[kept - 1], secondKey)) {
          inOrder[static_cast<std::size_t>(chunk)] = 0;
        }
        ++kept;
      }
      return true;
    };
    for (std::size_t from = bounds[static_cast<std::size_t>(chunk)]; from < end;) {
      const std::string_view piece = ReadPiece(*file.file, contents, from, end, scratch.piece);
      if (!readPiece(piece, from)) {
        break;
      }
      from += piece.size();
    }
    chunks.SetSize(index, kept);
    AddPassBytes(uncounted);
  };
  filePass.finish = [&file, contents, start, firstChunk, secondKey, count, &chunks, pass] {
    const std::vector<ChunkError>& errors = pass->errors;
    const std::vector<char>& inOrder = pass->inOrder;
    if (const int chunk = pass->firstError.load(); chunk < count) {
      std::size_t lineNumber = errors[static_cast<std::size_t>(chunk)].line + 1;
      for (std::size_t earlier = 0; earlier < firstChunk + static_cast<std::size_t>(chunk);
           ++earlier) {
        lineNumber += chunks.Size(earlier);
      }
      throw CCsvfileFormatException(file.path, static_cast<int>(lineNumber),
                                    errors[static_cast<std::size_t>(chunk)].code);
    }
    // The pages the chunks' bounds were looked for in.
    platform::ReleaseMappedPages(contents.substr(start));
    bool sorted = std::find(inOrder.begin(), inOrder.end(), 0) == inOrder.end();
    const Line* previous = nullptr;
    for (std::size_t chunk = 0; chunk < chunks.ChunkCount(); ++chunk) {
      if (chunks.Size(chunk) > 0) {
        const Line* lines = chunks.Lines(chunk);
        sorted =
            sorted && (previous == nullptr || !IndexedLineBefore(lines[0], *previous, secondKey));
        previous = &lines[chunks.Size(chunk) - 1];
      }
    }
    if (!sorted) {
      chunks.Gather();
      std::sort(chunks.Lines(0), chunks.Lines(0) + chunks.Size(0),
                [secondKey](const Line& left, const Line& right) {
                  return IndexedLineBefore(left, right, secondKey);
                });
    }
  };
  return filePass;
}

void CBasicFileImport::AddPassBytes(std::size_t bytes) {
  m_store.ThrowIfCancelled();
  const std::uint64_t done = m_nPassBytes += bytes;
  SetProgressOnce(static_cast<int>(done * kPassProgress / m_nTotalBytes));
}

void CBasicFileImport::AddJoinedFacilities(std::size_t facilities, std::size_t total) {
  m_store.ThrowIfCancelled();
  const std::uint64_t done = m_nJoinedFacilities += facilities;
  SetProgressOnce(kPassProgress + static_cast<int>(done * (JOB_PROGRESS_MAX - kPassProgress) /
                                                   std::max<std::size_t>(total, 1)));
}

void CBasicFileImport::SetProgressOnce(int progress) {
  // Threads report side by side; the progress only ever grows.
  std::lock_guard lock(m_progressLock);
  if (progress > m_nProgress) {
    m_nProgress = progress;
    m_store.SetProgress(progress);
  }
}

void CBasicFileImport::ReadKey(WorkerScratch& scratch, std::string_view line,
                               const CsvLineScan& scan, IndexedLine& entry) {
  const std::string_view key = FieldAt(line, scratch.starts, scan, kReferenceColumn, scratch.field);
  std::size_t length = key.size();
  if (length > static_cast<std::size_t>(CDataRowRecord::kKeyLength)) {
    // A double-byte character across the cut goes whole.
    length = platform::CharacterStart(key, CDataRowRecord::kKeyLength);
  }
  std::memset(entry.key, 0, sizeof entry.key);
  std::memcpy(entry.key, key.data(), length);
}

int CBasicFileImport::ReadKeyedLine(WorkerScratch& scratch, std::string_view line,
                                    const CsvLineScan& scan, int columns, int numberColumn,
                                    IndexedLine& entry) {
  if (scan.count != columns) {
    return JOBERR_CSV_FIELDS;
  }
  ReadKey(scratch, line, scan, entry);
  entry.number = platform::AtoI(FieldAt(line, scratch.starts, scan, numberColumn, scratch.field));
  return 0;
}

std::size_t CBasicFileImport::ReadFirstPlantLine(PlantLine& entry) {
  if (m_plantFile.contents.empty()) {
    // An empty main sheet reads as one empty line: one field where 22 belong.
    m_store.ThrowPlantFileError(1, JOBERR_CSV_FIELDS);
  }
  WorkerScratch& scratch = m_scratch.front();
  CsvLineScanner scanner(m_plantFile.contents, 0, m_plantFile.contents.size());
  std::string_view line;
  CsvLineScan scan;
  if (const int code =
          scanner.Next(line, scratch.starts.data(), static_cast<int>(scratch.starts.size()), scan);
      code != 0) {
    throw CCsvfileFormatException(m_plantFile.path, 1, code);
  }
  const std::string_view record = WithoutLoneLineFeed(line);
  const int count = scan.count;
  if (count != kPlantColumnCount && count != kPlantColumnCountFrom2023) {
    m_store.ThrowPlantFileError(1, JOBERR_CSV_FIELDS);
  }
  m_strYear = FieldAt(record, scratch.starts, scan, kPlantYearColumn, scratch.field)
                  .substr(0, kYearTextBytes);
  m_nYear = platform::AtoI(m_strYear);
  if (!IsPlausibleDataYear(m_nYear)) {
    m_store.ThrowPlantFileError(1, JOBERR_CSV_FIELDS);
  }
  m_store.CheckPlantColumnCount(1, count, m_nYear);
  m_nPlantColumns = count;
  // The pass reads the area codes from the search's tables; the other tables load beside it.
  m_store.GetSearchItem().LoadMasters(m_strYear);
  m_store.ThrowIfCancelled();
  entry.offset = 0;
  entry.length = static_cast<std::uint32_t>(line.size());
  FillPlantLine(scratch, record, scan, entry);
  return line.size();
}

int CBasicFileImport::ReadPlantLine(WorkerScratch& scratch, std::string_view line,
                                    const CsvLineScan& scan, PlantLine& entry) {
  const int count = scan.count;
  if (count != kPlantColumnCount && count != kPlantColumnCountFrom2023) {
    return JOBERR_CSV_FIELDS;
  }
  const std::string_view year =
      FieldAt(line, scratch.starts, scan, kPlantYearColumn, scratch.field);
  if (year.substr(0, kYearTextBytes) != m_strYear) {
    return JOBERR_CSV_YEARS;
  }
  if (count != m_nPlantColumns) {
    return JOBERR_CSV_FIELDS;
  }
  FillPlantLine(scratch, line, scan, entry);
  return 0;
}

void CBasicFileImport::FillPlantLine(WorkerScratch& scratch, std::string_view line,
                                     const CsvLineScan& scan, PlantLine& entry) {
  ReadKey(scratch, line, scan, entry);
  entry.number = platform::AtoI(FieldAt(
      line, scratch.starts, scan, PlantColumn(kPlantMatterCountColumn, m_nYear), scratch.field));
  const std::string_view prefName = FieldAt(
      line, scratch.starts, scan, PlantColumn(kPlantPrefectureColumn, m_nYear), scratch.prefName);
  const std::string_view cityName = FieldAt(
      line, scratch.starts, scan, PlantColumn(kPlantMunicipalityColumn, m_nYear), scratch.cityName);
  SetAreaCodes(scratch, prefName, cityName, entry);
  // The aggregation by industry reads the code in the layout of the line's own year.
  const bool newFormat = IsYearFrom2023(
      platform::AtoI(FieldAt(line, scratch.starts, scan, kPlantYearColumn, scratch.field)));
  const std::string_view code =
      FieldAt(line, scratch.starts, scan, PlantColumnInLayout(kPlantIndustryCodeColumn, newFormat),
              scratch.field);
  entry.industryCodeLength = -1;
  if (code.size() <= sizeof entry.industryCode) {
    entry.industryCodeLength = static_cast<std::int8_t>(code.size());
    std::memcpy(entry.industryCode, code.data(), code.size());
  }
}

void CBasicFileImport::SetAreaCodes(WorkerScratch& scratch, std::string_view prefName,
                                    std::string_view cityName, PlantLine& entry) {
  // A name holds no NUL byte (the validation refused those), so the NUL separates the two.
  scratch.place.assign(prefName).append(1, '\0').append(cityName);
  auto found = scratch.areaCodes.find(scratch.place);
  if (found == scratch.areaCodes.end()) {
    std::pair<std::string, std::string> codes;
    bool known = false;
    {
      std::lock_guard lock(m_areaCodesLock);
      if (const auto shared = m_areaCodes.find(scratch.place); shared != m_areaCodes.end()) {
        codes = shared->second;
        known = true;
      }
    }
    // Looked up outside the lock, which the other threads would otherwise wait on for the
    // whole walk of the municipality table; two threads rarely meet a new place at once.
    if (!known) {
      m_store.GetSearchItem().GetAreaCodeFixed(prefName, cityName, codes.first, codes.second);
      std::lock_guard lock(m_areaCodesLock);
      m_areaCodes.emplace(scratch.place, codes);
    }
    found = scratch.areaCodes.emplace(scratch.place, std::move(codes)).first;
  }
  CopyCode(entry.pref, found->second.first);
  CopyCode(entry.city, found->second.second);
}

CBasicFileImport::FilePass CBasicFileImport::PlantPass(const PlantLine& first,
                                                       std::size_t firstLineBytes) {
  // A main-sheet line has at least one byte per field.
  return PassOverLines(
      m_plantFile, firstLineBytes, &first, false, kPlantColumnCount, m_plantLines,
      [this](WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
             PlantLine& entry) { return ReadPlantLine(scratch, line, scan, entry); });
}

CBasicFileImport::FilePass CBasicFileImport::MatterPass() {
  // The layout follows the data year; a line of the other layout is a wrong field count.
  const int columns = MatterColumnCount(m_nYear);
  return PassOverLines<MatterLine>(
      m_matterFile, 0, nullptr, true, static_cast<std::size_t>(columns), m_matterLines,
      [columns](WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
                MatterLine& entry) {
        const int code = ReadKeyedLine(scratch, line, scan, columns, kMatterAttachNoColumn, entry);
        if (code == 0) {
          entry.kept = CMatterAmountCache::ReadLine(line, scratch.starts.data(), scan, columns,
                                                    scratch.field);
        }
        return code;
      });
}

CBasicFileImport::FilePass CBasicFileImport::IndustryPass() {
  return PassOverLines<IndexedLine>(
      m_industryFile, 0, nullptr, true, kIndustryColumnCount, m_industryLines,
      [](WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
         IndexedLine& entry) {
        return ReadKeyedLine(scratch, line, scan, kIndustryColumnCount, kIndustryCodeColumn, entry);
      });
}
