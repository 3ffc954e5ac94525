#pragma once
// A long text made of items in their order (the lines of an export or a copy), formatted range
// by range side by side on the job's threads, each range into its thread's own buffer. The
// buffers are handed on in item order, one at a time, so the text is the same on any number of
// threads; a thread waits with its buffer for its turn, so no more buffers are held than there
// are threads, however far the others are.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "platform/work_chunks.h"

namespace platform {

// Appends the text of items begin .. end - 1 to `text` and returns how many of them gave a
// line; `worker` names the thread, as RunChunks does, for per-thread scratch state: it is below
// the crew's Workers().
using FormatItems =
    std::function<std::size_t(std::size_t begin, std::size_t end, int worker, std::string& text)>;
// Takes the text of the next range in item order and the lines it holds.
using HandOnText = std::function<void(const std::string& text, std::size_t lines)>;

// Formats items 0 .. count - 1 on `crew`'s threads in ranges of at least `leastPerRange` items
// and hands each range's text on. Items whose text is long may ask for ranges of at most
// `mostPerRange` items, so that the buffers stay small however many items there are. When a
// call throws, nothing further is handed on, the ranges not yet begun are skipped and the
// exception of the first range that threw is rethrown (RunChunks).
void FormatTextInRanges(WorkCrew& crew, std::size_t count, std::size_t leastPerRange,
                        const FormatItems& format, const HandOnText& handOn,
                        std::size_t mostPerRange = std::numeric_limits<std::size_t>::max());

}  // namespace platform
