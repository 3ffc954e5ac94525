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
  // Puts the temporary file in the target's place. An earlier file at the target is kept
  // under the temporary file's name until Abandon, so that Revert can put it back. False when
  // that fails, and the temporary file is then removed.
  bool Commit();
  // After Commit: puts the earlier file back in the target's place, or removes the new file
  // where there was none. False when that cannot be done: on a file system that cannot
  // exchange two names the earlier file was replaced for good.
  bool Revert();
  // Removes the temporary file (if any): before Commit what was written, after it the earlier
  // file kept aside. The target is left alone.
  void Abandon();

 private:
  enum class Committed { No, Exchanged, Created, Replaced };

  // renameat2 of the temporary file onto the target with `flags`.
  bool RenameOntoTarget(unsigned int flags) const;

  std::filesystem::path target_;
  std::filesystem::path resolved_;
  std::filesystem::path writePath_;
  bool temporary_ = false;
  Committed committed_ = Committed::No;
};

}  // namespace platform
