#include "output/export/ParallelDeflate.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <system_error>

#include "platform/descriptor_writes.h"
#include "platform/job_threads.h"

namespace {

// How long a wait lasts before the caller is asked whether to go on.
constexpr auto kWaitStep = std::chrono::milliseconds(50);

std::uint32_t Crc(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// zlib's fastest level: the sheet's compression is most of an export's time, and level 1 takes
// about a third of the default level's time for a workbook about a fifth larger.
constexpr int kCompressionLevel = 1;

// A raw deflate stream (as a zip entry holds it). One is made for each piece, so that threads
// between pieces hold no compression state.
struct DeflateStream {
  z_stream stream = {};
  bool ready = false;

  DeflateStream() {
    ready = deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~DeflateStream() {
    if (ready) {
      deflateEnd(&stream);
    }
  }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
};

}  // namespace

ParallelDeflate::ParallelDeflate(int file, int helpers, std::function<void()> whileWaiting)
    : m_nFile(file),
      m_whileWaiting(std::move(whileWaiting)),
      m_nMostHelpers(std::max(helpers, 0)),
      m_nMostPending(static_cast<std::size_t>(m_nMostHelpers) + 2) {}

ParallelDeflate::~ParallelDeflate() { StopHelpers(); }

void ParallelDeflate::StartHelpers() {
  // Room first: a thread once started must reach the list, or nothing could join it.
  m_helpers.reserve(static_cast<std::size_t>(m_nMostHelpers));
  while (!m_bNoFurtherHelpers && static_cast<int>(m_helpers.size()) < m_nMostHelpers) {
    try {
      m_helpers.push_back(platform::StartJobThread([this] { Help(); }));
    } catch (const std::system_error&) {
      m_bNoFurtherHelpers = true;  // fewer helpers; the caller compresses what none has taken
    }
  }
}

void ParallelDeflate::StopHelpers() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_work.notify_all();
  for (std::thread& helper : m_helpers) {
    helper.join();
  }
  m_helpers.clear();
  m_bStop = false;
}

void ParallelDeflate::Help() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    Piece* next = nullptr;
    m_work.wait(lock, [&] {
      if (m_bStop) {
        return true;
      }
      const auto found =
          std::find_if(m_pieces.begin(), m_pieces.end(),
                       [](const std::unique_ptr<Piece>& piece) { return !piece->started; });
      next = found == m_pieces.end() ? nullptr : found->get();
      return next != nullptr;
    });
    if (m_bStop) {
      return;
    }
    next->started = true;
    lock.unlock();
    Compress(*next);
    lock.lock();
    next->done = true;
    m_finished.notify_all();
  }
}

void ParallelDeflate::Compress(Piece& piece) {
  piece.failed = true;
  try {
    DeflateStream deflater;
    z_stream* stream = &deflater.stream;
    if (deflater.ready) {
      piece.crc = Crc(piece.input);
      // Room for the whole piece and the flush's marker: deflateBound holds for any input.
      const std::size_t room = deflateBound(stream, static_cast<uLong>(piece.input.size())) + 64;
      piece.output.reset(new char[room]);
      stream->next_in = reinterpret_cast<Bytef*>(piece.input.data());
      stream->avail_in = static_cast<uInt>(piece.input.size());
      stream->next_out = reinterpret_cast<Bytef*>(piece.output.get());
      stream->avail_out = static_cast<uInt>(room);
      const int result = deflate(stream, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
      piece.outputSize = room - stream->avail_out;
      piece.failed = piece.last ? result != Z_STREAM_END
                                : result != Z_OK || stream->avail_in != 0 || stream->avail_out == 0;
    }
  } catch (const std::bad_alloc&) {
  }
  // The input is let go at once: the pieces waiting to be written hold compressed bytes only.
  std::string().swap(piece.input);
}

bool ParallelDeflate::Begin(std::string_view head) {
  // A stored block that does not end the stream: its type bits, then its length and the
  // length's complement, then the bytes.
  const off_t start = ::lseek(m_nFile, 0, SEEK_CUR);
  if (start < 0 || head.size() > 0xFFFF) {
    return false;
  }
  const unsigned size = static_cast<unsigned>(head.size());
  const char block[5] = {0, static_cast<char>(size & 0xFF), static_cast<char>(size >> 8),
                         static_cast<char>(~size & 0xFF), static_cast<char>(~size >> 8 & 0xFF)};
  m_nStart = static_cast<std::uint64_t>(start);
  m_nHeadOffset = m_nStart + sizeof block;
  m_nHeadSize = head.size();
  m_nHeadCrc = Crc(head);
  return platform::WriteAllBytes(m_nFile, std::string_view(block, sizeof block)) &&
         platform::WriteAllBytes(m_nFile, head);
}

bool ParallelDeflate::ReplaceHead(std::string_view head) {
  if (head.size() != m_nHeadSize) {
    return false;
  }
  m_nHeadCrc = Crc(head);
  return platform::WriteAllBytesAt(m_nFile, head, m_nHeadOffset);
}

std::uint32_t ParallelDeflate::InputCrc() const {
  return static_cast<std::uint32_t>(
      crc32_combine(m_nHeadCrc, m_nCrc, static_cast<z_off_t>(m_nInput)));
}

bool ParallelDeflate::Add(std::string& input, bool last) {
  if (m_bFailed) {
    return false;
  }
  if (m_helpers.empty()) {
    StartHelpers();
  }
  auto piece = std::make_unique<Piece>();
  piece->inputSize = input.size();
  piece->input.swap(input);
  piece->last = last;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pieces.push_back(std::move(piece));
  }
  m_work.notify_one();
  return WriteFinished(m_nMostPending - 1);
}

bool ParallelDeflate::Finish() {
  if (m_bFailed || !WriteFinished(0)) {
    return false;
  }
  StopHelpers();
  return true;
}

bool ParallelDeflate::WriteFinished(std::size_t mostLeft) {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    while (!m_pieces.empty() && m_pieces.front()->done) {
      const std::unique_ptr<Piece> piece = std::move(m_pieces.front());
      m_pieces.pop_front();
      lock.unlock();
      if (piece->failed || !platform::WriteAllBytes(
                               m_nFile, std::string_view(piece->output.get(), piece->outputSize))) {
        m_bFailed = true;
        return false;
      }
      m_nCrc = static_cast<std::uint32_t>(
          crc32_combine(m_nCrc, piece->crc, static_cast<z_off_t>(piece->inputSize)));
      m_nInput += piece->inputSize;
      m_nOutput += piece->outputSize;
      lock.lock();
    }
    if (m_pieces.size() <= mostLeft) {
      return true;
    }
    Piece& oldest = *m_pieces.front();
    if (!oldest.started) {
      oldest.started = true;
      lock.unlock();
      Compress(oldest);
      lock.lock();
      oldest.done = true;
      continue;
    }
    if (!m_finished.wait_for(lock, kWaitStep, [&] { return oldest.done; })) {
      lock.unlock();
      if (m_whileWaiting) {
        m_whileWaiting();
      }
      lock.lock();
    }
  }
}
