// An input file that another program truncates or replaces the moment the export's first
// target appears has been read whole already: the export has succeeded and its files are those
// of an unchanged run. A job that reports failure must leave every target as it was; one that
// has replaced a target has not failed.
#include <gtest/gtest.h>

#include <fstream>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "rename_watch.h"
#include "export_fixture.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

constexpr int kYear = 2015;

struct InputChange {
  const char* name;
  void (*apply)(const fs::path& yearFolder);
};

const InputChange kInputChanges[] = {
    {"attachment truncated",
     [](const fs::path& yearFolder) { fs::resize_file(yearFolder / "besshi.csv", 0); }},
    {"main sheet replaced by rename",
     [](const fs::path& yearFolder) {
       const fs::path replacement = yearFolder / "youshiki.new";
       std::ofstream(replacement, std::ios::binary) << "another main sheet\r\n";
       EXPECT_TRUE(RenameUnwatched(replacement, yearFolder / "youshiki.csv"));
     }},
};

// A copy of the year's basic files and the code tables, free to be changed.
fs::path CopyDataSet(const TemporaryFolder& folder) {
  const fs::path data = folder / "data";
  fs::create_directories(data / std::to_string(kYear));
  for (const char* name : {"youshiki.csv", "besshi.csv", "tagyousyu.csv"}) {
    fs::copy_file(YearFolder(kYear) / name, data / std::to_string(kYear) / name);
  }
  fs::copy(DataFolder() / "csvfiles", data / "csvfiles", fs::copy_options::recursive);
  return data;
}

COutputSettings Request(int kind, int format, int order, const fs::path& folder) {
  COutputSettings request;
  request.m_nKind = kind;
  request.m_nFormat = format;
  request.m_nOrder = order;
  request.m_bHeader = 1;
  const std::string extension = format == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";
  if (kind == OUTPUT_BASIC) {
    request.m_szPath = {folder / ("main" + extension), folder / ("attachment" + extension),
                        folder / ("industries" + extension)};
  } else {
    request.m_szPath[0] = folder / ("joined" + extension);
  }
  return request;
}

std::vector<fs::path> Targets(const COutputSettings& request) {
  std::vector<fs::path> targets;
  for (const fs::path& path : request.m_szPath) {
    if (!path.empty()) {
      targets.push_back(path);
    }
  }
  return targets;
}

std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t index = size; index-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + index));
  }
  return value;
}

// The CRC-32 of each member's uncompressed data, by name, from the zip's central directory;
// empty when the file is no zip.
std::map<std::string, std::uint32_t> ZipMemberChecksums(const std::string& zip) {
  constexpr std::size_t kEndRecordSize = 22;
  std::map<std::string, std::uint32_t> checksums;
  if (zip.size() < kEndRecordSize || Little(zip, zip.size() - kEndRecordSize, 4) != 0x06054b50) {
    return checksums;
  }
  const std::size_t members = Little(zip, zip.size() - kEndRecordSize + 10, 2);
  std::size_t at = Little(zip, zip.size() - kEndRecordSize + 16, 4);
  for (std::size_t member = 0; member < members; ++member) {
    const std::size_t nameSize = Little(zip, at + 28, 2);
    checksums[zip.substr(at + 46, nameSize)] = Little(zip, at + 16, 4);
    at += 46 + nameSize + Little(zip, at + 30, 2) + Little(zip, at + 32, 2);
  }
  return checksums;
}

// The same file: the same bytes, or for workbooks, which carry the time they were written in
// their properties, the same content in every other member.
bool SameExport(const fs::path& file, const fs::path& unchanged, int format) {
  if (format != OUTPUT_FORMAT_XLSX) {
    return ReadFile(file) == ReadFile(unchanged);
  }
  std::map<std::string, std::uint32_t> written = ZipMemberChecksums(ReadFile(file));
  std::map<std::string, std::uint32_t> expected = ZipMemberChecksums(ReadFile(unchanged));
  written.erase("docProps/core.xml");
  expected.erase("docProps/core.xml");
  return !expected.empty() && written == expected;
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ExportChangedInputTest, AnExportThatHasReplacedItsTargetsHasSucceeded) {
  for (const InputChange& change : kInputChanges) {
    for (const int kind : {OUTPUT_BASIC, OUTPUT_MERGED, OUTPUT_STATISTICS}) {
      for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
        for (const int order : {OUTPUT_ORDER_KEY, OUTPUT_ORDER_LIST}) {
          SCOPED_TRACE(testing::Message() << change.name << ", kind " << kind << ", format "
                                          << format << ", order " << order);
          TemporaryFolder folder;
          const fs::path data = CopyDataSet(folder);
          CVelmoraData store;
          LoadDataSet(store, data, kYear);
          CheckAllRows(store);

          fs::create_directory(folder / "unchanged");
          const COutputSettings unchanged = Request(kind, format, order, folder / "unchanged");
          ASSERT_EQ(RunExport(store, unchanged), JOB_DONE);

          fs::create_directory(folder / "targets");
          const COutputSettings request = Request(kind, format, order, folder / "targets");
          const std::vector<fs::path> targets = Targets(request);
          for (const fs::path& target : targets) {
            std::ofstream(target) << "an earlier " << target.filename().string();
          }
          RenameWatch watch(folder / "targets",
                            [&](const fs::path&) { change.apply(data / std::to_string(kYear)); });
          const int state = RunExport(store, request);
          ASSERT_TRUE(watch.Fired());

          EXPECT_EQ(state, JOB_DONE);
          for (const fs::path& target : targets) {
            if (state == JOB_DONE) {
              EXPECT_TRUE(SameExport(target, folder / "unchanged" / target.filename(), format))
                  << target << " differs from the unchanged run's";
            } else {
              EXPECT_TRUE(ReadFile(target) == "an earlier " + target.filename().string())
                  << "the failed export replaced " << target;
            }
          }
          EXPECT_EQ(FilesIn(folder / "targets"), targets.size());
        }
      }
    }
  }
}

}  // namespace
