// The status bar redraws a pane's new text only where the pane has room: the toolkit rejects
// (and logs) the refresh of a rectangle of negative size.
#include "shell/controls/CStatusBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "../gui_test_environment.h"

namespace {

// The bar with the rectangles it was asked to refresh.
class RefreshRecordingStatusBar : public CStatusBar {
 public:
  using CStatusBar::CStatusBar;
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
    if (rect != nullptr) refreshed.push_back(*rect);
    CStatusBar::Refresh(eraseBackground, rect);
  }
  std::vector<wxRect> refreshed;
};

TEST(CStatusBarTest, ATextIsRedrawnOnlyWhereItsPaneHasRoom) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "status");
  const struct {
    const char* name;
    wxSize bar;
    int paneWidth;      // the width given to the pane written
    bool redrawn;       // the pane's rectangle is refreshed
  } cases[] = {
      {"a bar laid out", {400, 24}, 100, true},
      {"a bar not yet laid out, a pixel high", {400, 1}, 100, false},
      {"a pane of no width", {400, 24}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* bar = new RefreshRecordingStatusBar(frame, wxID_ANY);
    const int widths[] = {-1, c.paneWidth};
    bar->SetFieldsCount(2, widths);
    bar->SetSize(c.bar);
    wxTheApp->ProcessIdle();
    bar->refreshed.clear();
    bar->SetStatusText("1 / 300", 1);
    for (const wxRect& rect : bar->refreshed) {
      EXPECT_GE(rect.GetWidth(), 0);
      EXPECT_GE(rect.GetHeight(), 0);
    }
    EXPECT_EQ(bar->refreshed.size(), c.redrawn ? 1u : 0u);
    // The text is kept for the bar's next painting.
    EXPECT_EQ(bar->GetStatusText(1), wxString("1 / 300"));
    bar->Destroy();
  }
  frame->Destroy();
}

}  // namespace
