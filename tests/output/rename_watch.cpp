#include "rename_watch.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace fs = std::filesystem;

namespace {

using RenameFunction = int (*)(const char*, const char*);

std::mutex watchMutex;
fs::path watchedFolder;
std::function<void()> watchAction;
bool watchFired = false;

int RealRename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

void AfterRename(const char* to) {
  std::function<void()> action;
  {
    const std::lock_guard lock(watchMutex);
    if (watchFired || !watchAction || fs::path(to).parent_path() != watchedFolder) {
      return;
    }
    watchFired = true;
    action = watchAction;
  }
  action();
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
  const int result = RealRename(from, to);
  if (result == 0) {
    AfterRename(to);
  }
  return result;
}

namespace output_test {

RenameWatch::RenameWatch(fs::path folder, std::function<void()> action) {
  const std::lock_guard lock(watchMutex);
  watchedFolder = std::move(folder);
  watchAction = std::move(action);
  watchFired = false;
}

RenameWatch::~RenameWatch() {
  const std::lock_guard lock(watchMutex);
  watchedFolder.clear();
  watchAction = nullptr;
}

bool RenameWatch::Fired() const {
  const std::lock_guard lock(watchMutex);
  return watchFired;
}

bool RenameUnwatched(const fs::path& from, const fs::path& to) {
  return RealRename(from.c_str(), to.c_str()) == 0;
}

}  // namespace output_test
