#include "platform/line_batch.h"

#include <algorithm>

#include "platform/shared_read_file.h"

namespace platform {

namespace {

// Bytes between two lines that are read with them rather than starting another read: copying
// a page costs less than touching it in the mapping.
constexpr std::uint64_t kMostGap = 4096;
// The most bytes one read copies.
constexpr std::uint64_t kMostRunBytes = 1 << 20;

}  // namespace

void LineBatch::Clear(const SharedReadFile& file) {
  m_file = &file;
  m_lines.clear();
}

void LineBatch::Read() {
  const std::string_view contents = m_file == nullptr ? std::string_view() : m_file->Contents();
  m_runs.clear();
  std::uint64_t copied = 0;
  const auto endRun = [this, &copied](Run& run) {
    if (run.end > run.first) {
      m_runs.push_back(run);
      copied += run.finish - run.begin;
    }
  };
  Run run{0, 0, 0, 0};
  for (std::size_t index = 0; index < m_lines.size(); ++index) {
    const std::string_view line = m_lines[index];
    // An empty line, or one outside the contents, stays as it is.
    if (line.empty() || line.data() < contents.data() ||
        line.data() + line.size() > contents.data() + contents.size()) {
      endRun(run);
      run = {0, 0, index + 1, index + 1};
      continue;
    }
    const auto begin = static_cast<std::uint64_t>(line.data() - contents.data());
    const std::uint64_t finish = begin + line.size();
    // Lines join the run while they follow it closely in the file.
    if (run.end > run.first && begin >= run.begin && begin <= run.finish + kMostGap &&
        std::max(finish, run.finish) - run.begin <= kMostRunBytes) {
      run.finish = std::max(finish, run.finish);
      run.end = index + 1;
    } else {
      endRun(run);
      run = {begin, finish, index, index + 1};
    }
  }
  endRun(run);
  if (m_runs.empty()) {
    return;
  }
  if (m_copy.size() < copied) {
    m_copy.resize(copied);
  }
  char* into = m_copy.data();
  for (const Run& read : m_runs) {
    const std::uint64_t bytes = read.finish - read.begin;
    if (m_file->ReadAt(read.begin, bytes, into)) {
      for (std::size_t index = read.first; index < read.end; ++index) {
        std::string_view& line = m_lines[index];
        line = {into + (line.data() - contents.data() - read.begin), line.size()};
      }
    }
    into += bytes;
  }
}

}  // namespace platform
