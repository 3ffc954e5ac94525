#pragma once
// The store of one imported data set (one reporting year), embedded in its data page, and the
// engine of the jobs that run on it. It keeps the three basic files open and mapped and never
// copies their contents: it holds sorted line-offset indexes into them, one joined row per
// facility and substance line, the two display lists, the print groups of the notification
// forms, and the conditions and results of the analyses.
//
// Every operation takes the store's lock for its own access and nothing longer, so the
// interface thread and the one worker thread of the store may call them at the same time.
// Record and entry arguments outside their array give 0 or an empty text and change nothing.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "datastore/store/CDataListEntry.h"
#include "datastore/store/CDataRowRecord.h"
#include "datastore/store/CIndustryIndexEntry.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/CMarkCounts.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CMatterIndexEntry.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CPlantIndexEntry.h"
#include "datastore/store/CPrintGroup.h"
#include "datastore/store/CSortOrder.h"
#include "datastore/store/CTotalDataBase.h"
#include "datastore/store/EInsideClassException.h"
#include "datastore/store/EJobState.h"
#include "platform/page_allocator.h"
#include "platform/shared_read_file.h"

class CSearchConditionSnapshot;
class CSearchItem;
class CSearchTypeMaster;
struct CSortColumn;
struct CSortEntry;
class CSyukeiItem;

class CVelmoraData {
 public:
  CVelmoraData();
  // Sets the cancel request and waits for a running job's worker before anything is freed.
  ~CVelmoraData();
  CVelmoraData(const CVelmoraData&) = delete;
  CVelmoraData& operator=(const CVelmoraData&) = delete;

  // Closes the files and frees the indexes, rows, lists and print groups; conditions,
  // settings, error record and results stay.
  void ResetAll();

  // ---- job record -------------------------------------------------------------------------
  void SetJobState(int state);
  int GetJobState() const;
  void SetProgress(int progress);  // kept within 0 .. JOB_PROGRESS_MAX
  int GetProgress() const;
  // Progress as done / total of the work; a total of 0 or less changes nothing.
  void SetProgressRatio(double done, double total);
  void SetCancel(int cancel);
  int IsCancelled() const;
  // Throws INSIDE_CANCEL when the cancel request is set: a worker's test per unit of work.
  void ThrowIfCancelled() const;
  void ClearJobError();
  void SetJobError(const CJobError& error);
  void GetJobError(CJobError& error) const;

  void SetSearchMode(int mode);  // ESearchMode of the next search job
  int GetSearchMode() const;
  // Set by the import when a facility's substance lines end early; nothing else reads it.
  void SetCountWarning(int warning);
  int GetCountWarning() const;

  // ---- basic files ------------------------------------------------------------------------
  // Opens the file so that others may read but not write it; false when it cannot be opened.
  bool OpenPlantFile(const std::filesystem::path& path);
  bool OpenMatterFile(const std::filesystem::path& path);
  bool OpenIndustryFile(const std::filesystem::path& path);
  // The path of the open file, empty when it is closed.
  std::filesystem::path GetPlantFilePath() const;
  std::filesystem::path GetMatterFilePath() const;
  std::filesystem::path GetIndustryFilePath() const;
  // The open file, or nullptr; its contents stay mapped and unchanged until it is closed.
  const platform::SharedReadFile* GetPlantFileHandle() const;
  const platform::SharedReadFile* GetMatterFileHandle() const;
  const platform::SharedReadFile* GetIndustryFileHandle() const;
  void ClosePlantFile();
  void CloseMatterFile();
  void CloseIndustryFile();

  // Field `column` (from 0) of the record's line, unquoted, cut to at most `maxSize` - 1
  // bytes at a character boundary; empty when the line lacks the field or is malformed.
  void GetPlantField(int record, int column, int maxSize, std::string& field) const;
  void GetMatterField(int record, int column, int maxSize, std::string& field) const;
  // The same as GetMatterField; callers use it for the columns only the 41-column layout has.
  void GetMatterFieldAlt(int record, int column, int maxSize, std::string& field) const;
  void GetIndustryField(int record, int column, int maxSize, std::string& field) const;
  // The record's raw line with its line end, as the basic-file export writes it again.
  void ReadPlantLine(int record, std::string& line) const;
  void ReadMatterLine(int record, std::string& line) const;
  void ReadIndustryLine(int record, std::string& line) const;

  // ---- reads by the threads of a running job ----------------------------------------------
  // A job may split its work over several threads (platform::RunChunks). While it runs, the
  // files, indexes and rows keep their places (only the load job replaces them, one job runs
  // at a time, and the interface thread changes no offset, layout or area code), so the job's
  // threads read them here without the lock, which would only make them wait for each other.
  // For a job's threads only; records outside their array read as empty, 0 or nullptr.
  void GetPlantFieldInJob(int record, int column, int maxSize, std::string& field) const;
  void GetMatterFieldInJob(int record, int column, int maxSize, std::string& field) const;
  // The record's line in place in the mapping, as its fields are read: a CR LF that ends it
  // stays, an LF alone that ends it is left off, as it ends the line just as CR LF does and
  // the CSV reader, which ends a line only at CR LF or its end, would read it as data.
  std::string_view PlantLineInJob(int record) const;
  std::string_view MatterLineInJob(int record) const;
  std::string_view IndustryLineInJob(int record) const;
  // The record's line in place in the mapping with its own end, CR LF or LF, as the file
  // holds it: the basic export writes it again.
  std::string_view PlantLineWithEndInJob(int record) const;
  std::string_view MatterLineWithEndInJob(int record) const;
  std::string_view IndustryLineWithEndInJob(int record) const;
  // The files those lines lie in, for a thread that copies runs of them (platform::LineBatch).
  const platform::SharedReadFile& PlantFileInJob() const { return m_plantFile; }
  const platform::SharedReadFile& MatterFileInJob() const { return m_matterFile; }
  const CPlantIndexEntry* PlantEntryInJob(int record) const { return PlantEntry(record); }
  const CMatterIndexEntry* MatterEntryInJob(int record) const { return MatterEntry(record); }
  const CIndustryIndexEntry* IndustryEntryInJob(int record) const {
    return IndustryEntry(record);
  }
  const CDataRowRecord* RowInJob(int row) const;
  // The amounts, substance and unit of every attachment record, kept by the import.
  const CMatterAmountCache& MatterAmountsInJob() const { return m_matterAmounts; }

  // ---- import -----------------------------------------------------------------------------
  // The notice of the code tables older than the data year of the main sheet `plantFile`:
  // one line per such table and a closing recommendation; empty when every table is of the
  // data year or the file cannot be checked. Never throws.
  std::string CheckMasterYear(const std::filesystem::path& plantFile) const;
  // Opens the basic files and starts the load job. False, with the store cleared and the
  // error record naming the file (JOBERR_FILE_OPEN), when the main sheet or the attachment
  // cannot be opened; an industries file that is named but cannot be opened fails the job.
  // `industryFile` is empty when the data set has none.
  bool StartLoad(const std::filesystem::path& plantFile, const std::filesystem::path& matterFile,
                 const std::filesystem::path& industryFile);
  // Returns when `fieldCount` is the main sheet's for `year` (23 after 2022, else 22);
  // otherwise throws JOBERR_CSV_FIELDS at `line` of the main sheet.
  void CheckPlantColumnCount(int line, int fieldCount, int year) const;
  // Throws CCsvfileFormatException with the main sheet's path, `line` and `code`.
  [[noreturn]] void ThrowPlantFileError(int line, int code) const;

  // ---- requests and orders ----------------------------------------------------------------
  void ClearSortOrder();
  void SetSortOrder(const CSortOrder& order);
  void GetSortOrder(CSortOrder& order) const;
  void ClearOutputSettings();
  void SetOutputSettings(const COutputSettings& settings);
  void GetOutputSettings(COutputSettings& settings) const;

  // ---- indexes ----------------------------------------------------------------------------
  // Each allocator replaces its array by `count` cleared entries (none for 0 or less). When
  // memory runs out the array is left empty and std::bad_alloc propagates to the job.
  void AllocPlantIndex(int count);
  void AllocMatterIndex(int count);
  void AllocIndustryIndex(int count);
  int GetPlantCount() const;
  int GetMatterCount() const;
  int GetIndustryCount() const;
  // Replace a whole index at once: the import hands over the index it built.
  void ReplacePlantIndex(platform::LargeArray<CPlantIndexEntry> index);
  // With the attachment index, what is kept of each of its lines, in record order.
  void ReplaceMatterIndex(platform::LargeArray<CMatterIndexEntry> index,
                          platform::LargeArray<CKeptMatterLine> keptLines);
  void ReplaceIndustryIndex(platform::LargeArray<CIndustryIndexEntry> index);
  // PLANTIDX_PREF or PLANTIDX_CITY into `text`; other kinds leave `text` alone.
  void GetPlantIndexText(int kind, int record, std::string& text) const;
  void SetPlantIndexText(int kind, int record, std::string_view text);
  // Integer fields; 0 for a kind the entry does not have. Flags are stored as 0 or 1 and
  // 16-bit fields keep the low 16 bits.
  int GetPlantIndexValue(int kind, int record) const;
  int GetMatterIndexValue(int kind, int record) const;
  int GetIndustryIndexValue(int kind, int record) const;
  void SetPlantIndexValue(int kind, int record, int value);
  void SetMatterIndexValue(int kind, int record, int value);
  void SetIndustryIndexValue(int kind, int record, int value);

  // ---- joined rows ------------------------------------------------------------------------
  void AllocRows(int count);
  int GetRowCount() const;
  // Replaces all rows at once: the import hands over the rows it built, or a few rows made
  // otherwise are copied in.
  void ReplaceRows(platform::LargeArray<CDataRowRecord> rows);
  void ReplaceRows(const std::vector<CDataRowRecord>& rows);
  void GetRowKey(int kind, int row, std::string& key) const;  // ROW_KEY only
  void SetRowKey(int kind, int row, std::string_view key);    // at most 17 bytes kept
  int GetRowValue(int kind, int row) const;                   // kinds 1 to 8
  void SetRowValue(int kind, int row, int value);
  // The row itself, for a batch of reads made while holding GetLock(); nullptr out of range.
  // Valid until the rows are next allocated or replaced.
  const CDataRowRecord* GetRowRecord(int row) const;

  // ---- lists ------------------------------------------------------------------------------
  void AllocRowList(int count);
  void AllocPlantList(int count);
  int GetRowListCount() const;
  int GetPlantListCount() const;
  // Replace a whole list at once: a sort or search hands over the list it built.
  void ReplaceRowList(std::vector<CDataListEntry> list);
  void ReplacePlantList(std::vector<CDataListEntry> list);
  int GetRowListValue(int kind, int entry) const;
  int GetPlantListValue(int kind, int entry) const;
  // The rows (LIST_ROW) of `count` entries from `first` into `rows`, under one hold of the
  // lock; an entry outside the list gives 0, as GetRowListValue does.
  void GetRowListRows(int first, int count, int* rows) const;
  void SetRowListValue(int kind, int entry, int value);
  void SetPlantListValue(int kind, int entry, int value);
  // Entries whose check box is set, counted entry by entry (the lock is not held across).
  int CountCheckedRows() const;
  int CountCheckedPlants() const;
  void SetSelectedRowCount(int count);
  int GetSelectedRowCount() const;
  void SetSelectedPlantCount(int count);
  int GetSelectedPlantCount() const;

  // ---- output marks -----------------------------------------------------------------------
  // Clears ROW_HIT of every row and the selected flag of every index entry.
  void ClearOutputMarks();
  // Marks the row (ROW_HIT) and its attachment record and, the first time its facility is
  // marked, the facility with its industry lines; counts what it newly selected.
  void MarkRowForOutput(int row, CMarkCounts& counts);
  // MarkRowForOutput for every entry of the row list, or for its checked entries only.
  void MarkListedRows(bool checkedOnly, CMarkCounts& counts);
  // MarkRowForOutput for every row of each facility that has a checked entry in the row list.
  void MarkCheckedFacilities(CMarkCounts& counts);
  // MarkListedRows(false, counts), after which each listed row that `keep` refuses loses its
  // ROW_HIT again. `keep` is asked in list order, with the row and its record, while the lock
  // is held: it may read the store, never wait for another thread.
  using ListedRowFilter = std::function<bool(int row, const CDataRowRecord& record)>;
  void MarkListedRows(CMarkCounts& counts, const ListedRowFilter& keep);

  // ---- print groups -----------------------------------------------------------------------
  void AllocPrintGroups(int count);
  int GetPrintGroupCount() const;
  int GetPrintGroupRow(int kind, int group, int index) const;  // PGROUP_ROWS only
  int GetPrintGroupValue(int kind, int group) const;           // kinds 0, 1, 3, 4, 5
  void SetPrintGroupRow(int kind, int group, int index, int value);
  // PGROUP_COUNT reallocates the group's substance records to `value` cleared entries.
  void SetPrintGroupValue(int kind, int group, int value);
  // Replaces all groups at once: the print preparation hands over the groups it built.
  void ReplacePrintGroups(std::vector<CPrintGroup> groups);

  // ---- pages of a notification-form print ---------------------------------------------------
  // The groups' pages lie end to end: overall page 1 is page 1 of group 0. Pages are counted
  // in 32 bits. Each mapping is a binary search over the groups' page totals, which are
  // summed again only after the groups or their page counts changed.
  // The pages of all groups before `group` (its first page is that + 1); -1 when the group
  // is negative or not less than the group count.
  int GetGroupFirstPage(int group) const;
  // The group that holds overall page `page` (1-based); -1 when the page lies outside the
  // print (below 1 or beyond the last page, or no groups), so callers draw nothing.
  int GetGroupOfPage(int page) const;
  // The 1-based page within its group of overall page `page`; 0 when no group holds it.
  int GetPageInGroup(int page) const;

  // ---- data year --------------------------------------------------------------------------
  void SetDataYear(int year);  // taken from the first main-sheet line by the import
  int GetDataYear() const;
  // Nonzero when the data year is after 2022 (23-column main sheet with the corporate number).
  int IsNewFormatData() const;

  // ---- conditions and results -------------------------------------------------------------
  // Written by the interface thread before a job starts and read by the job; not locked.
  CSearchItem& GetSearchItem();
  CSyukeiItem& GetSyukeiItem();  // the aggregation condition
  CSyukeiItem& GetHikakuItem();  // the comparison condition
  // The conditions of the search that made the current row list; nullptr while it lists every
  // row (after the import and after 全レコード表示). チェック済を表示 keeps those of the list
  // it picks from. Set by the search job, read by the interface thread once it ended.
  std::shared_ptr<const CSearchConditionSnapshot> GetListedConditions() const;
  // The latest aggregation and comparison results, owned by the store; a new one (or
  // nullptr) deletes the previous one. Read by the interface thread only after the job ended.
  CTotalDataBase* GetSyukeiResult() const;
  void SetSyukeiResult(std::unique_ptr<CTotalDataBase> result);
  CTotalDataBase* GetHikakuResult() const;
  void SetHikakuResult(std::unique_ptr<CTotalDataBase> result);
  // The main frame's facility register, lent for a comparison (not owned).
  void SetRegister(const CSearchTypeMaster* plantRegister);
  const CSearchTypeMaster* GetRegister() const;
  // The stores of the compared pages, current page first (not owned), kept by the
  // comparison starters.
  void SetCompareTabs(std::vector<CVelmoraData*> stores);
  const std::vector<CVelmoraData*>& GetCompareTabs() const;

  // ---- job engine -------------------------------------------------------------------------
  // Starts `worker` as this store's job: clears the error record, sets cancel request 0,
  // progress 0 and JOB_RUNNING, then runs the worker on the store's thread. The worker's end
  // sets the state: JOB_DONE when it returns; `stateOnCancel` (JOB_IDLE, or JOB_DONE for the
  // search and the clipboard copy) on INSIDE_CANCEL; JOB_ERROR with the error record on
  // CCsvfileFormatException, std::bad_alloc (JOBERR_MEMORY), INSIDE_CLIPBOARD_ERROR
  // (JOBERR_CLIPBOARD), INSIDE_CONDITION_ERROR (JOBERR_HIKAKU_CONDITION) and
  // INSIDE_FILE_ERROR (code 0, with the file the worker recorded).
  // A job whose basic files (or those of `otherStores`, the other stores it reads) have
  // changed when it starts, when it ends or when it fails ends JOB_ERROR with the changed-file
  // error instead (ThrowIfFilesChanged), unless it has put its result out before
  // (ThrowIfFilesChangedBeforeResult).
  // Returns false while a job runs (that job goes on untouched), and false, leaving the store
  // idle, when no thread can be started.
  bool StartJob(std::function<void()> worker, int stateOnCancel,
                std::vector<const CVelmoraData*> otherStores = {});
  // Throws CCsvfileFormatException (JOBERR_FILE_OPEN, line 0) naming the first basic file of
  // this store or of the running job's other stores that another program has truncated or
  // rewritten since it was opened: what the job read of it may not be the file's. A job calls
  // it before it puts its result where the user sees it (files, lists, the copied text).
  void ThrowIfFilesChanged() const;
  // ThrowIfFilesChanged as the job's last look at its files, for a worker that puts its result
  // out itself (an export putting its files in their targets' places) right after it: what the
  // job read was whole, and a result that is out is the job's success, so the job's end no
  // longer looks at the files.
  void ThrowIfFilesChangedBeforeResult();
  // Waits until the thread of the last job has returned: a job leaves JOB_RUNNING just before.
  // For a caller that ends its process without the store's destructor.
  void JoinJobThread();

  // For a batch of direct reads through GetRowRecord; never held across a job.
  std::recursive_mutex& GetLock() const { return m_lock; }

  // ---- list jobs --------------------------------------------------------------------------
  // Search and extraction by the CSearchItem: rebuilds both lists as `mode` (ESearchMode)
  // says. `viewMode` (EViewMode) is the list the page shows; SEARCH_CHECKED keeps the lines
  // that list shows checked. The lists come back in row order, so the sort order is cleared.
  bool StartSearch(int mode, int viewMode);
  // Sort the facility list or the row list by the stored CSortOrder; the other list keeps
  // its order. A cancelled sort leaves the list as it was.
  bool StartSortPlantList();
  bool StartSortRowList();
  // Build the clipboard text of the highlighted entries (LIST_SELECTED) of the facility
  // list or the row list: TAB between fields, CR LF after each line, cp932.
  bool StartCopyPlantList();
  bool StartCopyRowList();
  // Moves out the text of the last copy that ended JOB_DONE without a cancel; false when
  // none is waiting. The interface thread puts it on the clipboard.
  bool TakeCopyText(std::string& text);

 private:
  // The load job: imports the open basic files; on any failure or cancel the store is
  // cleared again. `industryFile` is the industries file StartLoad was given.
  void LoadData(const std::filesystem::path& industryFile);
  void RunJob(const std::function<void()>& worker, int stateOnCancel);
  // ThrowIfFilesChanged for this store's own files.
  void ThrowIfOwnFilesChanged() const;
  // ThrowIfFilesChanged while the running job has not put its result out.
  void ThrowIfFilesChangedUntilResult() const;
  // Runs `work`; when it ends or fails (but for a cancel) while a file it reads has changed,
  // and its result is not out yet, the change is thrown instead: a line past a truncated end is
  // no fault of the file's.
  void RunWatchingFiles(const std::function<void()>& work) const;

  // Search workers, chosen by the search mode.
  void RunSearch(int viewMode);
  void SearchNew();
  void SearchNarrow();
  void SearchShowAll();
  void SearchCheckedOnly(int viewMode);
  // Sets ROW_HIT of every row to its flag in `hits` and lists the rows that have it.
  void BuildListsFromHits(std::span<const std::int8_t> hits);
  // Sort and copy workers of the facility list (`plantList`) or the row list.
  void SortList(bool plantList);
  // The key of every entry of a sort by `column`; the text keys' spans point into the returned
  // block of key texts.
  std::string ReadSortKeys(const CSortColumn& column, std::vector<CSortEntry>& entries);
  void CopyList(bool plantList);
  void FinishJobWithError(CJobError error);

  const CPlantIndexEntry* PlantEntry(int record) const;
  const CMatterIndexEntry* MatterEntry(int record) const;
  const CIndustryIndexEntry* IndustryEntry(int record) const;
  CPrintGroup* PrintGroup(int group);
  const CPrintGroup* PrintGroup(int group) const;
  // m_printGroupPageEnds brought up to date; called with the lock held.
  void SumPrintGroupPages() const;
  // MarkRowForOutput with the lock held.
  void MarkRow(int row, CMarkCounts& counts);

  mutable std::recursive_mutex m_lock;
  int m_nJobState = JOB_IDLE;
  int m_nProgress = 0;
  // Read at every step of a job, so without the lock.
  std::atomic<int> m_nCancel = 0;
  std::unique_ptr<CSyukeiItem> m_syukeiItem;
  std::unique_ptr<CTotalDataBase> m_pSyukeiResult;
  const CSearchTypeMaster* m_pRegister = nullptr;
  std::unique_ptr<CSyukeiItem> m_hikakuItem;
  std::unique_ptr<CTotalDataBase> m_pHikakuResult;
  std::vector<CVelmoraData*> m_compareTabs;
  // The other stores whose files the running job reads (not owned).
  std::vector<const CVelmoraData*> m_jobOtherStores;
  // The running job has put its result out (ThrowIfFilesChangedBeforeResult).
  bool m_bJobResultOut = false;
  std::unique_ptr<CSearchItem> m_searchItem;
  std::shared_ptr<const CSearchConditionSnapshot> m_listedConditions;
  int m_nSearchMode = 0;
  int m_nCountWarning = 0;
  platform::SharedReadFile m_plantFile;
  platform::SharedReadFile m_matterFile;
  platform::SharedReadFile m_industryFile;
  CSortOrder m_sortOrder;
  COutputSettings m_outputSettings;
  CJobError m_jobError;
  platform::LargeArray<CPlantIndexEntry> m_plantIndex;
  platform::LargeArray<CMatterIndexEntry> m_matterIndex;
  platform::LargeArray<CIndustryIndexEntry> m_industryIndex;
  platform::LargeArray<CDataRowRecord> m_rows;
  CMatterAmountCache m_matterAmounts{*this};
  std::vector<CDataListEntry> m_rowList;
  std::vector<CDataListEntry> m_plantList;
  int m_nSelectedRowCount = 0;
  int m_nSelectedPlantCount = 0;
  std::vector<CPrintGroup> m_printGroups;
  // The last overall page of each print group, summed on demand; stale after the groups or a
  // group's page count changed.
  mutable std::vector<int> m_printGroupPageEnds;
  mutable bool m_bPrintPagesStale = true;
  int m_nDataYear = 0;
  // The text of the last finished copy until the interface thread takes it.
  std::optional<std::string> m_copyText;
  // The job's worker; joined before the next job starts and when the store is destroyed.
  std::thread m_jobThread;
};
