#pragma once
// One job the bench driver can time: a real piece of the program's work on a data set.
// A new job is a class deriving from BenchJob in its own file plus one line in the table of
// BenchJobTable.cpp.
#include <filesystem>
#include <string>
#include <vector>

#include "bench/OutputWrite.h"

// One data page of the jobs that compare pages: its basic files.
struct BenchPage {
  std::filesystem::path plant;
  std::filesystem::path matter;
  std::filesystem::path industry;  // may be empty
};

// The data set and code tables the jobs work on, as the driver prepared them.
struct BenchData {
  // The program's folder for the jobs: its "csvfiles" holds the code tables and the
  // driver has made it the program's folder (platform::ModuleFolder).
  std::filesystem::path programFolder;
  std::filesystem::path plant;     // main sheet; empty when no data set was given
  std::filesystem::path matter;    // attachment
  std::filesystem::path industry;  // industries file, may be empty
  int year = 2021;                 // data year of a generated data set
  int facilities = 0;              // --generate N, 0 when the data set was given
  std::filesystem::path scratch;   // a folder the jobs may write into
  // --condition: the aggregation of the job "aggregate", or the comparison of the compare jobs
  std::filesystem::path condition;
  std::filesystem::path out;        // --out: where "aggregate" and the files jobs write; empty: none
  std::string timeStamp;            // --timestamp: for the names of those files
  // The pages of the comparison jobs, the first being the page compared on: --page, or the
  // generated years of --years.
  std::vector<BenchPage> pages;
  // --check: every checkEvery-th line of the facility list from line checkFirst is ticked
  // before each run of the list jobs; checkEvery 0 ticks nothing.
  int checkEvery = 0;
  int checkFirst = 0;
};

class BenchJob {
 public:
  virtual ~BenchJob() = default;
  // Untimed, before every run (for example a fresh store). Returns false with `error` set
  // when the job cannot run on this data.
  virtual bool Setup(const BenchData& data, std::string& error) {
    (void)data;
    (void)error;
    return true;
  }
  // The timed work. Returns false with `error` set when the work failed.
  virtual bool Run(const BenchData& data, std::string& error) = 0;
  // After a run, before its teardown: the time of writing the run's output once, for a job
  // that writes files or text (a job that writes nothing leaves `write` alone). False when the
  // output could not be written.
  virtual bool TimeWriting(const BenchData& data, OutputWrite& write) {
    (void)data;
    (void)write;
    return true;
  }
  // Untimed, after every run.
  virtual void Teardown(const BenchData& data) { (void)data; }
  // The plain work the job's time is read against, timed in the same run (the import: reading
  // its files); `what` says what it is. Returns false when the job has none, or with `error`
  // set when it failed.
  virtual bool RunReference(const BenchData& data, std::string& what, std::string& error) {
    (void)data;
    (void)what;
    (void)error;
    return false;
  }
};
