#pragma once
// The time of writing a job's output once, to read the job's own time against: the bytes of
// its files copied plainly into new files beside them, or its text written into a new file.
#include <filesystem>
#include <string_view>

struct OutputWrite {
  long long bytes = -1;  // -1: the job writes nothing
  double milliseconds = 0;
};

// Copies every file of `folder` into a new file beside it, in 1 MiB reads and writes, and
// removes the copies again; false when a file could not be copied.
bool CopyFolderFilesOnce(const std::filesystem::path& folder, OutputWrite& write);
// Writes `bytes` into the new file `path` and removes it again; false when that failed.
bool WriteBytesOnce(std::string_view bytes, const std::filesystem::path& path,
                    OutputWrite& write);
