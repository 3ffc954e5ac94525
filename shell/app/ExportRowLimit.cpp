/*
 * Turns the counts that marking left in a stored export request into a verdict, and builds the
 * question and refusal messages that go with it: Check decides, then Question, Refusal or
 * SheetRefusal supply what the frame shows.
 */
#include "shell/app/ExportRowLimit.h"

#include "output/export/export_file_lines.h"
#include "platform/paths.h"
#include "resources/string_table.h"

ExportRowLimit::EVerdict ExportRowLimit::Check(const COutputSettings& stored) {
  // Merged and statistics files have one line per attachment record.
  if (stored.m_nKind != OUTPUT_BASIC && stored.m_nMatterCount >= kFirstTooMany) {
    // Example: a merged request of 70000 lines gives ROWS_ASK in text format and ROWS_REFUSED in
    // any other format.
    return stored.m_nFormat != OUTPUT_FORMAT_TEXT ? ROWS_REFUSED : ROWS_ASK;
  }
  // Only basic files reach an xlsx sheet's rows here.
  return FitsXlsxSheets(stored) ? ROWS_FIT : ROWS_PAST_SHEET;
}

CJobError ExportRowLimit::Question(const COutputSettings& stored) {
  CJobError question;
  question.m_nCode = JOBERR_TOO_MANY_ROWS;
  question.m_strFile = platform::Cp932FromPath(stored.m_szPath[0]);
  return question;
}

JobErrorMessage ExportRowLimit::Refusal() {
  JobErrorMessage message;
  message.caption = "VIZI ぽるもん エラー";
  message.text = "出力レコード数が 65536行以上になります。\r\n"
                 "65536行以上のデータはMicrosoft Excelでは扱えません。\r\n"
                 "出力を中止します。\r\n\r\n";
  message.icon = platform::MessageIcon::Warning;
  message.buttons = platform::MessageButtons::Ok;
  return message;
}

JobErrorMessage ExportRowLimit::SheetRefusal() {
  // Keeps the caption, icon and OK button of Refusal and swaps only its text for the resource
  // string.
  JobErrorMessage message = Refusal();
  message.text = LoadResourceString(IDS_XLSX_SHEET_ROWS);
  return message;
}
