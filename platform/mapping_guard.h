#pragma once
// Reading a mapped file that another program has truncated raises SIGBUS for the pages past
// its new end. A guarded mapping reads as zero bytes there instead, so the program never dies
// of it; whoever reads the file learns of the change from its size (SharedReadFile::IsUnchanged)
// and from MappingPagesReplaced.
#include <cstddef>
#include <cstdint>

namespace platform {

// Guards the mapping of `length` bytes at `start` until UnguardMapping; any number of
// mappings can be guarded at once. False only when no memory is left for its record.
bool GuardMapping(const void* start, std::size_t length);
void UnguardMapping(const void* start);
// True when zero bytes have been put over some page of the guarded mapping at `start`: what
// was read there is not the file's.
bool MappingPagesReplaced(const void* start);
// How many bus errors on guarded mappings have been answered since the program started. One
// answers every page from the faulting one to the mapping's end, so a reader going through a
// file cut short meets one signal, not one for every page cut off.
std::uint64_t GuardedFaultsAnswered();

}  // namespace platform
