#pragma once
// The temporary folder of one bench run: the program folder whose "csvfiles" the jobs use
// (the given folder linked in, or tables generated there) and, with --generate, a data set
// of its own. Removed when the run ends.
#include <ostream>

#include "bench/BenchJob.h"
#include "bench/BenchOptions.h"

class BenchWorkspace {
 public:
  BenchWorkspace() = default;
  ~BenchWorkspace();
  BenchWorkspace(const BenchWorkspace&) = delete;
  BenchWorkspace& operator=(const BenchWorkspace&) = delete;

  // Prepares the folder and the data and makes the folder the program's folder; false with
  // `error` set when something cannot be made. Reports what it made on `log`.
  bool Prepare(const BenchOptions& options, std::ostream& log, std::string& error);
  const BenchData& Data() const { return data_; }

 private:
  std::filesystem::path root_;
  BenchData data_;
};
