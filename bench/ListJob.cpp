#include "bench/ListJob.h"

#include <unistd.h>

#include <vector>

#include "bench/PeakMemory.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/EViewMode.h"
#include "datastore/store/list_check_marks.h"

bool ListJob::Finish(CVelmoraData& store, bool started, std::string& error) {
  if (!started) {
    error = "the job could not be started";
    return false;
  }
  // (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
  while (store.GetJobState() == JOB_RUNNING) {
    ::usleep(200);
  }
  // A cold run's process ends without the store's destructor: no job thread may outlive it.
  store.JoinJobThread();
  if (store.GetJobState() != JOB_DONE) {
    CJobError failure;
    store.GetJobError(failure);
    error = "the job failed: code " + std::to_string(failure.m_nCode) + " file " +
            failure.m_strFile + " line " + std::to_string(failure.m_nLine);
    return false;
  }
  return true;
}

bool ListJob::Setup(const BenchData& data, std::string& error) {
  if (!m_store) {
    if (data.plant.empty()) {
      error = "the list jobs need a data set (--generate N, or --plant and --matter)";
      return false;
    }
    m_store = std::make_unique<CVelmoraData>();
    if (!Finish(*m_store, m_store->StartLoad(data.plant, data.matter, data.industry), error)) {
      m_store.reset();
      return false;
    }
    // The job's peak is the imported data set plus what the job itself takes.
    PeakMemory::Reset();
  }
  if (!Finish(*m_store, m_store->StartSearch(SEARCH_ALL, VIEWMODE_JIGYOSYO), error)) {
    return false;
  }
  if (data.checkEvery > 0) {
    // Ticked on the facility list as the list menu ticks a selection: its rows with it.
    std::vector<int> lines;
    for (int line = data.checkFirst; line < m_store->GetPlantListCount();
         line += data.checkEvery) {
      lines.push_back(line);
    }
    SetChecksOfSelection(*m_store, VIEWMODE_JIGYOSYO, lines, 1);
  }
  Prepare(*m_store);
  return true;
}
