#pragma once
// The load job of a data set: takes the basic files that the store has open, validates every
// line, builds the sorted line-offset index of each file and joins facilities, substance lines
// and industry lines into the store's rows and both display lists. Each file is read once, in
// chunks on the machine's cores, the three files side by side on threads started once for every
// phase of the import: the pass copies a piece of its chunk at a time into a buffer
// of its thread, which costs less than touching the file's mapped pages, validates each line
// and keeps its offset and the keys the index and the join need; the sort and the join work on
// the kept keys alone.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datastore/helpers/csv_reader.h"
#include "datastore/import/IndexedLine.h"
#include "datastore/store/CDataListEntry.h"
#include "platform/work_chunks.h"

class CVelmoraData;
namespace platform {
class SharedReadFile;
}

class CBasicFileImport {
 public:
  explicit CBasicFileImport(CVelmoraData& store);

  // Imports the store's open files; `requestedIndustryFile` is the industries file the user
  // named (empty for none), which must then be open. On success the store holds the indexes,
  // rows, lists and data year. Throws CCsvfileFormatException for a bad file or line,
  // INSIDE_CANCEL on a cancel request and std::bad_alloc; the caller then clears the store.
  void Run(const std::filesystem::path& requestedIndustryFile);

 private:
  struct BasicFile {
    const platform::SharedReadFile* file = nullptr;  // null for a file not given
    std::string_view contents;
    std::string path;  // cp932, for error records
  };
  // What a worker thread of the pass keeps from line to line.
  struct WorkerScratch {
    // Copies of fields that are not read in place.
    std::string field;
    std::string prefName;
    std::string cityName;
    std::string place;
    std::vector<std::uint32_t> starts;
    // The piece of a file being read, copied from the file.
    std::vector<char> piece;
    // Area codes by prefecture and municipality name, as this thread has met them.
    std::unordered_map<std::string, std::pair<std::string, std::string>> areaCodes;
  };
  // The first malformed line of a chunk: its position in the chunk and the error code.
  struct ChunkError {
    std::size_t line = 0;
    int code = 0;
  };

  // One file's pass: its chunks, which the job's threads read side by side, and what is done
  // once every chunk has been read.
  struct FilePass {
    int chunks = 0;
    std::function<void(int chunk, int worker)> readChunk;
    // Throws the first malformed line's error with its line number and leaves the lines in
    // index order when they were not already.
    std::function<void()> finish;
  };

  void OpenFiles(const std::filesystem::path& requestedIndustryFile);

  // The pass over `file` from byte `start`, after `firstLine` when the caller has read the
  // line before `start`: `readLine(scratch, line, scan, entry)` checks a line that is valid CSV
  // (its scan and field starts in `scratch`; an LF alone that ends it left off, as the CSV
  // reader would read it into the last field) and fills its entry (offset and length with the
  // line's end filled in), returning 0 or the line's error code. Its chunks fill `chunks` in
  // file order.
  template <class Line, class ReadLine>
  FilePass PassOverLines(const BasicFile& file, std::size_t start, const Line* firstLine,
                         bool secondKey, std::size_t leastLineBytes, LineChunks<Line>& chunks,
                         ReadLine readLine);
  // The passes over the three files, side by side with the loading of the analyses' code
  // tables, which the pass does not read; a failed table is told before any malformed line,
  // and the main sheet's lines before the other files'.
  void IndexFiles(const PlantLine& first, std::size_t firstLineBytes);
  FilePass PlantPass(const PlantLine& first, std::size_t firstLineBytes);
  FilePass MatterPass();
  FilePass IndustryPass();
  void LoadAnalysisMasters();
  // Line 1 of the main sheet: the data year, the layout and the search's code tables of the
  // year.
  std::size_t ReadFirstPlantLine(PlantLine& entry);
  int ReadPlantLine(WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
                    PlantLine& entry);
  void FillPlantLine(WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
                     PlantLine& entry);
  void SetAreaCodes(WorkerScratch& scratch, std::string_view prefName, std::string_view cityName,
                    PlantLine& entry);
  // JOBERR_CSV_FIELDS for a line whose field count is not `columns`, else 0 with the key and
  // the number of column `numberColumn` in `entry`.
  static int ReadKeyedLine(WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
                           int columns, int numberColumn, IndexedLine& entry);
  static void ReadKey(WorkerScratch& scratch, std::string_view line, const CsvLineScan& scan,
                      IndexedLine& entry);

  // The output of the join: each array is sized to its records, written by the ranges.
  struct JoinedArrays;
  // A run of facilities the join's threads take side by side. It begins at a facility whose
  // reference number differs from the one before, so the lines of no number span two ranges:
  // the index and the record of its first facility, substance line and industry line are known
  // before the walk, and so is where each line's row and entry go (records of a well-formed
  // file are joined in record order).
  struct JoinRange {
    std::size_t firstPlant = 0;
    std::size_t firstMatter = 0;
    std::size_t firstIndustry = 0;
    // What the walk found: where it stopped in each index, the first line that belongs to no
    // facility (`errorFile` null for none), whether a facility's lines ended before its count
    // at a later facility's line in the range's first facility or after it, and how many of
    // its facilities have rows.
    std::size_t matterEnd = 0;
    std::size_t industryEnd = 0;
    // The offsets of the lines it stopped at, when it did not reach the end of the file: those
    // lines may be let go of before the ranges are checked.
    std::uint32_t matterEndOffset = 0;
    std::uint32_t industryEndOffset = 0;
    const BasicFile* errorFile = nullptr;
    std::uint32_t errorOffset = 0;
    bool shortAtFirst = false;
    bool shortLater = false;
    std::size_t listed = 0;
  };

  void Join();
  std::vector<JoinRange> JoinRanges() const;
  // Maps in at once the part of each new array that range `index` writes when every line has
  // its facility: one call instead of a page fault per page, which costs far more on a virtual
  // machine (see kMappedInBytes).
  static void MapInRange(const std::vector<JoinRange>& ranges, std::size_t index,
                         JoinedArrays& arrays);
  void JoinRangeLines(JoinRange& range, std::size_t endPlant, JoinedArrays& arrays);
  // The range's entries of the row list and, from `plantEntry` on, of the facility list.
  static void ListRange(const JoinRange& range, std::size_t endPlant, const JoinedArrays& arrays,
                        std::size_t plantEntry, std::vector<CDataListEntry>& rowList,
                        std::vector<CDataListEntry>& plantList);
  // The first line without a facility in file order, as one walk over every facility would
  // meet it, thrown after setting the count warning when that walk would have set it; the
  // warning alone when every line has its facility.
  void CheckJoinedRanges(const std::vector<JoinRange>& ranges);
  [[noreturn]] static void ThrowLineWithoutFacility(const BasicFile& file, std::uint32_t offset);

  // Work done by the pass, in bytes of the files; sets the progress when it changes and tests
  // the cancel request. Safe from every worker thread.
  void AddPassBytes(std::size_t bytes);
  // The join's share of the progress after `facilities` more facilities of `total`; tests the
  // cancel request. Safe from every worker thread.
  void AddJoinedFacilities(std::size_t facilities, std::size_t total);
  void SetProgressOnce(int progress);

  CVelmoraData& m_store;
  BasicFile m_plantFile;
  BasicFile m_matterFile;
  BasicFile m_industryFile;
  std::string m_strYear;  // column 1 of the first main-sheet line, at most 11 bytes
  int m_nYear = 0;
  int m_nPlantColumns = 0;
  LineChunks<PlantLine> m_plantLines;
  LineChunks<MatterLine> m_matterLines;
  LineChunks<IndexedLine> m_industryLines;
  std::vector<WorkerScratch> m_scratch;  // one per worker thread
  std::atomic<std::uint64_t> m_nPassBytes = 0;
  std::atomic<std::uint64_t> m_nJoinedFacilities = 0;
  std::uint64_t m_nTotalBytes = 1;
  std::mutex m_progressLock;
  int m_nProgress = -1;
  // Area codes met by any thread, so that each place is looked up in the code tables about
  // once: facilities share a few thousand places.
  std::mutex m_areaCodesLock;
  std::unordered_map<std::string, std::pair<std::string, std::string>> m_areaCodes;
  // The job's threads, for every phase of the import.
  platform::WorkCrew m_crew;
};
