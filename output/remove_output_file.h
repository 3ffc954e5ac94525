#pragma once
// Removing a file that an export wrote or gave up.
#include <filesystem>

// Removes `path` when it is a regular file; a device (such as /dev/full), a folder or a
// missing file is left alone. Errors are silent: there is nothing more to undo.
void RemoveOutputFile(const std::filesystem::path& path);
