#pragma once
// An output file written beside its target and put in the target's place only when it is
// complete, so a failed, cancelled or abandoned output leaves every existing file as it was.
#include <filesystem>

namespace platform {

// A symbolic link as the target is followed: the file it points to is replaced, the link is
// kept. A target that exists and is no regular file (a device, a pipe) cannot be replaced and
// is written directly; it is never removed.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}
  ~FileReplacement() { Abandon(); }
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the empty temporary file beside the (resolved) target, with the mode an existing
  // target has. False when the target is a read-only file or its folder takes no new file.
  bool Begin();
  // The file to write: the temporary file, or the target itself when it is a device or pipe.
  const std::filesystem::path& WritePath() const { return writePath_; }
  // Renames the temporary file onto the target; false when that fails, and the temporary
  // file is then removed.
  bool Commit();
  // Removes the temporary file (if any); the target is left alone.
  void Abandon();

 private:
  std::filesystem::path target_;
  std::filesystem::path resolved_;
  std::filesystem::path writePath_;
  bool temporary_ = false;
};

}  // namespace platform
