#include "datastore/helpers/shell_helpers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/paths.h"

namespace {

// Hands the file to xdg-open in a grandchild, so the program neither waits for the viewer nor
// leaves a zombie behind; the path is a single argument, never part of a shell command.
bool RunXdgOpen(const std::filesystem::path& path) {
  const std::string file = path.string();
  char program[] = "xdg-open";
  char* const arguments[] = {program, const_cast<char*>(file.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(program, arguments);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ShellOpener& CurrentOpener() {
  static ShellOpener opener;
  return opener;
}

}  // namespace

void SetShellOpener(ShellOpener opener) { CurrentOpener() = std::move(opener); }

bool OpenFileByShell(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return false;
  }
  const ShellOpener& opener = CurrentOpener();
  return opener ? opener(path) : RunXdgOpen(path);
}

bool OpenModuleFolderFile(std::string_view name) {
  return OpenFileByShell(platform::ModuleFolder() / platform::PathFromCp932(name));
}

bool IsExcelAvailable() { return true; }
