#pragma once
// Base of the jobs that work on a data page's lists (search, sort, copy): the data set is
// imported once, untimed, into a store kept for every run, and before each run the lists are
// reset to every row in row order (全レコード表示), so that every run starts alike.
#include <memory>
#include <string>

#include "bench/BenchJob.h"
#include "datastore/store/CVelmoraData.h"

class ListJob : public BenchJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  // Waits for the job a starter began and its thread; false with `error` set unless it ended
  // JOB_DONE.
  static bool Finish(CVelmoraData& store, bool started, std::string& error);

 protected:
  // Untimed preparation of each run on the reset store (conditions, highlights, order).
  virtual void Prepare(CVelmoraData& store) { (void)store; }
  CVelmoraData& Store() { return *m_store; }

 private:
  std::unique_ptr<CVelmoraData> m_store;
};
