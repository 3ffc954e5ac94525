/*
 * Names each job kind for the progress caption and turns a job's end into the steps the frame
 * carries out. OutcomeOf starts from showing the error record on JOB_ERROR and from CMD_MASK_ALL.
 * Each kind then adds its own steps or narrows the mask.
 */
#include "shell/app/JobPolling.h"

#include <cstdio>

#include "datastore/store/EJobState.h"
#include "shell/app/ECommandMask.h"

namespace {

const char* Name(int timer) {
  switch (timer) {
    case TIMER_JOB_IMPORT: return "ファイル取込み処理";
    case TIMER_JOB_EXPORT: return "ファイル書出し処理";
    case TIMER_JOB_SEARCH: return "検索・絞込み処理";
    case TIMER_JOB_SORT: return "並び替え処理";
    case TIMER_JOB_COPY: return "クリップボードコピー処理";
    case TIMER_JOB_SYUKEI: return "集計処理";
    case TIMER_JOB_HIKAKU: return "比較処理";
    default: return "";
  }
}

}  // namespace

std::string JobPolling::JobName(int timer) { return Name(timer); }

std::string JobPolling::ProgressCaption(int timer, int progress) {
  // Example: timer 4 at progress 150 gives "並び替え処理を実行中...50%"; an unknown timer gives only the
  // number and the percent sign.
  char caption[128];
  const std::string name = Name(timer);
  std::snprintf(caption, sizeof caption, "%s%s%d%%", name.c_str(),
                name.empty() ? "" : "を実行中...", progress / 3);
  return caption;
}

JobOutcome JobPolling::OutcomeOf(int timer, int state, bool resultHasRows) {
  JobOutcome outcome;
  const bool done = state == JOB_DONE;
  const bool failed = state == JOB_ERROR;
  outcome.showJobError = failed;
  outcome.mask = CMD_MASK_ALL;
  switch (timer) {
    case TIMER_JOB_IMPORT:
      // Any end state other than JOB_DONE removes the new page and leaves only the no-data
      // commands.
      if (done) {
        outcome.finishImport = true;
      } else {
        // An error is handled as a cancel once its message is shown: the new page goes.
        outcome.closeNewPage = true;
        outcome.mask = CMD_MASK_NODATA;
      }
      break;
    case TIMER_JOB_EXPORT:
    case TIMER_JOB_COPY:
      // Only a finished copy puts text on the clipboard; an export needs no step beyond the error
      // and the full mask.
      outcome.putCopyOnClipboard = timer == TIMER_JOB_COPY && done;
      break;
    case TIMER_JOB_SEARCH:
      outcome.clearListBusy = true;
      outcome.updateItemCount = done;
      outcome.redrawFrame = true;
      break;
    case TIMER_JOB_SORT:
      outcome.updateHeader = done;
      outcome.redrawFrame = true;
      break;
    case TIMER_JOB_SYUKEI:
    case TIMER_JOB_HIKAKU:
      outcome.clearListBusy = true;
      outcome.redrawFrame = true;
      if (done) {
        // A finished comparison with no rows only says so and keeps the full mask; a finished
        // aggregation always opens its window.
        if (timer == TIMER_JOB_HIKAKU && !resultHasRows) {
          outcome.showNothingFound = true;
        } else {
          // The result window keeps the other commands away until it is destroyed.
          outcome.mask = CMD_MASK_BUSY;
          outcome.openResultWindow = true;
        }
      }
      break;
    default:
      break;
  }
  return outcome;
}
