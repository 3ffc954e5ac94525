/*
 * Tests a folder for writing through the platform layer and shows the program's read-only warning
 * when it fails.
 */
#include "output/export/writable_folder.h"

#include "platform/message_service.h"
#include "platform/paths.h"

bool ConfirmWritableFolder(const std::filesystem::path& folder) {
  if (platform::IsFolderWritable(folder)) return true;
  ShowNotWritableMessage();
  return false;
}

void ShowNotWritableMessage() {
  platform::Messages().Show(
      "VIZIぽるもん",
      "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
      "書込み可能な保存場所を指定してください。",
      platform::MessageIcon::None, platform::MessageButtons::Ok);
}
