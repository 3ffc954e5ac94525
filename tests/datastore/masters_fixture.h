#pragma once
// Fixtures of the code-table tests: the folder of the small cp932 tables, and a guard that
// makes a fixture folder the program's folder (its "csvfiles" then holds the tables).
#include <filesystem>
#include <string>

#include "platform/paths.h"

inline std::filesystem::path MastersData(const std::string& relative) {
  return std::filesystem::path(VELMORA_TEST_DATA) / "masters" / relative;
}

class ModuleFolderGuard {
 public:
  explicit ModuleFolderGuard(const std::filesystem::path& folder) {
    platform::SetModuleFolder(folder);
  }
  ~ModuleFolderGuard() { platform::SetModuleFolder({}); }
  ModuleFolderGuard(const ModuleFolderGuard&) = delete;
  ModuleFolderGuard& operator=(const ModuleFolderGuard&) = delete;
};
