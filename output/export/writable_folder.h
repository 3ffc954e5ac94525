#pragma once
// The write test every result window runs on its output folder before it writes its files.
#include <filesystem>

// True when files can be written in `folder`; otherwise says "CD-ROM内等、書込み禁止の場所には
// ファイルを保存できません。…" and returns false. Touches no file of the user's.
bool ConfirmWritableFolder(const std::filesystem::path& folder);

// Says that files cannot be saved in a read-only place and a writable one must be chosen.
void ShowNotWritableMessage();
