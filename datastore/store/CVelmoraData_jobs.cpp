// The store's job engine: one worker thread at a time, its start, its end and its report.
#include <new>
#include <system_error>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/paths.h"

bool CVelmoraData::StartJob(std::function<void()> worker, int stateOnCancel,
                            std::vector<const CVelmoraData*> otherStores) {
  if (GetJobState() == JOB_RUNNING) {
    return false;
  }
  // The previous worker has left JOB_RUNNING; it may still be returning from its thread.
  JoinJobThread();
  {
    std::lock_guard lock(m_lock);
    m_jobError.Clear();
    m_nCancel = 0;
    m_nProgress = 0;
    m_jobOtherStores = std::move(otherStores);
    m_bJobResultOut = false;
    m_nJobState = JOB_RUNNING;  // the first poll already sees the job, however late it starts
  }
  try {
    m_jobThread = std::thread([this, job = std::move(worker), stateOnCancel] {
      RunJob(job, stateOnCancel);
    });
  } catch (const std::system_error&) {
    SetJobState(JOB_IDLE);
    return false;
  } catch (const std::bad_alloc&) {
    SetJobState(JOB_IDLE);
    return false;
  }
  return true;
}

void CVelmoraData::JoinJobThread() {
  if (m_jobThread.joinable()) {
    m_jobThread.join();
  }
}

void CVelmoraData::ThrowIfOwnFilesChanged() const {
  std::lock_guard lock(m_lock);
  for (const platform::SharedReadFile* file : {&m_plantFile, &m_matterFile, &m_industryFile}) {
    if (!file->IsUnchanged()) {
      throw CCsvfileFormatException(platform::Cp932FromPath(file->Path()), 0, JOBERR_FILE_OPEN);
    }
  }
}

void CVelmoraData::ThrowIfFilesChanged() const {
  ThrowIfOwnFilesChanged();
  std::vector<const CVelmoraData*> others;
  {
    std::lock_guard lock(m_lock);
    others = m_jobOtherStores;
  }
  // Each store is asked under its own lock alone, so no two stores' locks are ever nested.
  for (const CVelmoraData* other : others) {
    if (other != this) {
      other->ThrowIfOwnFilesChanged();
    }
  }
}

void CVelmoraData::ThrowIfFilesChangedBeforeResult() {
  ThrowIfFilesChanged();
  std::lock_guard lock(m_lock);
  m_bJobResultOut = true;
}

void CVelmoraData::ThrowIfFilesChangedUntilResult() const {
  {
    std::lock_guard lock(m_lock);
    if (m_bJobResultOut) {
      return;
    }
  }
  ThrowIfFilesChanged();
}

void CVelmoraData::RunWatchingFiles(const std::function<void()>& work) const {
  try {
    work();
  } catch (EInsideClassException inside) {
    // A cancel is the user's: it stays a cancel.
    if (inside != INSIDE_CANCEL) {
      ThrowIfFilesChangedUntilResult();
    }
    throw;
  } catch (...) {
    ThrowIfFilesChangedUntilResult();
    throw;
  }
  ThrowIfFilesChangedUntilResult();
}

void CVelmoraData::FinishJobWithError(CJobError error) {
  std::lock_guard lock(m_lock);
  m_jobError = std::move(error);
  m_nJobState = JOB_ERROR;
}

// Every failure a worker meets arrives here as one of the values below; the cancel request is
// left as it is, so a cancel made while the job was starting is not lost.
void CVelmoraData::RunJob(const std::function<void()>& worker, int stateOnCancel) {
  try {
    // A file changed under its mapping gives the job wrong lines or none, or zero bytes where
    // it was cut short.
    ThrowIfFilesChanged();
    RunWatchingFiles(worker);
    SetJobState(JOB_DONE);
  } catch (const CCsvfileFormatException& exception) {
    CJobError error;
    error.m_nCode = exception.m_nKind;
    error.m_nLine = exception.m_nLine;
    try {
      error.m_strFile = exception.m_strFile;
    } catch (const std::bad_alloc&) {
      // The kind and the line still tell the user what went wrong.
    }
    FinishJobWithError(std::move(error));
  } catch (const std::bad_alloc&) {
    CJobError error;
    error.m_nCode = JOBERR_MEMORY;
    FinishJobWithError(std::move(error));
  } catch (EInsideClassException inside) {
    CJobError error;
    switch (inside) {
      case INSIDE_CANCEL:
        SetJobState(stateOnCancel);
        return;
      case INSIDE_CLIPBOARD_ERROR:
        error.m_nCode = JOBERR_CLIPBOARD;
        break;
      case INSIDE_CONDITION_ERROR:
        error.m_nCode = JOBERR_HIKAKU_CONDITION;
        break;
      case INSIDE_FILE_ERROR:
        // Code 0; the export has named the file that failed, the starter cleared the rest.
        GetJobError(error);
        break;
    }
    FinishJobWithError(std::move(error));
  } catch (...) {
    // Workers turn every failure into the values above; should one not, the job still ends
    // as failed instead of ending the program, and says so as that job's failure.
    CJobError error;
    error.m_nCode = JOBERR_UNEXPECTED;
    FinishJobWithError(std::move(error));
  }
}
