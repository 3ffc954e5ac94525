// What the main frame does when a job has left the running state, for every job kind and end
// state, and the progress text of the progress dialog's caption.
#include "shell/app/JobPolling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datastore/store/EJobState.h"
#include "shell/app/ECommandMask.h"

namespace {

// The outcome written as a short text, so that one table shows every case at a glance:
// B clear list-busy, E error message, C close the new page, I finish the import, N line count,
// H header, P clipboard, 0 nothing-found message, W result window, R redraw; then the mask.
std::string Describe(const JobOutcome& outcome) {
  std::string text;
  if (outcome.clearListBusy) text += 'B';
  if (outcome.showJobError) text += 'E';
  if (outcome.closeNewPage) text += 'C';
  if (outcome.finishImport) text += 'I';
  if (outcome.updateItemCount) text += 'N';
  if (outcome.updateHeader) text += 'H';
  if (outcome.putCopyOnClipboard) text += 'P';
  if (outcome.showNothingFound) text += '0';
  if (outcome.openResultWindow) text += 'W';
  if (outcome.redrawFrame) text += 'R';
  switch (outcome.mask) {
    case CMD_MASK_NODATA: return text + " nodata";
    case CMD_MASK_ALL: return text + " all";
    case CMD_MASK_BUSY: return text + " busy";
    default: return text + " ?";
  }
}

struct Case {
  int timer;
  int state;
  const char* expected;
};

TEST(JobPollingTest, OutcomeOfEveryKindAndEndState) {
  const std::vector<Case> table = {
      {TIMER_JOB_IMPORT, JOB_DONE, "I all"},
      {TIMER_JOB_IMPORT, JOB_ERROR, "EC nodata"},
      {TIMER_JOB_IMPORT, JOB_IDLE, "C nodata"},
      {TIMER_JOB_EXPORT, JOB_DONE, " all"},
      {TIMER_JOB_EXPORT, JOB_ERROR, "E all"},
      {TIMER_JOB_EXPORT, JOB_IDLE, " all"},
      {TIMER_JOB_SEARCH, JOB_DONE, "BNR all"},
      {TIMER_JOB_SEARCH, JOB_ERROR, "BER all"},
      {TIMER_JOB_SEARCH, JOB_IDLE, "BR all"},
      {TIMER_JOB_SORT, JOB_DONE, "HR all"},
      {TIMER_JOB_SORT, JOB_ERROR, "ER all"},
      {TIMER_JOB_SORT, JOB_IDLE, "R all"},
      {TIMER_JOB_COPY, JOB_DONE, "P all"},
      {TIMER_JOB_COPY, JOB_ERROR, "E all"},
      {TIMER_JOB_COPY, JOB_IDLE, " all"},
      {TIMER_JOB_SYUKEI, JOB_DONE, "BWR busy"},
      {TIMER_JOB_SYUKEI, JOB_ERROR, "BER all"},
      {TIMER_JOB_SYUKEI, JOB_IDLE, "BR all"},
      {TIMER_JOB_HIKAKU, JOB_DONE, "BWR busy"},
      {TIMER_JOB_HIKAKU, JOB_ERROR, "BER all"},
      {TIMER_JOB_HIKAKU, JOB_IDLE, "BR all"},
  };
  for (const Case& row : table) {
    EXPECT_EQ(Describe(JobPolling::OutcomeOf(row.timer, row.state)), row.expected)
        << "timer " << row.timer << ", state " << row.state;
  }
}

TEST(JobPollingTest, ComparisonThatFindsNothingOpensNoWindowAndFreesTheCommands) {
  EXPECT_EQ(Describe(JobPolling::OutcomeOf(TIMER_JOB_HIKAKU, JOB_DONE, false)), "B0R all");
  // Only the comparison asks for rows; an aggregation opens its window either way.
  EXPECT_EQ(Describe(JobPolling::OutcomeOf(TIMER_JOB_SYUKEI, JOB_DONE, false)), "BWR busy");
}

TEST(JobPollingTest, ProgressCaptionShowsAThirdOfTheProgressAsPercent) {
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_IMPORT, 0), "ファイル取込み処理を実行中...0%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_IMPORT, 299),
            "ファイル取込み処理を実行中...99%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_IMPORT, 300),
            "ファイル取込み処理を実行中...100%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_EXPORT, 150),
            "ファイル書出し処理を実行中...50%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_SEARCH, 3), "検索・絞込み処理を実行中...1%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_SORT, 2), "並び替え処理を実行中...0%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_COPY, 30),
            "クリップボードコピー処理を実行中...10%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_SYUKEI, 60), "集計処理を実行中...20%");
  EXPECT_EQ(JobPolling::ProgressCaption(TIMER_JOB_HIKAKU, 90), "比較処理を実行中...30%");
}

}  // namespace
