/*
 * Resets and reads the peak resident memory through the process's own Linux proc files.
 */
#include "bench/PeakMemory.h"

#include <fstream>
#include <string>

namespace PeakMemory {

bool Reset() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

long long Kilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      // stoll skips the spaces after "VmHWM:" and stops at the "kB" unit.
      return std::stoll(line.substr(6));
    }
  }
  return -1;
}

}  // namespace PeakMemory
