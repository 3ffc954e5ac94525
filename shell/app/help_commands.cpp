/*
 * Locates the help file beside the program and opens it, or the short PDF manual, through the
 * desktop shell. When a file is missing or cannot be opened, it warns the user with a message
 * captioned by the application title.
 */
#include "shell/app/help_commands.h"

#include <string>
#include <system_error>

#include "datastore/helpers/shell_helpers.h"
#include "platform/message_service.h"
#include "platform/paths.h"

namespace {

void ShowCannotOpenHelp() {
  platform::Messages().Show(kApplicationTitle, "ヘルプを開くことができません。",
                            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

}  // namespace

std::filesystem::path HelpFilePath(const std::filesystem::path& programPath) {
  std::filesystem::path help = programPath;
  help.replace_extension(".chm");
  return help;
}

void CheckHelpFileAtStart(const std::filesystem::path& helpFile) {
  std::error_code error;
  // A failing query only fills `error`, so a path that cannot be examined is reported as missing
  // rather than throwing.
  if (std::filesystem::is_regular_file(helpFile, error)) return;
  const std::string text =
      std::string("ヘルプファイルが見つかりません。\r\n") + platform::Cp932FromPath(helpFile);
  platform::Messages().Show(kApplicationTitle, text, platform::MessageIcon::Warning,
                            platform::MessageButtons::Ok);
}

void OpenHelpContents(const std::filesystem::path& helpFile) {
  if (!OpenFileByShell(helpFile)) ShowCannotOpenHelp();
}

void OpenHelpSimple() {
  if (!OpenModuleFolderFile("velmora.pdf")) ShowCannotOpenHelp();
}
