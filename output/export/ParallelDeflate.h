#pragma once
// One raw deflate stream, as a zip entry holds it, compressed piece by piece on helper threads
// and written to a file in the order of the pieces. The helpers are some of the job's threads:
// they run while pieces come, and Finish lets them go. Each piece but the last ends on a byte
// boundary (a sync flush), so the pieces compressed side by side join into one stream. The
// pieces in flight are bounded: the writer waits for the oldest when too many are pending.
// The stream opens with a head stored as it is, so that a head of the same length can take
// its place once the rest is known (a sheet names its cells' range before its rows).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class ParallelDeflate {
 public:
  // Writes to the open descriptor `file` from its current offset, compressing on up to
  // `helpers` threads beside the caller's (none: the caller compresses every piece).
  // `whileWaiting` is called whenever the caller waits for the helpers, and may throw to stop.
  ParallelDeflate(int file, int helpers, std::function<void()> whileWaiting);
  // Stops the helpers; pieces not yet written are dropped.
  ~ParallelDeflate();
  ParallelDeflate(const ParallelDeflate&) = delete;
  ParallelDeflate& operator=(const ParallelDeflate&) = delete;

  // Writes the stored head; false when the file could not be written.
  bool Begin(std::string_view head);
  // Writes `head` over the stored head, whose length it has; false when that fails.
  bool ReplaceHead(std::string_view head);
  // Hands over the next piece of the stream (taking its bytes; `piece` is left empty);
  // `last` ends the stream. False when the file could not be written or compression failed.
  // Starts the helpers when none runs; throws std::bad_alloc when memory runs short for one.
  bool Add(std::string& piece, bool last);
  // Waits until every piece is written, then lets the helpers go until the next Add; false on
  // any failure.
  bool Finish();

  // Of the whole stream, head included, once Finish has succeeded: bytes in and out, and the
  // CRC-32 of the bytes in, as a zip entry records them.
  std::uint64_t InputSize() const { return m_nHeadSize + m_nInput; }
  std::uint64_t OutputSize() const { return m_nHeadOffset + m_nHeadSize + m_nOutput - m_nStart; }
  std::uint32_t InputCrc() const;

 private:
  struct Piece {
    std::string input;
    std::unique_ptr<char[]> output;
    std::size_t outputSize = 0;
    std::size_t inputSize = 0;
    std::uint32_t crc = 0;
    bool last = false;
    bool started = false;
    bool done = false;
    bool failed = false;
  };

  void StartHelpers();
  void StopHelpers();
  void Help();
  static void Compress(Piece& piece);
  // Writes the finished pieces in order until at most `mostLeft` are pending, compressing the
  // oldest itself when no helper has taken it.
  bool WriteFinished(std::size_t mostLeft);

  int m_nFile;
  std::function<void()> m_whileWaiting;
  int m_nMostHelpers;
  bool m_bNoFurtherHelpers = false;
  std::size_t m_nMostPending;
  std::mutex m_mutex;
  std::condition_variable m_work;
  std::condition_variable m_finished;
  std::deque<std::unique_ptr<Piece>> m_pieces;  // in stream order, from the first unwritten
  bool m_bStop = false;
  bool m_bFailed = false;
  std::vector<std::thread> m_helpers;
  std::uint64_t m_nStart = 0;       // the file offset where the stream begins
  std::uint64_t m_nHeadOffset = 0;  // where the head's bytes begin
  std::uint64_t m_nHeadSize = 0;
  std::uint32_t m_nHeadCrc = 0;
  std::uint64_t m_nInput = 0;  // after the head
  std::uint64_t m_nOutput = 0;
  std::uint32_t m_nCrc = 0;
};
