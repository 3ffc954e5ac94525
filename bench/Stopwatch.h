#pragma once
// Elapsed time on the monotonic clock. (<chrono> does not compile with the cp932 execution
// character set, so the driver reads the clock itself.)
class Stopwatch {
 public:
  Stopwatch();
  double Milliseconds() const;

 private:
  double started_;
};
