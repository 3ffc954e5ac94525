#pragma once
// The main frame's side of a store's job: one 100 ms timer per job kind, the progress text the
// progress dialog shows as its caption while the job runs, and what the frame does once the
// job has left the running state. Toolkit-free: the frame carries out the outcome.
#include <string>

// The job timers of the frame; the identifier is the job kind.
enum EJobTimer {
  TIMER_JOB_IMPORT = 1,
  TIMER_JOB_EXPORT = 2,
  TIMER_JOB_SEARCH = 3,
  TIMER_JOB_SORT = 4,
  TIMER_JOB_COPY = 5,
  TIMER_JOB_SYUKEI = 6,
  TIMER_JOB_HIKAKU = 7,
};

constexpr int kJobPollMilliseconds = 100;

// What the frame does after a job of one kind ended in one state, in this order: clear the
// page's list-busy flag, show the job's error record, close the new page, name it and show its
// lines, refresh the header, put the copied text on the clipboard, say that a comparison found
// nothing, set the command mask, open the result window, redraw the frame.
struct JobOutcome {
  bool clearListBusy = false;
  bool showJobError = false;
  bool closeNewPage = false;          // the import's page is removed again
  bool finishImport = false;          // sheet name, line count, counters, no-data picture gone,
                                      // 法人番号 column hidden for data up to 2022
  bool updateItemCount = false;
  bool updateHeader = false;
  bool putCopyOnClipboard = false;
  bool showNothingFound = false;      // "集計の結果、条件に該当するデータが見付かりませんでした。"
  int mask = 0;                       // ECommandMask set at the end
  bool openResultWindow = false;      // after the mask, which stays CMD_MASK_BUSY
  bool redrawFrame = false;
};

class JobPolling {
 public:
  // "ファイル取込み処理を実行中...%d%%" and its kin with progress / 3 (0 to 300 gives 0 to 100).
  static std::string ProgressCaption(int timer, int progress);
  // The job's name in those captions ("ファイル取込み処理" ...), empty for an unknown timer.
  static std::string JobName(int timer);

  // The outcome of a job of kind `timer` that ended in `state` (EJobState other than
  // JOB_RUNNING). `resultHasRows` matters only for a finished comparison.
  static JobOutcome OutcomeOf(int timer, int state, bool resultHasRows = true);
};
