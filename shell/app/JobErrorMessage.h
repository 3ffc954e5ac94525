#pragma once
// The message box the main frame shows for a job's error record or for one of its own warnings
// before a job (CMainFrame::ShowJobError): caption, text, icon and buttons by the record's
// code, with the file and line where the code names them. Toolkit-free.
#include <filesystem>
#include <string>
#include <string_view>

#include "datastore/store/CJobError.h"
#include "platform/message_service.h"

struct JobErrorMessage {
  std::string caption;  // cp932
  std::string text;     // cp932, "\r\n" between lines
  platform::MessageIcon icon = platform::MessageIcon::Warning;
  platform::MessageButtons buttons = platform::MessageButtons::Ok;

  // Code 0 is an export that failed on the record's file. `jobName` ("並び替え処理" ...) names
  // the job in the message of a failure without a code of its own.
  static JobErrorMessage For(const CJobError& error, std::string_view jobName = {});
};

// Shows the code-0 message of a file output that failed on `failedFile`, as the result
// windows report a table or graph output of which nothing was left.
void ShowFileOutputFailed(const std::filesystem::path& failedFile);
