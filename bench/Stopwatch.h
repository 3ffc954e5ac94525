#pragma once
// Elapsed time on the monotonic clock and CPU time of the whole process (every thread of it)
// since the watch was made. (<chrono> does not compile with the cp932 execution character
// set, so the driver reads the clocks itself.)
class Stopwatch {
 public:
  Stopwatch();
  double Milliseconds() const;
  double CpuMilliseconds() const;

 private:
  double started_;
  double cpuStarted_;
};
