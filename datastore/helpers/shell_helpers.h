#pragma once
// Opening documents with their associated program, and what the output dialogs may offer.
#include <filesystem>
#include <functional>
#include <string_view>

// Asks the desktop to open an existing file with its associated program; true when the file
// exists and the request was handed over, false (and nothing happens) otherwise.
bool OpenFileByShell(const std::filesystem::path& path);

// OpenFileByShell of the file `name` (cp932) in the program's own folder; used for manuals.
bool OpenModuleFolderFile(std::string_view name);

// Whatever asks the desktop to open a file; true when the request was handed over.
// The default runs `xdg-open` with the path as its only argument; tests install a recorder.
using ShellOpener = std::function<bool(const std::filesystem::path&)>;
void SetShellOpener(ShellOpener opener);  // an empty opener restores the default

// The output dialogs always offer xlsx: workbooks are written by the program itself.
bool IsExcelAvailable();
