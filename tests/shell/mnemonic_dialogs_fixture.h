#pragma once
// The dialogs whose rounded buttons carry mnemonics (import, search, a job's progress), run
// over a framed window in the middle of the screen with the demo masters loaded; a script
// drives each dialog in its own modal loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "../gui_test_environment.h"
#include "datastore/conditions/CSearchItem.h"
#include "message_recording_frame.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "real_input.h"
#include "screen_reading.h"

class MnemonicDialogsTest : public ::testing::Test {
 protected:
  static inline const std::filesystem::path kData =
      std::filesystem::path(VELMORA_SOURCE_DIR) / "data";

  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(kData);
    item_.LoadMasters("2021");
    ASSERT_TRUE(ShowFramedInTheMiddle(*frame_));
  }
  void TearDown() override {
    EXPECT_TRUE(script_.Done());
    frame_->Destroy();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  platform::RecordingMessageService messages_;
  ModalScript script_;
  CSearchItem item_;
  MessageRecordingFrame* frame_ = new MessageRecordingFrame;
};
