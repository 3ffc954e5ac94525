#pragma once
// Every thread a job starts beside its own (the threads of a work crew, the xlsx compression
// helpers) starts here, so that a test can make a start fail as a machine short of threads or
// memory does, and see how many such threads run at once.
#include <functional>
#include <thread>

namespace platform {

// Starts `body` on a new thread. Throws std::system_error when no further thread can be had and
// std::bad_alloc when memory runs short.
std::thread StartJobThread(std::function<void()> body);

// For tests: `check` is called before every start, on the starting thread, with the number of
// threads started here whose body has not ended; it may throw as a failed start does. An empty
// function removes it.
void SetJobThreadStartCheck(std::function<void(int running)> check);

}  // namespace platform
