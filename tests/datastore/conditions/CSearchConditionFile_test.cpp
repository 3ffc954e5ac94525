/*
 * Tests the search condition file and the dialog model's load and save around it.
 * CSearchConditionFile::Write turns the item's list selections and the text fields into a fixed
 * line layout, and Read fills an item and a SearchTexts from that layout.
 * CSearchDialogModel::LoadConditionFile and SaveConditionFile wrap these calls and report each
 * outcome in one message box. Each test loads the fixture tables with LoadSearchFixture, sets
 * selections with Select, and compares them as Flags strings. It writes into a ScratchFolder and
 * checks the messages caught by a RecordedMessages that is created before the call.
 */
#include "datastore/conditions/CSearchConditionFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "datastore/dialog_models/CSearchDialogModel.h"
#include "platform/text_lines.h"
#include "search_fixture.h"

namespace {

const char* const kCaption = "VIZIぽるもん";

// Writes in binary so the CR LF pairs and the 0x1A byte land unchanged. The temporary stream
// closes at the end of the statement, so the file is complete before the next line reads it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. If
// the read fails, the test goes on with whatever bytes holds.
std::string ReadBytes(const std::filesystem::path& path) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path, bytes));
  return bytes;
}

// A condition file of the fixture's tables for 2015 with the given list lines (label, flags
// pairs) and text lines, CR LF after each line and 0x1A at the end.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line + "\r\n";
  }
  // The single 0x1A follows the last CR LF, so an empty list gives a file of just that byte.
  return bytes + "\x1A";
}

// Index 0 is the header and index 1 the year. Label and value pairs follow: the list values sit at
// the odd indices 3 to 13, so 9 holds the substances and 13 the waste types. The text pairs run
// from 14 to 31, with the company label at 16. A flag line has one character per table record, so
// 提出先 has three records and the substance table ten.
std::vector<std::string> GoodLines() {
  return {"「VIZIぽるもん」検索条件ファイル",
          "2015",
          "提出先",       "010",
          "届出先大臣",   "000",
          "主たる業種",   "101",
          "第一種指定化学物質", "0011100100",
          "廃棄物の処理方法", "10",
          "廃棄物の種類", "001",
          "整理番号",     "a1, b2",
          "事業者名称",   "東京 化学",
          "事業所名称",   "",
          "郵便番号",     "100",
          "事業所所在地", "千代田区",
          "排出先水域名", "",
          "終末処理施設", "",
          "従業員数最小", "10",
          "従業員数最大", ""};
}

// Each test gets a freshly loaded item and its own scratch folder.
class SearchConditionFileTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSearchFixture(item_); }

  CSearchItem item_;
  ScratchFolder folder_;
};

}  // namespace

TEST_F(SearchConditionFileTest, WritesTheLayoutByteForByteAndReadsItBack) {
  Select(item_.m_mstSubmit, "010");
  Select(item_.m_mstIndustry, "101");
  Select(item_.m_mstChem, "0011100100");
  Select(item_.m_mstDisposal, "10");
  Select(item_.m_mstWaste, "001");
  // The texts follow the order of the text labels in the file, so "10" is the minimum employee
  // count and the maximum is left empty.
  const SearchTexts texts = {"a1, b2", "東京 化学", "", "100", "千代田区", "", "", "10", ""};
  const auto path = folder_.path() / "conditions.txt";

  ASSERT_TRUE(CSearchConditionFile::Write(path, item_, texts));
  EXPECT_EQ(ReadBytes(path), FileOf(GoodLines()));

  CSearchItem loaded;
  LoadSearchFixture(loaded);
  SearchTexts readTexts;
  ASSERT_EQ(CSearchConditionFile::Read(path, loaded, readTexts), CSearchConditionFile::READ_DONE);
  // Every list table is compared through the member-pointer array, so a table that Read skipped
  // would show up as a mismatch.
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    EXPECT_EQ(Flags(loaded.*kSearchListTables[condition]),
              Flags(item_.*kSearchListTables[condition]));
  }
  EXPECT_EQ(readTexts, texts);
}

TEST_F(SearchConditionFileTest, AnEmptyTableWritesAnEmptyFlagLine) {
  // With no records, each list value line is written empty. The year line comes from m_strYear
  // alone.
  CSearchItem item;  // no tables loaded, as before the waste tables existed
  item.m_strYear = "2009";
  const auto path = folder_.path() / "empty.txt";
  ASSERT_TRUE(CSearchConditionFile::Write(path, item, SearchTexts{}));
  EXPECT_EQ(ReadBytes(path),
            FileOf({"「VIZIぽるもん」検索条件ファイル", "2009", "提出先", "", "届出先大臣", "",
                    "主たる業種", "", "第一種指定化学物質", "", "廃棄物の処理方法", "",
                    "廃棄物の種類", "", "整理番号", "", "事業者名称", "", "事業所名称", "",
                    "郵便番号", "", "事業所所在地", "", "排出先水域名", "", "終末処理施設",
                    "", "従業員数最小", "", "従業員数最大", ""}));
}

TEST_F(SearchConditionFileTest, FlagLinesAreReadWithinTheirTable) {
  // Substances: one character for ten records (the rest count as 0); waste: more characters
  // than records (ignored past the table's end). Lines ending in LF alone read the same.
  std::vector<std::string> lines = GoodLines();
  lines[9] = "1";
  lines[13] = "0111111";
  // Every substance is selected first, so "1000000000" shows that Read clears the positions the
  // short line leaves out rather than keeping the earlier selection.
  Select(item_.m_mstChem, "1111111111");
  const auto path = folder_.path() / "bounds.txt";
  std::string bytes = FileOf(lines);
  WriteBytes(path, bytes);

  SearchTexts texts;
  ASSERT_EQ(CSearchConditionFile::Read(path, item_, texts), CSearchConditionFile::READ_DONE);
  EXPECT_EQ(Flags(item_.m_mstChem), "1000000000");
  EXPECT_EQ(Flags(item_.m_mstWaste), "011");
}

TEST_F(SearchConditionFileTest, TextModeReadEndsAtTheEndOfFileMarkAndAcceptsBareLineFeeds) {
  std::string bytes;
  for (const std::string& line : GoodLines()) {
    bytes += line + "\n";
  }
  const auto path = folder_.path() / "lf.txt";
  // The bytes after the 0x1A must be ignored, or the trailing garbage would break the read.
  WriteBytes(path, bytes + "\x1A" + "garbage\r\n");
  SearchTexts texts;
  ASSERT_EQ(CSearchConditionFile::Read(path, item_, texts), CSearchConditionFile::READ_DONE);
  EXPECT_EQ(texts[SEARCHTEXT_COMPANY], "東京 化学");
  EXPECT_EQ(Flags(item_.m_mstSubmit), "010");
}

TEST_F(SearchConditionFileTest, AFileThatCannotBeWrittenLeavesNothing) {
  WriteBytes(folder_.path() / "plain", "x");
  // The parent path is a regular file, so the open fails. Write must report false and leave no
  // file behind.
  const auto path = folder_.path() / "plain" / "conditions.txt";  // below a file
  EXPECT_FALSE(CSearchConditionFile::Write(path, item_, SearchTexts{}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The loader's messages, each with what it leaves applied.
TEST_F(SearchConditionFileTest, LoaderReportsEachFaultWithItsMessage) {
  const auto good = GoodLines();
  // Returns the good file with the line at the given index replaced.
  auto with = [&good](int line, const std::string& text) {
    auto lines = good;
    lines[static_cast<std::size_t>(line)] = text;
    return FileOf(lines);
  };
  // Keeps only the first count lines: cut(1) leaves the header alone, cut(9) ends after the
  // substance label, and cut(31) drops the last value.
  auto cut = [&good](int count) {
    return FileOf(std::vector<std::string>(good.begin(), good.begin() + count));
  };
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
    const char* submitFlags;   // the 提出先 selection after the load
    const char* chemFlags;     // the substance selection after the load
    const char* companyText;   // the 事業者名称 field after the load
  } cases[] = {
      {"not a condition file", with(0, "検索条件ファイル"), "検索条件ファイルではありません",
       "100", "0000000001", "typed"},
      {"empty file", "", "検索条件ファイルではありません", "100", "0000000001", "typed"},
      {"year missing", cut(1), "検索条件ファイルが不正です", "100", "0000000001", "typed"},
      {"other year", with(1, "2016"), "2015年の検索条件ファイルではありません", "100",
       "0000000001", "typed"},
      // The tables read before a wrong label keep their new selections.
      {"wrong list label", with(8, "化学物質"), "検索条件ファイルが不正です", "010",
       "0000000001", "typed"},
      {"flag line missing", cut(9), "検索条件ファイルが不正です", "010", "0000000001", "typed"},
      // The lists are complete, so the fields show the conditions held by the item.
      {"wrong text label", with(16, "会社名"), "検索条件ファイルが不正です", "010",
       "0011100100", "applied"},
      {"last value missing", cut(31), "検索条件ファイルが不正です", "010", "0011100100",
       "applied"},
      {"complete file", FileOf(good), "検索条件をファイルから読み込みました", "010",
       "0011100100", "東京 化学"},
  };
  // Each case starts from submit "100", substance "0000000001", company "applied" in the item and
  // "typed" in the field. Header and year faults change nothing. A list fault keeps the tables
  // read before it. Once the lists are complete, the fields are refilled from the item. The item's
  // company list stays "applied" in every case, so the file's texts reach only the model's fields.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSearchItem item;
    LoadSearchFixture(item);
    Select(item.m_mstSubmit, "100");
    Select(item.m_mstChem, "0000000001");
    item.m_arrCompany = {"applied"};
    CSearchDialogModel model(item, false);
    model.m_texts[SEARCHTEXT_COMPANY] = "typed";
    const auto path = folder_.path() / "load.txt";
    WriteBytes(path, c.bytes);
    RecordedMessages messages;

    model.LoadConditionFile(path);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, kCaption);
    EXPECT_EQ(messages.shown()[0].text, c.message);
    EXPECT_EQ(messages.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(Flags(item.m_mstSubmit), c.submitFlags);
    EXPECT_EQ(Flags(item.m_mstChem), c.chemFlags);
    EXPECT_EQ(model.m_texts[SEARCHTEXT_COMPANY], c.companyText);
    EXPECT_EQ(item.m_arrCompany, std::vector<std::string>{"applied"});
  }
}

TEST_F(SearchConditionFileTest, AMissingFileStopsTheLoadAndChangesNothing) {
  Select(item_.m_mstSubmit, "100");
  CSearchDialogModel model(item_, false);
  RecordedMessages messages;
  model.LoadConditionFile(folder_.path() / "missing.txt");
  ASSERT_EQ(messages.shown().size(), 1u);
  // Unlike the format messages, this text carries the stop notice, and the selection stays as it
  // was.
  EXPECT_EQ(messages.shown()[0].text, "検索条件ファイルが不正です。読み込みを停止します。");
  EXPECT_EQ(Flags(item_.m_mstSubmit), "100");
}

TEST_F(SearchConditionFileTest, SavingAddsTxtToANameWithoutExtension) {
  CSearchDialogModel model(item_, false);
  RecordedMessages messages;
  // ".txt" is added only when the name has no extension. An existing extension, in any letter
  // case, is kept as given.
  model.SaveConditionFile(folder_.path() / "saved");
  model.SaveConditionFile(folder_.path() / "kept.TXT");
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "saved.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "saved"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "kept.TXT"));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "kept.TXT.txt"));
}

// A FIFO would block a plain open until a writer came; a device would be read without end.
TEST_F(SearchConditionFileTest, AFifoOrDeviceIsRefusedWithTheFilesMessageWithoutWaiting) {
  const std::filesystem::path fifo = folder_.path() / "fifo.txt";
  // Both the FIFO and the device must get the same message as a missing file, one each.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  CSearchDialogModel model(item_, false);
  RecordedMessages messages;
  model.LoadConditionFile(fifo);
  model.LoadConditionFile("/dev/zero");
  ASSERT_EQ(messages.shown().size(), 2u);
  for (const auto& shown : messages.shown()) {
    EXPECT_EQ(shown.text, "検索条件ファイルが不正です。読み込みを停止します。");
  }
}

TEST_F(SearchConditionFileTest, SavingReportsTheOutcome) {
  CSearchDialogModel model(item_, false);
  // Saving stores the typed reference number in the item. The lower-case "a1" is held as "A1".
  model.m_texts[SEARCHTEXT_REFNO] = "a1";
  RecordedMessages messages;

  model.SaveConditionFile(folder_.path() / "saved.txt");
  WriteBytes(folder_.path() / "plain", "x");
  model.SaveConditionFile(folder_.path() / "plain" / "saved.txt");

  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].caption, kCaption);
  EXPECT_EQ(messages.shown()[0].text, "検索条件をファイルに保存しました");
  EXPECT_EQ(messages.shown()[1].caption, kCaption);
  EXPECT_EQ(messages.shown()[1].text,
            "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
            "書込み可能な保存場所を指定してください。");
  // Saving applies the typed texts, as a list button would.
  EXPECT_EQ(item_.m_arrRefNo, std::vector<std::string>{"A1"});
}
