#pragma once
// Test programs that open windows or draw on wx device contexts include this header once or
// more: it starts wx (a plain wxApp on the display Xvfb provides) before the first test and
// shuts it down after the last. The tests themselves stay ordinary TEST/TEST_F cases.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace velmora_test {

class GuiTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The toolkit sees only the program name: gtest's own options are not its business.
    static char programName[] = "velmora_tests";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    // Without an application object of our own, wx would start a console one and could not
    // open windows or draw text.
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argumentCount, arguments))
        << "wx could not start; GUI tests need a display (run them under xvfb-run -a)";
    started_ = true;
  }

  void TearDown() override {
    if (started_) wxEntryCleanup();
    started_ = false;
  }

 private:
  bool started_ = false;
};

// Registered once per test program, however many of its files include this header.
inline ::testing::Environment* const guiTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

}  // namespace velmora_test
