#pragma once
// State of a store's job; the main frame polls it and the progress every 100 ms.

enum EJobState {
  JOB_IDLE = 0,     // no job, or a cancelled import, sort, export, aggregation or comparison
  JOB_RUNNING = 1,
  JOB_DONE = 2,     // finished; also a cancelled search or clipboard copy
  JOB_ERROR = 3,    // failed; the error record says why
};

// Progress runs from 0 to this; the progress dialog shows a third of it as a percentage.
constexpr int JOB_PROGRESS_MAX = 300;
