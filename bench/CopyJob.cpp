/*
 * Selects every line of the plant list or row list, then times building the copy text and keeps
 * it, so TimeWriting can write it once before Teardown.
 */
#include "bench/CopyJob.h"

void CopyJob::Prepare(CVelmoraData& store) {
  // Every entry is marked LIST_SELECTED, then the selected count is set to the total.
  const int count = m_bPlantList ? store.GetPlantListCount() : store.GetRowListCount();
  for (int entry = 0; entry < count; ++entry) {
    if (m_bPlantList) {
      store.SetPlantListValue(LIST_SELECTED, entry, 1);
    } else {
      store.SetRowListValue(LIST_SELECTED, entry, 1);
    }
  }
  if (m_bPlantList) {
    store.SetSelectedPlantCount(count);
  } else {
    store.SetSelectedRowCount(count);
  }
}

bool CopyJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  CVelmoraData& store = Store();
  if (!Finish(store, m_bPlantList ? store.StartCopyPlantList() : store.StartCopyRowList(), error)) {
    return false;
  }
  // Failing to take the text counts as failure, and so does an empty text.
  if (!store.TakeCopyText(m_text) || m_text.empty()) {
    error = "the copy left no text";
    return false;
  }
  return true;
}

bool CopyJob::TimeWriting(const BenchData& data, OutputWrite& write) {
  return WriteBytesOnce(m_text, data.scratch / "copy.txt", write);
}

void CopyJob::Teardown(const BenchData& data) {
  (void)data;
  // Emptied after each run, so the next run builds its text from nothing.
  m_text = {};
}
