/*
 * Runs the generator's command line in process and checks what it writes. The same seed must give
 * byte-identical folders, and another seed must change only the facility files. Wrong command
 * lines must fail with a complaint and write nothing, and the commands listed in the demo README
 * must reproduce the committed data folder exactly. Generate swaps string streams in for the
 * console, Tree reads a whole output folder into one map so two runs compare with a single
 * equality, and Words turns a README line into arguments.
 */
#include "tools/generator/GeneratorCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "sample_files.h"

namespace {

// Runs the generator's command line; `out` and `error` receive what it printed.
int Generate(const std::vector<std::string>& arguments, std::string* out = nullptr,
             std::string* error = nullptr) {
  std::ostringstream printed;
  std::ostringstream complaints;
  const int status = GeneratorCommand::Run(arguments, printed, complaints);
  if (out != nullptr) {
    *out = printed.str();
  }
  if (error != nullptr) {
    *error = complaints.str();
  }
  return status;
}

// Every regular file under `folder` by its path relative to it.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // The iterator throws if `folder` does not exist, so callers pass folders a run has already
  // written; directories themselves are skipped, so an empty subfolder adds nothing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Keys are relative to `folder`, so trees written under different scratch names compare
      // equal name for name.
      files[std::filesystem::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    }
  }
  return files;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // Extraction skips any run of whitespace, so "a  b" gives two words and an empty line gives
  // none.
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

}  // namespace

TEST(GeneratorCommandTest, SameSeedSameBytesOtherSeedOtherFacilities) {
  ScratchFolder scratch;
  // Each run writes the masters and one year's data set into its own subfolder, and Tree then keys
  // the result relative to that subfolder.
  auto run = [&](const std::string& name, const std::string& seed) {
    const std::string folder = (scratch.Path() / name).string();
    EXPECT_EQ(Generate({"masters", "--out", folder + "/csvfiles", "--from", "2020", "--to",
                        "2023", "--seed", seed, "--facilities", "200"}),
              0);
    EXPECT_EQ(Generate({"dataset", "--year", "2022", "--facilities", "120", "--out",
                        folder + "/data", "--seed", seed, "--industries"}),
              0);
    return Tree(scratch.Path() / name);
  };
  const auto first = run("first", "5");
  const auto again = run("again", "5");
  const auto other = run("other", "6");
  ASSERT_FALSE(first.empty());
  // "first" and "again" both use seed 5, so their maps must match in file names and bytes alike.
  EXPECT_TRUE(first == again);

  // Another seed writes the same set of files, which is what lets `other.at(name)` below find
  // every name.
  ASSERT_EQ(other.size(), first.size());
  // The facility register is the one master file that follows the seed; its name goes through
  // PathFromCp932 so it matches the key Tree builds from the path on disk.
  const std::string register_ =
      "csvfiles/" + platform::PathFromCp932("届出事業所台帳.csv").string();
  for (const auto& [name, bytes] : first) {
    // The code tables do not depend on the seed; the facilities do.
    const bool facilities = name.rfind("data/", 0) == 0 || name == register_;
    // rfind at 0 tests for a prefix; a file must differ exactly when it holds facilities, so a
    // code table that changed with the seed fails as surely as a facility file that did not.
    EXPECT_EQ(other.at(name) != bytes, facilities) << name;
  }
}

TEST(GeneratorCommandTest, PrintsWhatItWrote) {
  ScratchFolder scratch;
  std::string out;
  // Without "--industries" the industry file must be absent and its printed count 0.
  ASSERT_EQ(Generate({"dataset", "--year", "2009", "--facilities", "40", "--out",
                      scratch.Path().string()},
                     &out),
            0);
  // Each written file is printed on its own line, so the searches include "\n" to avoid matching a
  // longer name.
  EXPECT_NE(out.find("2009_youshiki.csv\n"), std::string::npos) << out;
  EXPECT_NE(out.find("2009_besshi.csv\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("2009_tagyousyu.csv"), std::string::npos) << "no industries unless asked";
  EXPECT_NE(out.find("facilities 40\n"), std::string::npos) << out;
  // The printed substance count must equal the lines actually in the attachment file.
  const auto lines = FileLines(scratch.Path() / "2009_besshi.csv").size();
  EXPECT_NE(out.find("substance lines " + std::to_string(lines) + "\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("industry lines 0\n"), std::string::npos) << out;
}

TEST(GeneratorCommandTest, RejectsWrongCommandLinesWithUsage) {
  ScratchFolder scratch;
  const std::string out = scratch.Path().string();
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"tables", "--out", out},
      {"masters"},
      {"masters", "--out", out, "--from", "2015", "--to", "2010"},
      {"masters", "--out", out, "--seed", "x1"},
      {"masters", "--out", out, "--facilities", "0"},
      {"dataset", "--year", "2020", "--out", out},
      {"dataset", "--year", "2020", "--facilities", "0", "--out", out},
      {"dataset", "--year", "20x0", "--facilities", "10", "--out", out},
      {"dataset", "--year", "2020", "--facilities", "10", "--out", out, "--colour"},
      {"dataset", "--year", "2020", "--facilities", "10", "--out"},
  };
  for (const auto& arguments : wrong) {
    std::string error;
    const int status = Generate(arguments, nullptr, &error);
    EXPECT_NE(status, 0) << testing::PrintToString(arguments);
    EXPECT_FALSE(error.empty()) << testing::PrintToString(arguments);
  }
  // No rejected run may write anything before failing, though most point --out at this folder.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST(GeneratorCommandTest, CommittedDemoDataIsWhatTheDocumentedCommandsWrite) {
  const std::filesystem::path source = VELMORA_SOURCE_DIR;
  ScratchFolder scratch;
  std::ifstream readme(source / "data/demo/README.md");
  ASSERT_TRUE(readme) << "data/demo/README.md";
  int commands = 0;
  for (std::string line; std::getline(readme, line);) {
    std::vector<std::string> words = Words(line);
    // Only README lines that start with the generator's name and write under data/ are run; prose
    // and other commands are skipped.
    const bool writesData = line.find("--out data/") != std::string::npos;
    if (words.size() < 2 || words[0] != "velmora_generate" || !writesData) {
      continue;
    }
    words.erase(words.begin());
    // Each --out value is moved under the scratch folder, so "data/x" becomes "<scratch>/data/x"
    // and the committed folder is never touched; stopping at i + 1 keeps a trailing --out from
    // reading past the end.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == "--out") {
        words[i + 1] = (scratch.Path() / words[i + 1]).string();
      }
    }
    ASSERT_EQ(Generate(words), 0) << line;
    ++commands;
  }
  // Without this, a README whose lines all stopped matching would pass with nothing compared.
  ASSERT_GT(commands, 0) << "README lists no commands";

  const auto generated = Tree(scratch.Path() / "data");
  auto committed = Tree(source / "data");
  // These two files sit in the data folder, but no command writes them.
  committed.erase("demo/README.md");
  committed.erase(".gitattributes");
  for (const auto& [name, bytes] : generated) {
    ASSERT_EQ(committed.count(name), 1u) << name << " is generated but not committed";
    EXPECT_TRUE(committed.at(name) == bytes) << name << " differs from what the commands write";
  }
  // Checked in both directions: every generated file must be committed with equal bytes, and every
  // committed file must be generated.
  for (const auto& [name, bytes] : committed) {
    EXPECT_EQ(generated.count(name), 1u) << name << " is committed but not generated";
  }
}
