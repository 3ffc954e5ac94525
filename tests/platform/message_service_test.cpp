/*
 * Tests a recording message service and the process-wide message service lookup. The recorder
 * answers from its queue of answers first, then with the first button of the requested set, and it
 * records every message it is shown. Messages() returns the installed service, and installing null
 * makes it return a default recorder instead.
 */
#include "platform/message_service.h"

#include <gtest/gtest.h>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

TEST(MessageService, RecorderAnswersFromItsQueueThenWithTheFirstButton) {
  platform::RecordingMessageService recorder;
  // Queued answers are used in order, one for each Show call.
  recorder.answers = {MessageResult::No, MessageResult::Cancel};
  EXPECT_EQ(recorder.Show("c", "t1", MessageIcon::Question, MessageButtons::YesNo),
            MessageResult::No);
  EXPECT_EQ(recorder.Show("c", "t2", MessageIcon::Question, MessageButtons::YesNoCancel),
            MessageResult::Cancel);

  struct Case {
    MessageButtons buttons;
    MessageResult expected;
  };
  // Once the queue is empty, the answer is the first button of the set: Ok for Ok and OkCancel,
  // and Yes for YesNo and YesNoCancel.
  const Case cases[] = {{MessageButtons::Ok, MessageResult::Ok},
                        {MessageButtons::OkCancel, MessageResult::Ok},
                        {MessageButtons::YesNo, MessageResult::Yes},
                        {MessageButtons::YesNoCancel, MessageResult::Yes}};
  for (const Case& c : cases) {
    EXPECT_EQ(recorder.Show("c", "t", MessageIcon::None, c.buttons), c.expected);
  }
  // Messages answered from the queue are recorded as well, which gives six in all.
  ASSERT_EQ(recorder.shown.size(), 6u);
  EXPECT_EQ(recorder.shown[0].text, "t1");
  EXPECT_EQ(recorder.shown[1].icon, MessageIcon::Question);
  EXPECT_EQ(recorder.shown[1].buttons, MessageButtons::YesNoCancel);
}

TEST(MessageService, MessagesGoToTheInstalledServiceElseTheDefaultRecorder) {
  platform::RecordingMessageService installed;
  platform::InstallMessageService(&installed);
  EXPECT_EQ(&platform::Messages(), &installed);
  // The caption and text are recorded byte for byte, including the line break.
  platform::Messages().Show("見出し", "本文\r\n二行目", MessageIcon::Error, MessageButtons::Ok);
  ASSERT_EQ(installed.shown.size(), 1u);
  EXPECT_EQ(installed.shown[0].caption, "見出し");
  EXPECT_EQ(installed.shown[0].text, "本文\r\n二行目");

  platform::InstallMessageService(nullptr);
  auto* fallback = dynamic_cast<platform::RecordingMessageService*>(&platform::Messages());
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(platform::Messages().Show("c", "t", MessageIcon::Warning, MessageButtons::YesNo),
            MessageResult::Yes);
  EXPECT_EQ(installed.shown.size(), 1u);
}

}  // namespace
