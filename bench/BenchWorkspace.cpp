/*
 * Builds the temporary tree of one bench run under the system temp folder. It holds "program"
 * (whose "csvfiles" links to the given folder or holds generated masters), "scratch" for job
 * output and, with --generate, a data set under "data" and one page per --years year under
 * "pages/<year>". Prepare copies the options into BenchData and last points the module folder at
 * the tree. The destructor resets that folder and deletes the tree.
 */
#include "bench/BenchWorkspace.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/Stopwatch.h"
#include "platform/paths.h"
#include "tools/generator/SampleDataSet.h"
#include "tools/generator/SampleMasters.h"

// The module folder is reset before deleting, so it never points at a removed tree. Removal errors
// are ignored.
BenchWorkspace::~BenchWorkspace() {
  if (!root_.empty()) {
    platform::SetModuleFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
}

bool BenchWorkspace::Prepare(const BenchOptions& options, std::ostream& log, std::string& error) {
  // mkdtemp rewrites the trailing XXXXXX in place, so afterwards the pattern holds the created
  // folder's name.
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
  data_.checkEvery = options.checkEvery;
  data_.checkFirst = options.checkFirst;
  // Each --page holds two or three files. A missing third one becomes an empty industry path.
  for (const std::vector<std::filesystem::path>& files : options.pages) {
    data_.pages.push_back({files[0], files[1], files.size() > 2 ? files[2] : ""});
  }
  const std::filesystem::path csvfiles = data_.programFolder / "csvfiles";
  try {
    std::filesystem::create_directories(data_.programFolder);
    std::filesystem::create_directories(data_.scratch);
    // A given csvfiles folder wins over --generate. With neither, the program folder has no
    // csvfiles.
    if (!options.csvfiles.empty()) {
      std::filesystem::create_directory_symlink(std::filesystem::absolute(options.csvfiles),
                                                csvfiles);
    } else if (options.generate > 0) {
      const Stopwatch stopwatch;
      // The masters span at least 2009 to 2023, widened by --year and every --years year. For
      // example, --year 2025 with --years 2005 gives 2005 to 2025.
      int from = std::min(2009, options.year);
      int to = std::max(2023, options.year);
      for (int year : options.years) {
        from = std::min(from, year);
        to = std::max(to, year);
      }
      SampleMasters(1, options.generate).Write(csvfiles, from, to);
      const SampleDataSetFiles files =
          SampleDataSet(1).Write(root_ / "data", options.year, options.generate, true);
      // The generated files replace any --plant, --matter and --industry given.
      data_.plant = files.plant;
      data_.matter = files.matter;
      data_.industry = files.industry;
      log << "generated " << files.facilities << " facilities, " << files.substanceLines
          << " substance lines, " << files.industryLines << " industry lines of " << options.year
          << " in " << stopwatch.Milliseconds() / 1000 << " s\n";
      for (int year : options.years) {
        const SampleDataSetFiles page = SampleDataSet(1).Write(
            root_ / "pages" / std::to_string(year), year, options.generate, true);
        data_.pages.push_back({page.plant, page.matter, page.industry});
        log << "generated the page of " << year << ": " << page.facilities << " facilities, "
            << page.substanceLines << " substance lines\n";
      }
    }
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  // Reached only when everything was made, so a failed Prepare never points the module folder at a
  // partial tree.
  platform::SetModuleFolder(data_.programFolder);
  return true;
}
