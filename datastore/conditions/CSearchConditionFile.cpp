/*
 * Saves and reloads the search dialog's conditions as a line-based text file. Write emits the
 * header, the data year, then a label line and a flag line for each of the six list conditions,
 * and a label line and the typed text for each text field. Read walks the same sequence with a
 * LineReader over the whole file contents and checks each label before taking its value. The order
 * of kListLabels and kTextLabels must therefore match the order of kSearchListTables and the
 * SearchTexts fields on both sides.
 */
#include "datastore/conditions/CSearchConditionFile.h"

#include <string>
#include <string_view>

#include "platform/text_lines.h"

namespace {

const char* const kHeader = "「VIZIぽるもん」検索条件ファイル";

// The label order here is the order of kSearchListTables; reordering either one alone would pair a
// flag line with the wrong table on read.
const std::array<const char*, kSearchListCount> kListLabels = {
    "提出先", "届出先大臣", "主たる業種", "第一種指定化学物質", "廃棄物の処理方法", "廃棄物の種類"};

const std::array<const char*, kSearchTextCount> kTextLabels = {
    "整理番号",     "事業者名称",   "事業所名称",   "郵便番号",    "事業所所在地",
    "排出先水域名", "終末処理施設", "従業員数最小", "従業員数最大"};

// One character per record, and only a return of exactly 1 from IsSelected writes '1'. A table of
// 4 records with the second one selected gives "0100".
std::string FlagLine(const CSearchTypeMaster& table) {
  std::string line;
  line.reserve(static_cast<std::size_t>(table.m_nRecords));
  for (int record = 0; record < table.m_nRecords; ++record) {
    line += table.IsSelected(record) == 1 ? '1' : '0';
  }
  return line;
}

// Every record is overwritten, so a short line clears the rest: the line "01" on a 4-record table
// selects record 1 and clears records 0, 2 and 3.
void ApplyFlagLine(CSearchTypeMaster& table, std::string_view line) {
  for (int record = 0; record < table.m_nRecords; ++record) {
    const std::size_t position = static_cast<std::size_t>(record);
    table.SetSelected(record, position < line.size() && line[position] == '1' ? 1 : 0);
  }
}

// The value line after the label line `label`; false when either is missing or the label
// differs.
bool NextSection(platform::LineReader& reader, std::string_view label, std::string_view& value) {
  std::string_view line;
  // The short-circuit leaves the value line unread when the label does not match, so a mismatch
  // fails without consuming it.
  return reader.Next(line) && line == label && reader.Next(value);
}

}  // namespace

bool CSearchConditionFile::Write(const std::filesystem::path& path, const CSearchItem& item,
                                 const SearchTexts& texts) {
  platform::LineWriter writer;
  if (!writer.Open(path)) {
    return false;
  }
  writer.WriteLine(kHeader);
  writer.WriteLine(item.m_strYear);
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    writer.WriteLine(kListLabels[condition]);
    // The table member is picked through a pointer to member of CSearchItem.
    writer.WriteLine(FlagLine(item.*kSearchListTables[condition]));
  }
  for (int field = 0; field < kSearchTextCount; ++field) {
    writer.WriteLine(kTextLabels[field]);
    writer.WriteLine(texts[field]);
  }
  // The end byte follows the last value line; Read stops after the last text field and never looks
  // at it.
  writer.Write("\x1A");
  // Only Close reports whether the write succeeded; a failed Close leads to Discard, and the
  // caller gets false.
  if (!writer.Close()) {
    writer.Discard();
    return false;
  }
  return true;
}

CSearchConditionFile::EReadResult CSearchConditionFile::Read(const std::filesystem::path& path,
                                                             CSearchItem& item,
                                                             SearchTexts& texts) {
  std::string contents;
  if (!platform::ReadWholeFile(path, contents)) {
    return READ_FAILED;
  }
  platform::LineReader reader(contents);
  std::string_view line;
  // A missing first line and a wrong first line both mean the file is not a condition file.
  if (!reader.Next(line) || line != kHeader) {
    return READ_NOT_CONDITION_FILE;
  }
  // A file that ends right after the header is reported as malformed lists, not as another year.
  if (!reader.Next(line)) {
    return READ_MALFORMED_LISTS;
  }
  // The year is compared as text, so "2020" and "02020" differ.
  if (line != item.m_strYear) {
    return READ_OTHER_YEAR;
  }
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    if (!NextSection(reader, kListLabels[condition], line)) {
      return READ_MALFORMED_LISTS;
    }
    ApplyFlagLine(item.*kSearchListTables[condition], line);
  }
  // The texts are collected in a local copy, so a malformed text section leaves `texts` untouched,
  // unlike the list tables above.
  SearchTexts loaded;
  for (int field = 0; field < kSearchTextCount; ++field) {
    if (!NextSection(reader, kTextLabels[field], line)) {
      return READ_MALFORMED_TEXTS;
    }
    loaded[field] = line;
  }
  texts = loaded;
  return READ_DONE;
}
