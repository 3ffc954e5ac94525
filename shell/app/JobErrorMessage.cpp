/*
 * Maps a job's error record to the caption, text, icon and buttons of its message box, and shows
 * the message of a failed file output. For picks the text by the record's code and builds it from
 * a few shared pieces: the import-fault lead, the stop line, and the file and line.
 * ShowFileOutputFailed builds a code-0 record and hands For's result to the platform's message
 * service.
 */
#include "shell/app/JobErrorMessage.h"

#include "platform/paths.h"

#include <string_view>

namespace {

constexpr std::string_view kErrorCaption = "VIZI ぽるもん エラー";
constexpr std::string_view kWarningCaption = "VIZI ぽるもん 警告";
constexpr std::string_view kImportFault = "取込みファイルの内容に誤りを検出しました。\r\n";
constexpr std::string_view kStopped = "処理を中止します。\r\n\r\n";

// Gives the file name and the line number as two lines, with no line break after the last.
std::string FileAndLine(const CJobError& error) {
  return "ファイル名：" + error.m_strFile + "\r\n" + "誤りを検出した行：" +
         std::to_string(error.m_nLine) + "行目";
}

// Empty when the record names no file, so a message without a file ends on its blank line.
std::string FileOnly(const CJobError& error) {
  return error.m_strFile.empty() ? std::string() : "ファイル名：" + error.m_strFile;
}

// Lines are the import-fault lead, then `what`, then the stop line with its blank line, then
// `where`; `what` must end in its own line break.
std::string ImportFault(std::string_view what, const std::string& where) {
  std::string text(kImportFault);
  text += what;
  text += kStopped;
  return text + where;
}

}  // namespace

JobErrorMessage JobErrorMessage::For(const CJobError& error, std::string_view jobName) {
  JobErrorMessage message;
  message.caption = kErrorCaption;
  // A record without code or file is no export's file error: the job failed some other way.
  const int code =
      error.m_nCode == JOBERR_NONE && error.m_strFile.empty() ? JOBERR_UNEXPECTED : error.m_nCode;
  switch (code) {
    case JOBERR_NONE:
      message.text = "ファイルの出力に失敗しました。\r\n" + std::string(kStopped) +
                     "ファイル名：" + error.m_strFile;
      break;
    case JOBERR_UNEXPECTED:
      // With no job name the message is only the stop line.
      message.text = jobName.empty() ? std::string() : std::string(jobName) + "に失敗しました。\r\n";
      message.text += kStopped;
      break;
    case JOBERR_CSV_FORMAT:
      message.text =
          ImportFault("CSVレコードの書式が不正なレコードがあります。\r\n", FileAndLine(error));
      break;
    case JOBERR_CSV_FIELDS:
      message.text =
          ImportFault("CSVレコードの項目数が不正なレコードがあります。\r\n", FileAndLine(error));
      break;
    case JOBERR_CSV_YEARS:
      message.text = ImportFault("一つのファイル中に複数の年度のレコードがあります。\r\n",
                                 FileAndLine(error));
      break;
    case JOBERR_FILE_OPEN:
      message.text = ImportFault("ファイルを開けません。\r\n", FileOnly(error));
      break;
    case JOBERR_MEMORY:
      message.text = "メモリエラーが発生しました。\r\n"
                     "このプログラムが必要としたメモリをコンピュータ上に確保できなかった可能性があります。\r\n" +
                     std::string(kStopped);
      break;
    case JOBERR_CLIPBOARD:
      message.text = "クリップボードへのコピーに失敗しました。\r\n" + std::string(kStopped);
      break;
    case JOBERR_HIKAKU_CONDITION:
      message.text = "条件が不正です。\r\n比較処理を中止します。\r\n\r\n";
      break;
    case JOBERR_NO_CHECKED:
      message.caption = kWarningCaption;
      message.text = "チェックされたレコードが一つもありません。\r\n"
                     "処理を行うデータの先頭にチェックを入れてください。\r\n\r\n";
      break;
    case JOBERR_TOO_MANY_ROWS:
      message.caption = kWarningCaption;
      message.icon = platform::MessageIcon::Question;
      message.buttons = platform::MessageButtons::OkCancel;
      // This is the only message with OK and Cancel; the export stops on Cancel.
      message.text = "出力レコード数が 65536行以上になります。\r\n"
                     "65536行以上のファイルは表計算ソフトウェアなどで扱えない場合があります。\r\n"
                     "出力しますか？\r\n\r\n" +
                     FileOnly(error);
      break;
    case JOBERR_NO_LIST:
      message.caption = kWarningCaption;
      message.text = "表示されているリストがありません。\r\n\r\n";
      break;
    default:
      // A code no job sets: the job stopped, for a reason the record does not tell.
      message.text = kStopped;
      break;
  }
  return message;
}

void ShowFileOutputFailed(const std::filesystem::path& failedFile) {
  CJobError error;
  error.m_nCode = JOBERR_NONE;
  error.m_strFile = platform::Cp932FromPath(failedFile);
  const JobErrorMessage message = JobErrorMessage::For(error);
  platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
}
