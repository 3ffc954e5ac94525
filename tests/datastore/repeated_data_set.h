#pragma once
// A data set large enough that the jobs split their work into many chunks: the small base data
// set of data/import repeated under new reference numbers (copy number, then the base
// number's tail), and a guard for the number of threads the jobs may use.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "import_fixture.h"
#include "platform/work_chunks.h"

// Restores the machine's thread count however the test ends.
class WorkThreadsGuard {
 public:
  WorkThreadsGuard() = default;
  ~WorkThreadsGuard() { platform::SetWorkThreads(0); }
  WorkThreadsGuard(const WorkThreadsGuard&) = delete;
  WorkThreadsGuard& operator=(const WorkThreadsGuard&) = delete;
};

// The lines of a file, each with its line end.
inline std::vector<std::string> LinesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line + '\n');
  }
  return lines;
}

// The lines of base file `name` ("plant.csv", "matter.csv", "industry.csv") repeated `copies`
// times.
inline std::vector<std::string> RepeatedBaseLines(const std::string& name, int copies) {
  const std::vector<std::string> base = LinesOf(ImportData("base/" + name));
  std::vector<std::string> lines;
  for (int copy = 0; copy < copies; ++copy) {
    for (const std::string& line : base) {
      lines.push_back(std::to_string(10000000 + copy) + line.substr(8));
    }
  }
  return lines;
}

inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary);
  for (const std::string& line : lines) {
    file << line;
  }
}

// Writes the three files into `folder` and imports them into `store`: the job's end state.
inline int ImportLines(CVelmoraData& store, const std::filesystem::path& folder,
                       const std::vector<std::string>& plant, const std::vector<std::string>& matter,
                       const std::vector<std::string>& industry) {
  WriteLines(folder / "plant.csv", plant);
  WriteLines(folder / "matter.csv", matter);
  WriteLines(folder / "industry.csv", industry);
  return RunImport(store, folder / "plant.csv", folder / "matter.csv", folder / "industry.csv");
}

// Field `column` of each comma-separated line replaced by what `value` makes of the line's
// number (varied keys, names, amounts).
inline void ReplaceField(std::vector<std::string>& lines, int column,
                         const std::function<std::string(std::size_t)>& value) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    std::size_t start = 0;
    for (int skipped = 0; skipped < column; ++skipped) {
      start = lines[line].find(',', start) + 1;
    }
    lines[line].replace(start, lines[line].find(',', start) - start, value(line));
  }
}
