/*
 * Forks the driver and lets the child set up, time, write and tear down one run, sending a
 * one-line report through a pipe. The parent reads the pipe to its end, reaps the child and parses
 * the report into times, peak memory and output-write figures. The child leaves with _exit and
 * never returns to the caller.
 */
#include "bench/ColdRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "bench/PeakMemory.h"
#include "bench/Stopwatch.h"

namespace {

// The child's whole report: "ok <ms> <cpu ms> <peak KiB> <output bytes> <write ms>" or
// "error <text>".
std::string RunInChild(BenchJob& job, const BenchData& data) {
  std::string error;
  if (!job.Setup(data, error)) {
    return "error " + error;
  }
  // Reset after Setup, so the peak reflects only the run.
  PeakMemory::Reset();
  const Stopwatch stopwatch;
  const bool ok = job.Run(data, error);
  const double milliseconds = stopwatch.Milliseconds();
  const double cpuMilliseconds = stopwatch.CpuMilliseconds();
  const long long peak = PeakMemory::Kilobytes();
  OutputWrite write;
  // Writing is timed only after a successful run and outside the stopwatch. Teardown follows it
  // because the written output is what the run left behind.
  const bool written = !ok || job.TimeWriting(data, write);
  job.Teardown(data);
  if (!ok) {
    return "error " + error;
  }
  if (!written) {
    return "error the output could not be written again";
  }
  std::ostringstream report;
  report << "ok " << milliseconds << ' ' << cpuMilliseconds << ' ' << peak << ' ' << write.bytes
         << ' ' << write.milliseconds;
  return report.str();
}

void WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    // A failed or empty write ends early, and the parent then sees a cut or empty report.
    if (count <= 0) {
      return;
    }
    written += static_cast<std::size_t>(count);
  }
}

std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[512];
  for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace

bool RunColdOnce(BenchJob& job, const BenchData& data, BenchTimes& times, long long& peakKilobytes,
                 OutputWrite& write, std::string& error) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    error = "no pipe for the cold run";
    return false;
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    error = "no process for the cold run";
    return false;
  }
  if (child == 0) {
    ::close(pipeEnds[0]);
    WriteAll(pipeEnds[1], RunInChild(job, data));
    // No destructor of the driver's may run here: the workspace belongs to the parent.
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  // End of file arrives only after the child exits, because the parent closed its own write end
  // first.
  const std::string report = ReadAll(pipeEnds[0]);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::istringstream fields(report);
  std::string word;
  fields >> word;
  // "ok 12.5 40 2048 0 0" fills all five fields. For "error no data", substr(6) skips "error " and
  // gives "no data". Anything else, such as an empty report, gets the generic message.
  if (word == "ok" && fields >> times.milliseconds >> times.cpuMilliseconds >> peakKilobytes >>
                          write.bytes >> write.milliseconds) {
    return true;
  }
  error = word == "error" ? report.substr(6) : "the cold run ended without a report";
  return false;
}
