#pragma once
// Paths of the program: cp932 names to paths, names found regardless of case, its own folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// cp932 text (as the program holds file names) to a path on disk (UTF-8) and back.
std::filesystem::path PathFromCp932(std::string_view text);
std::string Cp932FromPath(const std::filesystem::path& path);

// The file `name` (cp932) in `folder`: the exact name first, then a scan that ignores
// letter case, as the platform the program was designed for did. Empty when none.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

// Removes the file when it is a regular file; a device or folder of that name is left alone,
// so removing a failed output never takes anything but the file that was written.
void RemoveRegularFile(const std::filesystem::path& path);

// Whether files can be written in `folder`: a file of a new, unique name is created there,
// closed and removed again. No file that was there before is opened, changed or removed.
bool IsFolderWritable(const std::filesystem::path& folder);

// The folder of the running executable; tests may point it elsewhere (empty path resets).
std::filesystem::path ModuleFolder();
void SetModuleFolder(const std::filesystem::path& folder);

}  // namespace platform
