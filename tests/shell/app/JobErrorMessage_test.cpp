// The message of every job error code and of the frame's own warnings: caption, text, icon and
// buttons, with the file and line pieces where a code has them.
#include "shell/app/JobErrorMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

CJobError Record(int code, const std::string& file = "", int line = 0) {
  CJobError error;
  error.m_nCode = code;
  error.m_strFile = file;
  error.m_nLine = line;
  return error;
}

// One record and the box that For must build for it, compared field by field.
struct Case {
  CJobError error;
  const char* caption;
  MessageIcon icon;
  MessageButtons buttons;
  std::string text;
};

// A job that failed without a code of its own (not an export's file) is named as itself; it
// never reads as an export failure with an empty file name.
TEST(JobErrorMessageTest, AFailureWithoutCodeNamesItsJob) {
  // Passing a job name is what makes these codes name the job, unlike JOBERR_NONE with a file and
  // no job name in the table below, which reads as an export failure.
  for (const CJobError& error : {Record(JOBERR_UNEXPECTED), Record(JOBERR_NONE)}) {
    SCOPED_TRACE(error.m_nCode);
    const JobErrorMessage message = JobErrorMessage::For(error, "並び替え処理");
    EXPECT_EQ(message.caption, "VIZI ぽるもん エラー");
    EXPECT_EQ(message.text, "並び替え処理に失敗しました。\r\n処理を中止します。\r\n\r\n");
  }
}

TEST(JobErrorMessageTest, EveryCodeHasItsMessage) {
  // Every import fault opens with this line, and the stop line ends the body with a blank line,
  // after which the file and line pieces follow.
  const std::string importFault = "取込みファイルの内容に誤りを検出しました。\r\n";
  const std::string stopped = "処理を中止します。\r\n\r\n";
  const char* error = "VIZI ぽるもん エラー";
  // The warning caption goes only with NO_CHECKED, TOO_MANY_ROWS and NO_LIST; every other code
  // uses the error caption.
  const char* warning = "VIZI ぽるもん 警告";
  const std::vector<Case> table = {
      {Record(JOBERR_CSV_FORMAT, "/data/本紙.csv", 12), error, MessageIcon::Warning,
       MessageButtons::Ok,
       importFault + "CSVレコードの書式が不正なレコードがあります。\r\n" + stopped +
           "ファイル名：/data/本紙.csv\r\n誤りを検出した行：12行目"},
      {Record(JOBERR_CSV_FIELDS, "/data/別紙.csv", 3), error, MessageIcon::Warning,
       MessageButtons::Ok,
       importFault + "CSVレコードの項目数が不正なレコードがあります。\r\n" + stopped +
           "ファイル名：/data/別紙.csv\r\n誤りを検出した行：3行目"},
      {Record(JOBERR_CSV_YEARS, "/data/本紙.csv", 2), error, MessageIcon::Warning,
       MessageButtons::Ok,
       importFault + "一つのファイル中に複数の年度のレコードがあります。\r\n" + stopped +
           "ファイル名：/data/本紙.csv\r\n誤りを検出した行：2行目"},
      {Record(JOBERR_FILE_OPEN, "/data/gone.csv"), error, MessageIcon::Warning,
       MessageButtons::Ok,
       importFault + "ファイルを開けません。\r\n" + stopped + "ファイル名：/data/gone.csv"},
      // Without a file the message ends after the stop line.
      {Record(JOBERR_FILE_OPEN), error, MessageIcon::Warning, MessageButtons::Ok,
       importFault + "ファイルを開けません。\r\n" + stopped},
      {Record(JOBERR_MEMORY), error, MessageIcon::Warning, MessageButtons::Ok,
       "メモリエラーが発生しました。\r\n"
       "このプログラムが必要としたメモリをコンピュータ上に確保できなかった可能性があります。\r\n" +
           stopped},
      {Record(JOBERR_NONE, "/out/Tougo_vizi20240101120000.txt"), error, MessageIcon::Warning,
       MessageButtons::Ok,
       "ファイルの出力に失敗しました。\r\n" + stopped +
           "ファイル名：/out/Tougo_vizi20240101120000.txt"},
      {Record(JOBERR_CLIPBOARD), error, MessageIcon::Warning, MessageButtons::Ok,
       "クリップボードへのコピーに失敗しました。\r\n" + stopped},
      {Record(JOBERR_HIKAKU_CONDITION), error, MessageIcon::Warning, MessageButtons::Ok,
       "条件が不正です。\r\n比較処理を中止します。\r\n\r\n"},
      {Record(JOBERR_NO_CHECKED), warning, MessageIcon::Warning, MessageButtons::Ok,
       "チェックされたレコードが一つもありません。\r\n"
       "処理を行うデータの先頭にチェックを入れてください。\r\n\r\n"},
      {Record(JOBERR_TOO_MANY_ROWS, "/out/Tokei.txt"), warning, MessageIcon::Question,
       MessageButtons::OkCancel,
       "出力レコード数が 65536行以上になります。\r\n"
       "65536行以上のファイルは表計算ソフトウェアなどで扱えない場合があります。\r\n"
       "出力しますか？\r\n\r\nファイル名：/out/Tokei.txt"},
      {Record(JOBERR_NO_LIST), warning, MessageIcon::Warning, MessageButtons::Ok,
       "表示されているリストがありません。\r\n\r\n"},
  };
  for (const Case& row : table) {
    SCOPED_TRACE(row.error.m_nCode);
    // No job name is passed here, so each message comes from the code, file and line alone.
    const JobErrorMessage message = JobErrorMessage::For(row.error);
    EXPECT_EQ(message.caption, row.caption);
    EXPECT_EQ(message.icon, row.icon);
    EXPECT_EQ(message.buttons, row.buttons);
    // The text is compared exactly, including each \r\n and the trailing blank line.
    EXPECT_EQ(message.text, row.text);
  }
}

}  // namespace
