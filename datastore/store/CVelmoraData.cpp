// Construction and destruction of the store, its job record, requests and analysis slots.
#include "datastore/store/CVelmoraData.h"

#include <algorithm>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/store/CMatterAmountCache.h"

CVelmoraData::CVelmoraData()
    : m_syukeiItem(std::make_unique<CSyukeiItem>()),
      m_hikakuItem(std::make_unique<CSyukeiItem>()),
      m_searchItem(std::make_unique<CSearchItem>()) {
  // The sort is ascending by default; ClearSortOrder instead sets direction 0, which means row
  // order.
  m_sortOrder.m_nDirection = 1;
  m_searchItem->ClearConditions();
}

CVelmoraData::~CVelmoraData() {
  // The worker reads the members below, so it must have ended before any of them goes.
  SetCancel(1);
  JoinJobThread();
}

// Everything is cleared under one hold of the lock, so a locked reader sees either the whole data
// set or none of it.
void CVelmoraData::ResetAll() {
  std::lock_guard lock(m_lock);
  m_plantFile.Close();
  m_matterFile.Close();
  m_industryFile.Close();
  m_plantIndex = {};
  m_matterIndex = {};
  m_industryIndex = {};
  m_rows = {};
  // The kept attachment lines go with the index that they follow record by record.
  m_matterAmounts.Clear();
  m_rowList = {};
  m_plantList = {};
  m_printGroups = {};
  // The page ends are not freed but marked stale, so the next page lookup sums the now empty
  // groups again.
  m_bPrintPagesStale = true;
}

void CVelmoraData::SetJobState(int state) {
  std::lock_guard lock(m_lock);
  m_nJobState = state;
}

int CVelmoraData::GetJobState() const {
  std::lock_guard lock(m_lock);
  return m_nJobState;
}

void CVelmoraData::SetProgress(int progress) {
  std::lock_guard lock(m_lock);
  // Out-of-range values are clamped: -5 becomes 0, and anything over JOB_PROGRESS_MAX becomes the
  // maximum.
  m_nProgress = std::clamp(progress, 0, JOB_PROGRESS_MAX);
}

int CVelmoraData::GetProgress() const {
  std::lock_guard lock(m_lock);
  return m_nProgress;
}

void CVelmoraData::SetProgressRatio(double done, double total) {
  // A zero or negative total would divide by zero or flip the sign, so the progress is left as it
  // was.
  if (total <= 0) {
    return;
  }
  // Done 30 of a total of 120 gives a quarter of JOB_PROGRESS_MAX; done beyond the total is held
  // at the maximum before the int conversion truncates.
  SetProgress(static_cast<int>(std::clamp(done * JOB_PROGRESS_MAX / total, 0.0,
                                          static_cast<double>(JOB_PROGRESS_MAX))));
}

// There is no lock here: the atomic is written while a worker polls it through ThrowIfCancelled.
void CVelmoraData::SetCancel(int cancel) { m_nCancel = cancel; }

int CVelmoraData::IsCancelled() const { return m_nCancel; }

void CVelmoraData::ThrowIfCancelled() const {
  if (IsCancelled() != 0) {
    // The exception unwinds the worker to the job engine, which then sets the job's stateOnCancel.
    throw INSIDE_CANCEL;
  }
}

void CVelmoraData::ClearJobError() {
  std::lock_guard lock(m_lock);
  m_jobError.Clear();
}

void CVelmoraData::SetJobError(const CJobError& error) {
  std::lock_guard lock(m_lock);
  m_jobError = error;
}

void CVelmoraData::GetJobError(CJobError& error) const {
  std::lock_guard lock(m_lock);
  error = m_jobError;
}

void CVelmoraData::SetSearchMode(int mode) {
  std::lock_guard lock(m_lock);
  m_nSearchMode = mode;
}

int CVelmoraData::GetSearchMode() const {
  std::lock_guard lock(m_lock);
  return m_nSearchMode;
}

void CVelmoraData::SetCountWarning(int warning) {
  std::lock_guard lock(m_lock);
  m_nCountWarning = warning;
}

int CVelmoraData::GetCountWarning() const {
  std::lock_guard lock(m_lock);
  return m_nCountWarning;
}

void CVelmoraData::ClearSortOrder() {
  std::lock_guard lock(m_lock);
  m_sortOrder = CSortOrder();
}

void CVelmoraData::SetSortOrder(const CSortOrder& order) {
  std::lock_guard lock(m_lock);
  m_sortOrder = order;
}

void CVelmoraData::GetSortOrder(CSortOrder& order) const {
  std::lock_guard lock(m_lock);
  order = m_sortOrder;
}

void CVelmoraData::ClearOutputSettings() {
  std::lock_guard lock(m_lock);
  m_outputSettings = COutputSettings();
}

void CVelmoraData::SetOutputSettings(const COutputSettings& settings) {
  std::lock_guard lock(m_lock);
  m_outputSettings = settings;
}

void CVelmoraData::GetOutputSettings(COutputSettings& settings) const {
  std::lock_guard lock(m_lock);
  settings = m_outputSettings;
}

void CVelmoraData::SetDataYear(int year) {
  std::lock_guard lock(m_lock);
  m_nDataYear = year;
}

int CVelmoraData::GetDataYear() const {
  std::lock_guard lock(m_lock);
  return m_nDataYear;
}

// The value is derived from the data year on each call, so it follows SetDataYear.
int CVelmoraData::IsNewFormatData() const { return IsYearFrom2023(GetDataYear()) ? 1 : 0; }

// The conditions are returned without the lock; the interface thread fills them before a job reads
// them.
CSearchItem& CVelmoraData::GetSearchItem() { return *m_searchItem; }

CSyukeiItem& CVelmoraData::GetSyukeiItem() { return *m_syukeiItem; }

CSyukeiItem& CVelmoraData::GetHikakuItem() { return *m_hikakuItem; }

CTotalDataBase* CVelmoraData::GetSyukeiResult() const {
  std::lock_guard lock(m_lock);
  // The pointer stays valid only until the next SetSyukeiResult or the end of the store.
  return m_pSyukeiResult.get();
}

void CVelmoraData::SetSyukeiResult(std::unique_ptr<CTotalDataBase> result) {
  std::lock_guard lock(m_lock);
  // Assigning deletes the previous result while the lock is held.
  m_pSyukeiResult = std::move(result);
}

CTotalDataBase* CVelmoraData::GetHikakuResult() const {
  std::lock_guard lock(m_lock);
  return m_pHikakuResult.get();
}

void CVelmoraData::SetHikakuResult(std::unique_ptr<CTotalDataBase> result) {
  std::lock_guard lock(m_lock);
  m_pHikakuResult = std::move(result);
}

void CVelmoraData::SetRegister(const CSearchTypeMaster* plantRegister) {
  std::lock_guard lock(m_lock);
  // The register is lent, not owned, so its owner must keep it alive while a comparison uses it.
  m_pRegister = plantRegister;
}

const CSearchTypeMaster* CVelmoraData::GetRegister() const {
  std::lock_guard lock(m_lock);
  return m_pRegister;
}

void CVelmoraData::SetCompareTabs(std::vector<CVelmoraData*> stores) {
  std::lock_guard lock(m_lock);
  // The stores are not owned; the vector is taken by move.
  m_compareTabs = std::move(stores);
}

const std::vector<CVelmoraData*>& CVelmoraData::GetCompareTabs() const {
  std::lock_guard lock(m_lock);
  return m_compareTabs;
}
