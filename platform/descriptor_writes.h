#pragma once
// Whole writes to an open file descriptor: a write the system cuts short or interrupts goes
// on until every byte is written or the write fails.
#include <cstdint>
#include <string_view>

namespace platform {

// Writes `bytes` at the descriptor's offset; false when any byte could not be written.
bool WriteAllBytes(int descriptor, std::string_view bytes);
// Writes `bytes` at `offset`, leaving the descriptor's offset as it was.
bool WriteAllBytesAt(int descriptor, std::string_view bytes, std::uint64_t offset);

}  // namespace platform
