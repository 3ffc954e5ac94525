#pragma once
// The first run of a job in a fresh process: the driver forks before the job has ever run in
// it, the child sets the job up and times one run, and reports back through a pipe. Nothing
// the job warmed in the child (allocator, mapped pages, tables) reaches the driver.
#include <string>

#include "bench/BenchJob.h"
#include "bench/BenchRunner.h"

// False with `error` set when the child could not run the job.
// `write` is the time of writing the run's output once, for a job that writes one.
bool RunColdOnce(BenchJob& job, const BenchData& data, BenchTimes& times, long long& peakKilobytes,
                 OutputWrite& write, std::string& error);
