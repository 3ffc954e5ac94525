// The import dialog's file slots: each file sorted by its first line, the refusals with their
// messages, and how a drop or a browse replaces only the kinds it brings.
#include "datastore/dialog_models/CFileReadModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "search_fixture.h"

namespace {

namespace fs = std::filesystem;

// A valid 17-character reference number starting with P. The kind cases show that E and M are
// accepted too, and that 16 characters or another first letter are not.
constexpr const char* kReference = "P0110100000004122";  // 17 characters

// A CSV line of `fields` fields whose first field is `first`.
std::string Line(int fields, const std::string& first = kReference) {
  std::string line = first;
  for (int field = 1; field < fields; ++field) line += ",1";
  return line + "\r\n";
}

// Each test records its messages in its own service, installed before the test and removed after
// it, so that no installed service outlives messages_.
class FileReadModelTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::InstallMessageService(&messages_); }
  void TearDown() override { platform::InstallMessageService(nullptr); }

  // A file in the scratch folder holding `contents` (cp932 bytes).
  fs::path File(const std::string& name, const std::string& contents) {
    const fs::path path = folder_.path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  // Every message must be a warning with only an OK button and the shared caption; the texts are
  // returned in the order they were shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& shown : messages_.shown) {
      EXPECT_EQ(shown.caption, "VIZI ぽるもん");
      EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
      EXPECT_EQ(shown.buttons, platform::MessageButtons::Ok);
      texts.push_back(shown.text);
    }
    return texts;
  }

  // A refusal shows its text, a CRLF, and then the file's path in cp932.
  static std::string Message(const std::string& text, const fs::path& path) {
    return text + "\r\n" + platform::Cp932FromPath(path);
  }

  ScratchFolder folder_;
  platform::RecordingMessageService messages_;
};

// Only the field count and the first field of one line decide the kind: 22 or 23 fields is a plant
// file, 15 or 41 a matter file, 3 an industry file, and any other count is invalid.
TEST(FileReadModelKind, FirstLineDecidesTheKind) {
  struct Case {
    std::string line;
    EBasicFileKind kind;
  };
  const Case cases[] = {
      {Line(22), BASICFILE_PLANT},
      {Line(23), BASICFILE_PLANT},
      {Line(15), BASICFILE_MATTER},
      {Line(41), BASICFILE_MATTER},
      {Line(3), BASICFILE_INDUSTRY},
      {Line(22, "E0110100000004122"), BASICFILE_PLANT},
      {Line(15, "M0110100000004122"), BASICFILE_MATTER},
      // A quoted reference number, and one longer than 17 characters.
      {Line(3, "\"P0110100000004122\""), BASICFILE_INDUSTRY},
      {Line(3, "P0110100000004122-99"), BASICFILE_INDUSTRY},
      // Counts of no kind.
      {Line(2), BASICFILE_INVALID},
      {Line(21), BASICFILE_INVALID},
      {Line(24), BASICFILE_INVALID},
      {Line(40), BASICFILE_INVALID},
      // Not a reference number: 16 characters, another first letter, a header line.
      {Line(22, "P011010000000412"), BASICFILE_INVALID},
      {Line(22, "01101000000041-22"), BASICFILE_INVALID},
      {Line(22, "A0110100000004122"), BASICFILE_INVALID},
      {Line(3, "整理番号（事業所の番号）"), BASICFILE_INVALID},
      // A malformed line.
      {"P0110100000004122,\"1,2\r\n", BASICFILE_INVALID},
      {"", BASICFILE_INVALID},
  };
  for (const Case& test : cases) {
    // Streaming the line names the failing case.
    EXPECT_EQ(CFileReadModel::KindOfFirstLine(test.line), test.kind) << test.line;
  }
}

// Files given in any order land in the slot of their kind. Only the first line is judged, since
// the later 7-field line and the broken quote do not cause a refusal.
TEST_F(FileReadModelTest, EachFileGoesIntoTheSlotOfItsKind) {
  const fs::path plant = File("honshi.csv", Line(23) + Line(7));
  const fs::path matter = File("besshi.txt", Line(41) + "broken,\"");
  const fs::path industry = File("tagyousyu.csv", Line(3));
  CFileReadModel model;
  EXPECT_TRUE(model.ClassifyFile(industry));
  EXPECT_TRUE(model.ClassifyFile(matter));
  EXPECT_TRUE(model.ClassifyFile(plant));
  EXPECT_EQ(model.m_files, (CImportFiles{plant, matter, industry}));
  EXPECT_TRUE(Shown().empty());
}

// Each refusal returns false and shows one message. A plant file is refused as a duplicate because
// ClassifyFile finds the plant slot already filled.
TEST_F(FileReadModelTest, RefusedFilesAreNamedAndLeaveTheSlotsAlone) {
  const fs::path missing = folder_.path() / "missing.csv";
  const fs::path empty = File("empty.csv", "");
  const fs::path header = File("header.csv", Line(22, "整理番号") + Line(22));
  const fs::path wrongCount = File("wrong.csv", Line(16));
  const fs::path secondPlant = File("second.csv", Line(22));
  const CImportFiles before{File("plant.csv", Line(22)), File("matter.csv", Line(15)), {}};

  CFileReadModel model;
  model.m_files = before;
  // The loop order matches the order of the expected messages below.
  for (const fs::path& path : {missing, empty, header, wrongCount, secondPlant}) {
    EXPECT_FALSE(model.ClassifyFile(path));
  }
  EXPECT_EQ(model.m_files, before);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         Message("ファイルを開けません。", missing),
                         Message("指定されたファイルから読み出すことができません。", empty),
                         Message("無効なファイルです。", header),
                         Message("無効なファイルです。", wrongCount),
                         Message("同じ種類のファイルが重複して指定されました。"
                                 "このファイルは無視されます。",
                                 secondPlant),
                     }));
}

// A folder gets the cannot-read message, not the cannot-open one.
TEST_F(FileReadModelTest, AFolderIsRefusedAsUnreadable) {
  CFileReadModel model;
  EXPECT_FALSE(model.ClassifyFile(folder_.path()));
  EXPECT_TRUE(model.m_files.m_strPlantPath.empty());
  EXPECT_EQ(Shown(), (std::vector<std::string>{Message(
                         "指定されたファイルから読み出すことができません。", folder_.path())}));
}

// The dropped plant file replaces the filled plant slot. Unlike ClassifyFile alone, a drop does
// not refuse it as a duplicate, and the other two slots are kept.
TEST_F(FileReadModelTest, ADropReplacesOnlyTheKindsItBrings) {
  const CImportFiles before{File("plant_old.csv", Line(22)), File("matter_old.csv", Line(15)),
                            File("industry_old.csv", Line(3))};
  const fs::path plant = File("plant_new.csv", Line(22));
  CFileReadModel model;
  model.m_files = before;

  const fs::path drop[] = {plant};
  model.AddFiles(drop, true);
  EXPECT_EQ(model.m_files,
            (CImportFiles{plant, before.m_strMatterPath, before.m_strIndustryPath}));
  EXPECT_TRUE(Shown().empty());
}

// Within one drop, the first matter file replaces the old one, and the second is refused as a
// duplicate of the first. The empty plant slot stays empty.
TEST_F(FileReadModelTest, ASecondFileOfOneKindInOneDropIsRefused) {
  const fs::path matterOld = File("matter_old.csv", Line(15));
  const fs::path first = File("matter_a.csv", Line(41));
  const fs::path second = File("matter_b.csv", Line(15));
  const fs::path industry = File("industry.csv", Line(3));
  CFileReadModel model;
  model.m_files.m_strMatterPath = matterOld;

  const fs::path drop[] = {first, second, industry};
  model.AddFiles(drop, true);
  EXPECT_EQ(model.m_files, (CImportFiles{{}, first, industry}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{Message(
                         "同じ種類のファイルが重複して指定されました。このファイルは無視されます。",
                         second)}));
}

// The name is 264 characters long. Dropped with the flag true, it is skipped with no message;
// chosen in the dialog with the flag false, it is opened and refused.
TEST_F(FileReadModelTest, OverlongDroppedNamesArePassedOverSilently) {
  const fs::path plant = File("plant.csv", Line(22));
  const fs::path overlong = folder_.path() / (std::string(260, 'a') + ".csv");
  CFileReadModel model;
  model.m_files.m_strPlantPath = plant;

  const fs::path files[] = {overlong};
  model.AddFiles(files, true);
  EXPECT_EQ(model.m_files.m_strPlantPath, plant);
  EXPECT_TRUE(Shown().empty());

  // A name chosen in the file-open dialog is tried and refused with its message.
  model.AddFiles(files, false);
  EXPECT_EQ(model.m_files.m_strPlantPath, plant);
  EXPECT_EQ(Shown(), (std::vector<std::string>{Message("ファイルを開けません。", overlong)}));
}

// Starting needs both the plant and the matter slot filled; the industry slot is optional.
TEST_F(FileReadModelTest, StartNeedsMainSheetAndAttachment) {
  struct Case {
    bool plant, matter, industry, canStart;
  };
  const Case cases[] = {
      {true, true, false, true},   {true, true, true, true},    {true, false, true, false},
      {false, true, true, false},  {false, false, false, false},
  };
  for (const Case& test : cases) {
    CFileReadModel model;
    model.m_files = {test.plant ? "p.csv" : "", test.matter ? "m.csv" : "",
                     test.industry ? "i.csv" : ""};
    EXPECT_EQ(model.CanStart(), test.canStart) << test.plant << test.matter << test.industry;
  }
}

}  // namespace
