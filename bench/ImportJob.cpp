/*
 * Benchmarks a full import. Setup makes a fresh store for each run, and Run starts loading the
 * plant, matter and industry files, polling every 200 microseconds until the job leaves
 * JOB_RUNNING. Teardown drops the store, and RunReference reads the same files from the page cache
 * as the yardstick.
 */
#include "bench/ImportJob.h"

#include <unistd.h>

#include "bench/PageCacheRead.h"

bool ImportJob::Setup(const BenchData& data, std::string& error) {
  // Only the plant path is checked; the matter and industry paths are passed on as they are.
  if (data.plant.empty()) {
    error = "the import needs a data set (--generate N, or --plant and --matter)";
    return false;
  }
  m_store = std::make_unique<CVelmoraData>();
  return true;
}

bool ImportJob::Run(const BenchData& data, std::string& error) {
  if (!m_store->StartLoad(data.plant, data.matter, data.industry)) {
    error = "the files could not be opened";
    return false;
  }
  // (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
  while (m_store->GetJobState() == JOB_RUNNING) {
    ::usleep(200);
  }
  if (m_store->GetJobState() != JOB_DONE) {
    CJobError failure;
    m_store->GetJobError(failure);
    error = "the import failed: code " + std::to_string(failure.m_nCode) + " file " +
            failure.m_strFile + " line " + std::to_string(failure.m_nLine);
    return false;
  }
  return true;
}

void ImportJob::Teardown(const BenchData& data) {
  (void)data;
  m_store.reset();
}

bool ImportJob::RunReference(const BenchData& data, std::string& what, std::string& error) {
  what = "reading the basic files from the page cache in 1 MiB reads";
  return ReadFilesThrough({data.plant, data.matter, data.industry}, error);
}
