#pragma once
// The main frame with demo years imported, as the result windows' tests start: messages
// recorded, the program's data folder in place, and a scratch folder holding "window" and
// "writer", where a test lets the window and the writer put their files. The current folder
// is restored and the scratch folder removed after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "main_frame_driving.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "shell/pages/CDlgInnerTab.h"

class ResultWindowTest : public ::testing::Test {
 protected:
  // `years` imported in order; the last is the current page.
  explicit ResultWindowTest(std::vector<int> years) : years_(std::move(years)) {}

  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(std::filesystem::path(VELMORA_SOURCE_DIR) / "data");
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora_result_window_" + std::to_string(random()));
    std::filesystem::create_directories(folder_ / "window");
    std::filesystem::create_directories(folder_ / "writer");
    previous_ = std::filesystem::current_path();
    running_ = std::make_unique<RunningFrame>();
    for (const int year : years_) ASSERT_TRUE(ImportDemoDataSet(Frame(), year));
    messages_.shown.clear();  // the notices about older code tables
  }

  void TearDown() override {
    running_.reset();
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  const wxWeakRef<CMainFrame>& Frame() const { return running_->Frame(); }
  CVelmoraData& Store() const { return running_->View().m_pCurrentPage->m_data; }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
  std::filesystem::path folder_;
  std::filesystem::path previous_;

 private:
  std::vector<int> years_;
};
