#pragma once
// Acts at the moment a rename puts a file into a watched folder, as a program watching that
// folder would act when the file appears there, but in the renaming thread itself, before the
// rename returns: the moment depends on no thread's timing. The test process's rename is
// wrapped for this (rename, and renameat2 with any flags); while nothing is watched it only
// passes the call on.
#include <filesystem>
#include <functional>

namespace output_test {

class RenameWatch {
 public:
  // `action` runs once, right after the first rename into `folder` has succeeded, with the
  // name the file had before.
  RenameWatch(std::filesystem::path folder,
              std::function<void(const std::filesystem::path& renamed)> action);
  ~RenameWatch();
  RenameWatch(const RenameWatch&) = delete;
  RenameWatch& operator=(const RenameWatch&) = delete;

  bool Fired() const;
};

// A rename that no watch sees, for the actions' own renames.
bool RenameUnwatched(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace output_test
