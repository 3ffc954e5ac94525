/*
 * Times plain file writing as a yardstick for jobs that produce output. CopyFolderFilesOnce copies
 * each regular file of a folder to its name with .copy appended, in 1 MiB pieces through CopyFile,
 * timing only the copy and then deleting it. WriteBytesOnce times opening, writing and closing one
 * file. Both fill an OutputWrite and remove what they wrote.
 */
#include "bench/OutputWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "bench/Stopwatch.h"
#include "platform/descriptor_writes.h"

namespace {

constexpr std::size_t kPieceBytes = 1 << 20;

// Copies `from` into the new file `to`; the bytes copied, -1 when the copy
// failed.
long long CopyFile(const std::filesystem::path &from,
                   const std::filesystem::path &to) {
  const int source = ::open(from.c_str(), O_RDONLY);
  if (source < 0) {
    return -1;
  }
  const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // copied doubles as the state: once anything fails it is -1, which stops the loop and is
  // returned.
  long long copied = target < 0 ? -1 : 0;
  std::vector<char> piece(kPieceBytes);
  // The loop ends at end of file, where read returns 0; a read error gives a negative count, which
  // sets copied to -1.
  for (ssize_t count; copied >= 0 && (count = ::read(source, piece.data(),
                                                     piece.size())) != 0;) {
    copied = count > 0 && platform::WriteAllBytes(
                              target,
                              std::string_view(piece.data(),
                                               static_cast<std::size_t>(count)))
                 ? copied + count
                 : -1;
  }
  ::close(source);
  if (target >= 0 && ::close(target) != 0) {
    copied = -1;
  }
  return copied;
}

} // namespace

bool CopyFolderFilesOnce(const std::filesystem::path &folder,
                         OutputWrite &write) {
  // The files are listed before any copying, so the .copy files made below are not met by the
  // iteration.
  std::vector<std::filesystem::path> files;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  write = {0, 0};
  bool copied = true;
  for (const std::filesystem::path &file : files) {
    const std::filesystem::path copy = file.string() + ".copy";
    const Stopwatch stopwatch;
    const long long bytes = CopyFile(file, copy);
    write.milliseconds += stopwatch.Milliseconds();
    std::filesystem::remove(copy);
    copied = copied && bytes >= 0;
    write.bytes += bytes;
  }
  return copied;
}

bool WriteBytesOnce(std::string_view bytes, const std::filesystem::path &path,
                    OutputWrite &write) {
  const Stopwatch stopwatch;
  const int target = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool written = target >= 0 && platform::WriteAllBytes(target, bytes);
  written = target >= 0 && ::close(target) == 0 && written;
  write.milliseconds = stopwatch.Milliseconds();
  write.bytes = static_cast<long long>(bytes.size());
  std::filesystem::remove(path);
  return written;
}
