#pragma once
// Reading a mapped file that another program has truncated raises SIGBUS for the pages past
// its new end. A guarded mapping reads as zero bytes there instead, so the program never dies
// of it; whoever reads the file learns of the change from its size (SharedReadFile::IsUnchanged).
#include <cstddef>

namespace platform {

// Guards the mapping of `length` bytes at `start` until UnguardMapping; a few dozen mappings
// can be guarded at once, and one beyond that stays unguarded.
void GuardMapping(const void* start, std::size_t length);
void UnguardMapping(const void* start);

}  // namespace platform
