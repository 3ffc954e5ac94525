#pragma once
// Lines of a mapped file that a job's thread is about to read, copied from the file in a few
// reads of its descriptor instead of through the mapping. On a KVM guest (8 cores, Linux 6.18)
// the first touch of a cached file's page through a mapping took 10-15 us against 1-1.4 us to
// read it, and threads touching pages at once wait on each other; reading the bytes costs a
// copy, so on a machine where the first touch is cheap this gains little. A
// page read through the mapping also stays resident with its neighbours until the mapping
// ends, so lines read there, scattered over a large file, would keep the whole file in memory.
// A thread lists the lines of its next piece of work, reads the batch, then takes the lines
// from it in the order listed.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class SharedReadFile;

class LineBatch {
 public:
  // Forgets the lines listed before; those listed next are parts of `file`'s mapped contents.
  void Clear(const SharedReadFile& file);
  // Lists `line`, a view into the file's mapped contents.
  void Add(std::string_view line) { m_lines.push_back(line); }
  // Copies the listed lines from the file in one read per run of lines that lie close to each
  // other (a line alone is a run of its own); a run that cannot be read (the file has shrunk)
  // is given from the mapping.
  void Read();
  std::size_t Count() const { return m_lines.size(); }
  // Listed line `index` (in the order listed) as the mapping shows it; valid until Clear.
  std::string_view Line(std::size_t index) const { return m_lines[index]; }

 private:
  // Lines first .. end - 1 of the list, lying inside bytes begin .. finish - 1 of the file.
  struct Run {
    std::uint64_t begin;
    std::uint64_t finish;
    std::size_t first;
    std::size_t end;
  };

  const SharedReadFile* m_file = nullptr;
  std::vector<std::string_view> m_lines;
  std::vector<Run> m_runs;
  std::vector<char> m_copy;
};

}  // namespace platform
