/*
 * Checks that a mapped-page budget, once the byte counts it is given reach its size, drops the
 * resident pages of the mapping it watches, and that reading the mapping afterwards still returns
 * the file's bytes. Residency is read from the Rss line that /proc/self/smaps lists under the
 * mapping of the file.
 */
#include "platform/mapped_page_budget.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <string>

#include "platform/shared_read_file.h"

namespace {

namespace fs = std::filesystem;

// Resident kilobytes of the process's mapping of `path`, from /proc/self/smaps; -1 when the
// file is not mapped.
long long ResidentKilobytes(const fs::path& path) {
  std::ifstream smaps("/proc/self/smaps");
  bool inMapping = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's header line in smaps ends with the file's path, and the first Rss line after
    // that header belongs to this mapping.
    if (line.size() > path.native().size() &&
        line.compare(line.size() - path.native().size(), std::string::npos, path.native()) == 0) {
      inMapping = true;
    } else if (inMapping && line.rfind("Rss:", 0) == 0) {
      return std::stoll(line.substr(4));
    }
  }
  return -1;
}

TEST(MappedPageBudget, LetsGoOfReadPagesWithoutChangingWhatIsRead) {
  const fs::path path =
      fs::temp_directory_path() / ("velmora_pages_" + std::to_string(::getpid()) + ".txt");
  std::string written(1 << 20, '\0');
  // Consecutive bytes differ, so a page read back from the wrong place would change the sum.
  std::iota(written.begin(), written.end(), 'a');
  std::ofstream(path, std::ios::binary) << written;

  platform::SharedReadFile file;
  ASSERT_TRUE(file.Open(path));
  platform::MappedPageBudget budget(written.size());
  budget.Watch(file.Contents());
  const auto sum = [&file] {
    long long total = 0;
    for (const char byte : file.Contents()) {
      total += static_cast<unsigned char>(byte);
    }
    return total;
  };
  // Summing touches every page, so the mapping is resident before the budget is first counted.
  const long long expected = sum();
  EXPECT_GT(ResidentKilobytes(path), 0);

  // Counting one byte short of the budget leaves the pages resident.
  budget.Count(written.size() - 1);  // within the budget: nothing happens
  EXPECT_GT(ResidentKilobytes(path), 0);
  // Reaching the budget exactly is enough to make it let the pages go.
  budget.Count(1);
  EXPECT_EQ(ResidentKilobytes(path), 0);
  EXPECT_EQ(sum(), expected);  // read again from the file
  EXPECT_EQ(file.Contents(), written);
  file.Close();
  fs::remove(path);
}

}  // namespace
