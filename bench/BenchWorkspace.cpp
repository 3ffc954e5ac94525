#include "bench/BenchWorkspace.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "bench/Stopwatch.h"
#include "platform/paths.h"
#include "tools/generator/SampleDataSet.h"
#include "tools/generator/SampleMasters.h"

BenchWorkspace::~BenchWorkspace() {
  if (!root_.empty()) {
    platform::SetModuleFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
}

bool BenchWorkspace::Prepare(const BenchOptions& options, std::ostream& log, std::string& error) {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot create a folder in " + std::filesystem::temp_directory_path().string();
    return false;
  }
  root_ = pattern;
  data_.programFolder = root_ / "program";
  data_.scratch = root_ / "scratch";
  data_.year = options.year;
  data_.facilities = options.generate;
  data_.plant = options.plant;
  data_.matter = options.matter;
  data_.industry = options.industry;
  data_.condition = options.condition;
  data_.out = options.out;
  data_.timeStamp = options.timeStamp;
  const std::filesystem::path csvfiles = data_.programFolder / "csvfiles";
  try {
    std::filesystem::create_directories(data_.programFolder);
    std::filesystem::create_directories(data_.scratch);
    if (!options.csvfiles.empty()) {
      std::filesystem::create_directory_symlink(std::filesystem::absolute(options.csvfiles),
                                                csvfiles);
    } else if (options.generate > 0) {
      const Stopwatch stopwatch;
      SampleMasters(1, options.generate)
          .Write(csvfiles, std::min(2009, options.year), std::max(2023, options.year));
      const SampleDataSetFiles files =
          SampleDataSet(1).Write(root_ / "data", options.year, options.generate, true);
      data_.plant = files.plant;
      data_.matter = files.matter;
      data_.industry = files.industry;
      log << "generated " << files.facilities << " facilities, " << files.substanceLines
          << " substance lines, " << files.industryLines << " industry lines of " << options.year
          << " in " << stopwatch.Milliseconds() / 1000 << " s\n";
    }
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  platform::SetModuleFolder(data_.programFolder);
  return true;
}
