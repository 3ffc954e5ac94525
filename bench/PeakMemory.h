#pragma once
// The process's peak resident memory (VmHWM of /proc/self/status) and its reset, so that
// each job's peak is its own.
namespace PeakMemory {

// Writes "5" to /proc/self/clear_refs; false when the kernel does not allow it (the peak
// then runs on from earlier jobs).
bool Reset();
// VmHWM in kilobytes, -1 when it cannot be read.
long long Kilobytes();

}  // namespace PeakMemory
