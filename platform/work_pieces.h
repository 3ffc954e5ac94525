#pragma once
// A small pool of threads inside one job: work that splits into independent pieces (the lines
// of a file piece by piece, the rows of a list range by range) runs on the machine's cores,
// and the job goes on only when every piece has ended.
#include <functional>

namespace platform {

// Threads a job may use: the machine's cores, at most 8, unless set otherwise.
int WorkThreads();
// Sets the threads a job may use from now on; 0 goes back to the machine's cores. For the
// bench driver and for tests that compare a split run with a run on one thread.
void SetWorkThreads(int threads);

// Calls work(piece, worker) once for every piece in 0 .. pieces - 1, on up to WorkThreads()
// threads of which the calling thread is one; `worker` (0 .. threads - 1) names the thread,
// so a piece may use per-thread scratch state. Returns when every piece has ended. When a piece
// throws, pieces not yet begun are skipped and the exception of the lowest-numbered piece that
// threw is rethrown. When no further thread can be started, fewer do the work.
void RunPieces(int pieces, const std::function<void(int piece, int worker)>& work);

}  // namespace platform
