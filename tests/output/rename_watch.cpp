/*
 * Replaces rename and renameat2 for the test binary, so that a test can run an action the first
 * time a file is renamed into a watched folder. Each replacement calls the next definition found
 * by dlsym with RTLD_NEXT, then hands the result to AfterRename. AfterRename checks, under
 * watchMutex, for success, whether the watch has fired and the destination's folder, then runs the
 * action outside the lock with the source path. RenameWatch sets and clears the shared state, and
 * RenameUnwatched renames without passing through the watch.
 */
#include "rename_watch.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace fs = std::filesystem;

namespace {

using RenameFunction = int (*)(const char*, const char*);
using RenameAtFunction = int (*)(int, const char*, int, const char*, unsigned int);

// State shared by both replacements and RenameWatch; every access holds watchMutex.
std::mutex watchMutex;
fs::path watchedFolder;
std::function<void(const fs::path&)> watchAction;
bool watchFired = false;

int RealRename(const char* from, const char* to) {
  // The lookup runs once, on the first call, and skips this file's own definition.
  static const auto real = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

int AfterRename(int result, const char* from, const char* to) {
  // The action is copied under the lock and called after it is released. An action that calls
  // Fired would otherwise wait on the mutex it already holds.
  std::function<void(const fs::path&)> action;
  {
    const std::lock_guard lock(watchMutex);
    // Only successful renames count, and at most once per watch. The destination's parent is
    // compared lexically with the watched folder, so a relative and an absolute spelling of the
    // same folder don't match.
    if (result != 0 || watchFired || !watchAction ||
        fs::path(to).parent_path() != watchedFolder) {
      return result;
    }
    watchFired = true;
    action = watchAction;
  }
  // The action gets the source path, not the destination.
  action(from);
  return result;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
  return AfterRename(RealRename(from, to), from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
  static const auto real = reinterpret_cast<RenameAtFunction>(::dlsym(RTLD_NEXT, "renameat2"));
  // The folder descriptors are ignored in the check, so only the destination path as given is
  // compared.
  return AfterRename(real(fromFolder, from, toFolder, to, flags), from, to);
}

namespace output_test {

// Resetting watchFired lets each new watch fire once.
RenameWatch::RenameWatch(fs::path folder, std::function<void(const fs::path&)> action) {
  const std::lock_guard lock(watchMutex);
  watchedFolder = std::move(folder);
  watchAction = std::move(action);
  watchFired = false;
}

// The destructor clears the folder and action but leaves watchFired as it was.
RenameWatch::~RenameWatch() {
  const std::lock_guard lock(watchMutex);
  watchedFolder.clear();
  watchAction = nullptr;
}

bool RenameWatch::Fired() const {
  const std::lock_guard lock(watchMutex);
  return watchFired;
}

// Goes to the real rename directly, so the watch never sees it; returns true on success.
bool RenameUnwatched(const fs::path& from, const fs::path& to) {
  return RealRename(from.c_str(), to.c_str()) == 0;
}

}  // namespace output_test
