// The program's windows on a desktop with a window manager, driven by real clicks: where they
// open, that they repaint, that the result window a preview hides comes back when the preview
// closes, whatever the window manager did to it meanwhile, that a preview opens with the
// focus, so that its keys work at once, has it back when GTK's print dialog closes, counts the
// page it shows after a print, and opens with its whole page as large as it allows; and that
// every kind of print goes through GTK's print dialog inside the page setup's margins.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalTableHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "datastore/store/CDataListEntry.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "pdf_printing.h"
#include "platform/drawing.h"
#include "platform/shared_resources.h"
#include "platform/text_lines.h"
#include "platform/wx_text.h"
#include "print_dialog_driving.h"
#include "real_input.h"
#include "result_window_fixture.h"
#include "screen_reading.h"
#include "shell/aggregation/CDlgCPanelGraphTop.h"
#include "shell/aggregation/CDlgCPanelSyukeiTop.h"
#include "shell/aggregation/CDlgCfgSyukei.h"
#include "shell/aggregation/CWndSyukeiGraphSplit.h"
#include "shell/aggregation/CWndSyukeiTableSplit.h"
#include "shell/app/CDlgbarMain.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/comparison/CDlgCPanelHikakuTop.h"
#include "shell/comparison/CDlgCfgHikakuAway.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/comparison/CWndHikakuTableSplit.h"
#include "shell/controls/CDlgProgress.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/details/jigyosyo_syosai_layout.h"
#include "shell/printing/CDlgPrintSelect.h"
#include "shell/printing/CPreviewFrame.h"
#include "shell/printing/CPreviewViewCustom.h"
#include "window_manager_pause.h"

namespace {

namespace fs = std::filesystem;

// Whether the PDF file `file` is written to its end.
bool PdfWritten(const fs::path& file) {
  std::string text;
  return platform::ReadWholeFile(file, text) && text.find("%%EOF") != std::string::npos;
}

// The substance picker's width, its frame included.
constexpr int kSubstancePickerWidth = 620;

// Picks the first or the second item of the pop-up menu that opened, with real keys.
void PickMenuItem(wxMenuEvent& event, int item) {
  std::vector<int> keys(static_cast<std::size_t>(item), WXK_DOWN);
  keys.push_back(WXK_RETURN);
  TypeKeysIntoOpenedMenu(event, std::move(keys));
}
void PickFirstMenuItem(wxMenuEvent& event) { PickMenuItem(event, 1); }
void PickSecondMenuItem(wxMenuEvent& event) { PickMenuItem(event, 2); }

// Two demo years imported; 2022 is the current page.
class CMainFrameWindowsTest : public ResultWindowTest {
 protected:
  CMainFrameWindowsTest() : ResultWindowTest({2021, 2022}) {}

  // 比較 → 増減比較 → OK: the result window, on screen.
  CWndHikakuTableSplit* CompareIncreases() {
    ModalScript script;
    script.Then<CDlgCfgHikakuIncs>([](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDOK); });
    SendMenuCommand(*Frame(), ID_HIKAKU_INCS);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
    return ResultOnScreen<CWndHikakuTableSplit>();
  }

  // 比較 → 経年比較 of the facilities reporting キシレン on both pages → OK: the result
  // window, on screen, which has the year-trend graph.
  CWndHikakuTableSplit* CompareFacilitiesOverTheYears() {
    ModalScript script;
    script.Then<CDlgCfgHikakuAway>([](CDlgCfgHikakuAway& dialog) {
      Select(dialog, IDC_CFGAWAY_FACILITY);
      Toggle(*dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES), 0);
      Tick(dialog, IDC_CFGAWAY_AWAY_MATTER);
      ChooseLineHolding(*dialog.Control<wxChoice>(IDC_HIKAKU_MATTER_LIST), "キシレン");
      Click(dialog, IDOK);
    });
    SendMenuCommand(*Frame(), ID_HIKAKU_AWAY);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
    return ResultOnScreen<CWndHikakuTableSplit>();
  }

  // 集計 by prefecture, with the set-up dialog's OK: the job started.
  void StartAggregatingByPrefecture() {
    ModalScript script;
    script.Then<CDlgCfgSyukei>([](CDlgCfgSyukei& dialog) {
      Select(dialog, IDC_CFGSYUKEI_PREF);
      Select(dialog, IDC_CFGSYUKEI_EXHAUST);
      Click(dialog, IDOK);
    });
    SendMenuCommand(*Frame(), ID_SYUKEI);
    EXPECT_TRUE(script.Done());
  }

  // 集計 by prefecture: the result window, on screen. Its table is taller than the main window.
  CWndSyukeiTableSplit* AggregateByPrefecture() {
    StartAggregatingByPrefecture();
    EXPECT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
    return ResultOnScreen<CWndSyukeiTableSplit>();
  }

  // `rect` moved the least onto the screen.
  static wxRect OnScreen(wxRect rect) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    rect.SetX(std::clamp(rect.GetX(), screen.GetLeft(), screen.GetRight() + 1 - rect.GetWidth()));
    rect.SetY(std::clamp(rect.GetY(), screen.GetTop(), screen.GetBottom() + 1 - rect.GetHeight()));
    return rect;
  }

  // A window of `size` in the middle of `owner`, on the screen.
  static wxRect CentredOver(const wxRect& owner, const wxSize& size) {
    return OnScreen(wxRect(owner.GetLeft() + (owner.GetWidth() - size.GetWidth()) / 2,
                           owner.GetTop() + (owner.GetHeight() - size.GetHeight()) / 2,
                           size.GetWidth(), size.GetHeight()));
  }

  // The result window of kind `Window` a job opened, on screen.
  template <class Window>
  static Window* ResultOnScreen() {
    Window* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* result = dynamic_cast<Window*>(window)) found = result;
    }
    EXPECT_NE(found, nullptr);
    if (found != nullptr) {
      EXPECT_TRUE(WaitUntil([found] { return IsOnScreen(*found); }));
    }
    return found;
  }

  // A click on the first row's facility name: its details, on screen.
  static CWndJigyosyoSyosai* OpenDetails(CWndHikakuTableSplit& window) {
    const HikakuTableSet& table = window.GetTable();
    ClickOn(*window.GetTableWindow(),
            wxPoint(HikakuTableSet::kMarginLeft + 56 * CTotalTableHikaku::kUnit + 6,
                    table.GetBlockTop(0) + CTotalTableHikaku::kRowHeight + 8));
    EXPECT_TRUE(
        WaitUntil([] { return DetailsWindow() != nullptr && IsOnScreen(*DetailsWindow()); }));
    return DetailsWindow();
  }

  bool PreviewOnScreen() const {
    return Frame()->GetPreviewFrame() != nullptr && IsOnScreen(*Frame()->GetPreviewFrame());
  }

  // 印刷 in the comparison window: the preview, on screen.
  CPreviewFrame* PrintFrom(CWndHikakuTableSplit& window) {
    Activate(window);
    ClickOn(*window.GetButtonBar()->Item(IDC_HIKAKUPANEL_PRINT));
    EXPECT_TRUE(WaitUntil([this] { return PreviewOnScreen(); }));
    return Frame()->GetPreviewFrame();
  }

  // 印刷 in the aggregation's window: the preview, on screen.
  CPreviewFrame* PrintFrom(CWndSyukeiTableSplit& window) {
    Activate(window);
    ClickOn(*window.GetButtonBand()->FindWindow(IDC_PANEL_PRINT));
    EXPECT_TRUE(WaitUntil([this] { return PreviewOnScreen(); }));
    return Frame()->GetPreviewFrame();
  }

  // 印刷 in a graph window: the preview, on screen.
  CPreviewFrame* PrintFrom(CGraphHostFrame& graph) {
    Activate(graph);
    ClickOn(*graph.GetButtonBand()->Item(IDC_GRAPHPANEL_PRINT));
    EXPECT_TRUE(WaitUntil([this] { return PreviewOnScreen(); }));
    return Frame()->GetPreviewFrame();
  }

  // 印刷ﾌﾟﾚﾋﾞｭｰ on the main bar, then 画面一覧を印刷 in its menu: the preview of the list, on
  // screen.
  CPreviewFrame* PrintList() { return PrintFromMainBar(&PickSecondMenuItem); }

  // 印刷ﾌﾟﾚﾋﾞｭｰ on the main bar with the first facility checked, 個別事業所ごとに帳票印刷 in its
  // menu and OK in the choice of records: the preview of the facility's notification form, on
  // screen.
  CPreviewFrame* PrintForm() {
    Store().SetPlantListValue(LIST_CHECKED, 0, 1);
    ModalScript script;
    script.Then<CDlgPrintSelect>([](CDlgPrintSelect& dialog) { Click(dialog, IDOK); });
    CPreviewFrame* preview = PrintFromMainBar(&PickFirstMenuItem);
    EXPECT_TRUE(script.Done());
    return preview;
  }

  // 印刷ﾌﾟﾚﾋﾞｭｰ on the main bar, then the item of its menu that `pick` picks: the preview, on
  // screen.
  CPreviewFrame* PrintFromMainBar(void (*pick)(wxMenuEvent&)) {
    EXPECT_TRUE(BringToFront(*Frame()));
    wxTheApp->Bind(wxEVT_MENU_OPEN, pick);
    ClickOn(*Frame()->GetDialogBar()->Item(IDC_BAR_PREVIEW));
    const bool opened = WaitUntil([this] { return PreviewOnScreen(); });
    wxTheApp->Unbind(wxEVT_MENU_OPEN, pick);
    EXPECT_TRUE(opened) << "the main bar's print menu opened no preview";
    return Frame()->GetPreviewFrame();
  }

  // 印刷 in the preview and Print in GTK's print dialog, with real clicks: the print goes to
  // GTK's print-to-file printer, into the PDF file `file`.
  static void PrintToFile(CPreviewFrame& preview, const fs::path& file) {
    fs::remove(file);
    print_dialog_driving::PrintToFileFrom(*preview.GetPreview(), file);
    print_dialog_driving::PrintDialogAnswer dialogAnswer(print_dialog_driving::Answer::Print);
    ClickOn(*preview.FindWindow(wxID_PREVIEW_PRINT));
    ASSERT_TRUE(WaitUntil([&] { return dialogAnswer.Given(); }, 20000))
        << "the print dialog never had the keyboard";
    ASSERT_TRUE(WaitUntil([&] { return PdfWritten(file); }));
  }

  // 閉じる in the preview.
  void ClosePreview(CPreviewFrame& preview) {
    Activate(preview);
    ClickOn(*preview.FindWindow(wxID_PREVIEW_CLOSE));
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }));
  }

  // The window manager closes `window` as its close button does; every command comes back.
  void CloseResult(wxTopLevelWindow& window) {
    AskWindowManagerToClose(window);
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetCommandMask() == CMD_MASK_ALL; }));
  }

  // What the screen shows of the client area of `details`.
  static wxImage ShownOf(const CWndJigyosyoSyosai& details) {
    return ScreenPixels(wxRect(details.ClientToScreen(wxPoint(0, 0)), details.GetClientSize()));
  }

  // Whether the screen shows the details painted: they paint their margins, left and right of
  // the group boxes, in the face colour, where a table below them has white cells and black
  // rules.
  static bool ShowsItsPaint(const CWndJigyosyoSyosai& details) {
    const wxImage image = ShownOf(details);
    if (!image.IsOk()) return false;
    const auto face = [&image](int x, int y) {
      return platform::MakeColor(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) ==
             g_colorBtnFace;
    };
    for (int y = 2; y < image.GetHeight() - 2; y += 8) {
      if (!face(3, y) || !face(image.GetWidth() - 4, y)) return false;
    }
    return true;
  }

  static CWndJigyosyoSyosai* DetailsWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* details = dynamic_cast<CWndJigyosyoSyosai*>(window)) return details;
    }
    return nullptr;
  }

  // The user goes back to the main window, as a taskbar click does. Returns once the window
  // manager has activated it, and so has handled every request sent before (it handles them in
  // order). The activation is caught as it arrives, not read afterwards: the main window may
  // lose the focus at once (openbox minimises a window with its owner and the owner's other
  // windows; a preview minimised so before it was first drawn asks for the focus when it is).
  void BackToTheMainWindow() {
    bool activated = false;
    const auto noteActivation = [&activated](wxActivateEvent& event) {
      event.Skip();
      activated = activated || event.GetActive();
    };
    Frame()->Bind(wxEVT_ACTIVATE, noteActivation);
    AskWindowManagerToActivate(*Frame());
    const bool handled = WaitUntil([&activated] { return activated; });
    Frame()->Unbind(wxEVT_ACTIVATE, noteActivation);
    ASSERT_TRUE(handled) << "the window manager did not activate the main window";
  }

  // Brings `window` to the front as a click on it would, and waits until it has the focus.
  static void Activate(wxTopLevelWindow& window) {
    AskWindowManagerToActivate(window);
    ASSERT_TRUE(WaitUntil([&window] { return window.IsActive(); }))
        << platform::FromWx(window.GetTitle());
  }
};

// What the screen shows of a preview's page: where the paper lies in the canvas (what is not
// the canvas's background: the paper, its frame and its shadow) and how far apart the page's
// long rules are drawn (the median distance; 0 when fewer than two show).
struct PageOnScreen {
  wxRect paper;
  int rulePitch = 0;
  bool operator==(const PageOnScreen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PageOnScreen& page) {
  return out << "paper " << page.paper << ", rules " << page.rulePitch << " px apart";
}

PageOnScreen ReadPage(const wxWindow& canvas) {
  const wxImage image =
      ScreenPixels(wxRect(canvas.ClientToScreen(wxPoint(0, 0)), canvas.GetClientSize()));
  PageOnScreen page;
  if (!image.IsOk()) return page;
  const int width = image.GetWidth();
  const unsigned char* pixels = image.GetData();
  const auto pixel = [&](int x, int y) { return pixels + 3 * (y * width + x); };
  const wxColour background = canvas.GetBackgroundColour();
  int left = width;
  int top = image.GetHeight();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* rgb = pixel(x, y);
      if (rgb[0] == background.Red() && rgb[1] == background.Green() &&
          rgb[2] == background.Blue()) {
        continue;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return page;
  page.paper = wxRect(wxPoint(left, top), wxPoint(right, bottom));

  // A rule darkens two thirds of the paper's width or more, in one row of pixels or a few
  // (a thick rule, or a thin one smoothed over two rows); text and column lines much less.
  std::vector<int> distances;
  int previousRule = -1;
  bool inRule = false;
  for (int y = top; y <= bottom; ++y) {
    int dark = 0;
    for (int x = left; x <= right; ++x) {
      const unsigned char* rgb = pixel(x, y);
      if (rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 < 160 * 1000) ++dark;
    }
    const bool rule = 3 * dark >= 2 * page.paper.GetWidth();
    if (rule && !inRule) {
      if (previousRule >= 0) distances.push_back(y - previousRule);
      previousRule = y;
    }
    inRule = rule;
  }
  if (!distances.empty()) {
    const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2);
    std::nth_element(distances.begin(), middle, distances.end());
    page.rulePitch = *middle;
  }
  return page;
}

}  // namespace

TEST_F(CMainFrameWindowsTest, TheWindowsAPreviewHidComeBackWhateverTheWindowManagerDidToThem) {
  struct Action {
    const char* name;
    void (*act)(const wxTopLevelWindow&);
  };
  const Action actions[] = {
      {"activate", &AskWindowManagerToActivate},
      {"minimise", &AskWindowManagerToMinimise},
      {"close", &AskWindowManagerToClose},
  };
  wxWeakRef<CWndHikakuTableSplit> window;
  wxWeakRef<CWndJigyosyoSyosai> details;
  // Each preview hides the windows anew.
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    if (!window) window = CompareIncreases();
    ASSERT_TRUE(window);
    if (!details) details = OpenDetails(*window);
    ASSERT_TRUE(details);
    // 印刷 in the result window, the user back in it first.
    CPreviewFrame* preview = PrintFrom(*window);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(WaitUntil([&window] { return !IsOnScreen(*window); }));

    // The window manager acts on the hidden window and on the details; the user goes back to
    // the main window, then to the preview, and presses 閉じる.
    action.act(*window);
    action.act(*details);
    BackToTheMainWindow();
    ClosePreview(*preview);

    // Every window still there is back on screen, the details painted; a window really closed
    // gave every command back.
    if (window) {
      ASSERT_TRUE(WaitUntil([&window] { return IsOnScreen(*window); }))
          << "the result window stays hidden";
    }
    if (details) {
      EXPECT_TRUE(WaitUntil([&details] { return IsOnScreen(*details); }))
          << "the details window stays hidden";
      Activate(*details);
      EXPECT_TRUE(WaitUntil([&details] { return ShowsItsPaint(*details); }))
          << "the details window stays unpainted";
    }
    EXPECT_EQ(Frame()->GetCommandMask(), window ? CMD_MASK_BUSY : CMD_MASK_ALL);
  }
}

TEST_F(CMainFrameWindowsTest, APreviewOpensWithTheFocusTheWindowManagerGivesAndTakesRealKeys) {
  const auto closedWithAltC = [this] {
    ASSERT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame()->IsActive(); }))
        << "the preview opened without the focus";
    TypeKey('c', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }))
        << "閉じる(&C) did not take Alt+C";
  };

  // The list's preview from the main bar's menu: the menu had the focus last.
  ASSERT_NE(PrintList(), nullptr);
  closedWithAltC();

  // 印刷 in a result window, which the preview hides: the window that had the focus goes.
  CWndHikakuTableSplit* window = CompareIncreases();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(PrintFrom(*window), nullptr);
  closedWithAltC();
  EXPECT_TRUE(WaitUntil([window] { return IsOnScreen(*window); }));
}

// GTK's print dialog, opened with 印刷 in the preview and left with Escape or with Print into
// a file, gives the keyboard back to the preview: its Alt keys work at once.
TEST_F(CMainFrameWindowsTest, APreviewHasTheKeyboardBackWhenThePrintDialogCloses) {
  const fs::path file = fs::temp_directory_path() / "velmora-preview-focus.pdf";
  for (const auto answer :
       {print_dialog_driving::Answer::Cancel, print_dialog_driving::Answer::Print}) {
    SCOPED_TRACE(answer == print_dialog_driving::Answer::Cancel ? "Escape" : "Print");
    CPreviewFrame* preview = PrintList();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(WaitUntil([preview] { return preview->IsActive(); }));
    fs::remove(file);
    print_dialog_driving::PrintToFileFrom(*preview->GetPreview(), file);
    print_dialog_driving::PrintDialogAnswer dialogAnswer(answer);
    ClickOn(*preview->FindWindow(wxID_PREVIEW_PRINT));
    ASSERT_TRUE(WaitUntil([&] { return dialogAnswer.Given(); }, 20000))
        << "the print dialog never had the keyboard";
    if (answer == print_dialog_driving::Answer::Print) {
      EXPECT_TRUE(WaitUntil([&] { return PdfWritten(file); }));
    }

    EXPECT_TRUE(WaitUntil([preview] { return preview->IsActive(); }))
        << "the window manager gave the focus to another window";
    TypeKey('c', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }))
        << "閉じる(&C) did not take Alt+C";
    if (Frame()->GetPreviewFrame() != nullptr) ClosePreview(*Frame()->GetPreviewFrame());
  }
  fs::remove(file);
}

// PageDown and PageUp turn the pages of a preview that shows its whole page, Home and End go
// to its first and last page, as in the desktop's document viewers; over a page zoomed larger
// than the canvas PageDown scrolls it instead. Real keys, from the preview as it opened.
TEST_F(CMainFrameWindowsTest, PageKeysTurnThePagesOfAPreviewAtItsFirstZoomWithRealKeys) {
  CPreviewFrame* preview = PrintList();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(WaitUntil([preview] { return preview->IsActive(); }));
  wxPrintPreviewBase& pages = *preview->GetPreview();
  const int last = pages.GetMaxPage();
  ASSERT_GE(last, 4) << "the list prints on several pages";
  const struct {
    const char* name;
    int key;
    int page;  // the page shown afterwards
  } presses[] = {
      {"PageDown", WXK_PAGEDOWN, 2},
      {"PageDown again", WXK_PAGEDOWN, 3},
      {"PageUp", WXK_PAGEUP, 2},
      {"End", WXK_END, last},
      {"PageDown on the last page", WXK_PAGEDOWN, last},
      {"PageUp from the last page", WXK_PAGEUP, last - 1},
      {"Home", WXK_HOME, 1},
      {"PageUp on the first page", WXK_PAGEUP, 1},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.name);
    TypeKey(press.key);
    // The status bar counts the page shown, as after the bar's buttons.
    const wxString counted = wxString::Format("%d", press.page);
    EXPECT_TRUE(WaitUntil([&] {
      return pages.GetCurrentPage() == press.page &&
             preview->GetStatusBar()->GetStatusText(2) == counted;
    })) << "page "
        << pages.GetCurrentPage() << " shown, " << preview->GetStatusBar()->GetStatusText(2)
        << " counted";
  }

  // 拡大: the page runs past the canvas, and PageDown scrolls down the page it stays on.
  ClickOn(*preview->FindWindow(wxID_PREVIEW_ZOOM_IN));
  wxScrolledWindow& canvas = *pages.GetCanvas();
  ASSERT_TRUE(WaitUntil([&canvas] {
    return canvas.GetVirtualSize().GetHeight() > canvas.GetClientSize().GetHeight();
  }));
  TypeKey(WXK_PAGEDOWN);
  EXPECT_TRUE(WaitUntil([&canvas] { return canvas.GetViewStart().y > 0; }))
      << "PageDown did not scroll the page";
  EXPECT_EQ(pages.GetCurrentPage(), 1);
  ClosePreview(*preview);
}

// A preview keeps the keyboard when the window manager is asked to activate a window the
// preview hid, as a taskbar or a pager may ask: its Alt keys work at once, with no click.
// A result window of each kind, the comparison's with a facility's details open behind.
TEST_F(CMainFrameWindowsTest, APreviewKeepsTheKeyboardWhenTheWindowManagerActivatesAWindowItHid) {
  // Each opens its result window into `window` and prints from it: the preview.
  const struct {
    const char* name;
    std::function<CPreviewFrame*(wxWeakRef<wxTopLevelWindow>& window)> print;
  } cases[] = {
      {"the comparison table, a facility's details open",
       [this](wxWeakRef<wxTopLevelWindow>& window) -> CPreviewFrame* {
         CWndHikakuTableSplit* comparison = CompareIncreases();
         window = comparison;
         if (comparison == nullptr || OpenDetails(*comparison) == nullptr) return nullptr;
         return PrintFrom(*comparison);
       }},
      {"the aggregation table",
       [this](wxWeakRef<wxTopLevelWindow>& window) -> CPreviewFrame* {
         CWndSyukeiTableSplit* aggregation = AggregateByPrefecture();
         window = aggregation;
         return aggregation != nullptr ? PrintFrom(*aggregation) : nullptr;
       }},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.name);
    wxWeakRef<wxTopLevelWindow> window;
    CPreviewFrame* preview = tried.print(window);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(WaitUntil([&window] { return !IsOnScreen(*window); }));
    ASSERT_TRUE(WaitUntil([preview] { return preview->IsActive(); }));

    // The window manager, asked to activate the hidden window, takes the focus from the
    // preview; the preview has it back. Openbox does not always act on the request: once it
    // has handled it, the focus has left the preview if it ever will.
    AskWindowManagerToActivate(*window);
    WaitForTheWindowManager();
    EXPECT_TRUE(WaitUntil([preview] { return preview->IsActive(); }))
        << "the preview lost the keyboard";
    TypeKey('c', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil([this] { return Frame()->GetPreviewFrame() == nullptr; }))
        << "閉じる(&C) did not take Alt+C";
    if (Frame()->GetPreviewFrame() != nullptr) ClosePreview(*Frame()->GetPreviewFrame());
    ASSERT_TRUE(WaitUntil([&window] { return window && IsOnScreen(*window); }));
    CloseResult(*window);
  }
}

// After a print from the preview the status bar counts the page the preview shows, not the
// last page printed, and the print holds every page.
TEST_F(CMainFrameWindowsTest, AfterAPrintThePreviewCountsThePageItShows) {
  CWndSyukeiTableSplit* window = AggregateByPrefecture();
  ASSERT_NE(window, nullptr);
  CPreviewFrame* preview = PrintFrom(*window);
  ASSERT_NE(preview, nullptr);
  const int pages = preview->GetPreview()->GetMaxPage();
  ASSERT_GT(pages, 1);
  const wxString count = platform::ToWx("/ " + std::to_string(pages) + "  ページ");
  const auto pageCounted = [preview, &count](const char* page) {
    return preview->GetStatusBar()->GetStatusText(2) == page &&
           preview->GetStatusBar()->GetStatusText(3) == count;
  };
  ASSERT_TRUE(WaitUntil([&] { return pageCounted("1"); }));

  const fs::path file = fs::temp_directory_path() / "velmora-preview-count.pdf";
  ASSERT_NO_FATAL_FAILURE(PrintToFile(*preview, file));
  const std::string info = pdf_printing::PdfInfo(file);
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos)
      << info;

  EXPECT_TRUE(WaitUntil([&] { return pageCounted("1"); }))
      << preview->GetStatusBar()->GetStatusText(2) << " "
      << preview->GetStatusBar()->GetStatusText(3).utf8_string();
  EXPECT_EQ(preview->GetPreview()->GetCurrentPage(), 1);
  ClosePreview(*preview);
  fs::remove(file);
}

// Every kind of print, printed from its preview through GTK's print dialog into a PDF file,
// lies inside the margins of the page setup and is whole: no mark in a margin, every word
// inside them, and the rules of a table to its right edge on the page.
TEST_F(CMainFrameWindowsTest, APrintLiesInsideThePageSetupsMarginsForEveryKind) {
  // GTK's default margins of A4, which its print-to-file printer keeps: a quarter inch, and
  // 0.56 inch at the paper's foot, which GTK turns to the left of a landscape page.
  struct Margins {
    double left;
    double top;
    double right;
    double bottom;
  };
  constexpr Margins kLandscape{40.32, 18, 18, 18};
  constexpr Margins kPortrait{18, 18, 18, 40.32};
  constexpr double kA4Long = 841.89;
  constexpr double kA4Short = 595.276;
  // Half a point for the rendering's dots and the toolkit's rounding.
  constexpr double kTolerance = 0.5;

  // The result window a case opened, closed after its print as its close box does.
  wxWeakRef<wxTopLevelWindow> result;
  const auto printFromAggregation = [this, &result](bool graph) -> CPreviewFrame* {
    CWndSyukeiTableSplit* window = AggregateByPrefecture();
    result = window;
    if (window == nullptr || !graph) return window != nullptr ? PrintFrom(*window) : nullptr;
    Activate(*window);
    ClickOn(*window->GetButtonBand()->FindWindow(IDC_PANEL_GRAPH));
    const bool shown = WaitUntil([window] {
      return window->GetGraphHost() != nullptr && IsOnScreen(*window->GetGraphHost());
    });
    return shown ? PrintFrom(*window->GetGraphHost()) : nullptr;
  };
  const auto printFromComparison = [this, &result](CWndHikakuTableSplit* window,
                                                   bool graph) -> CPreviewFrame* {
    result = window;
    if (window == nullptr || !graph) return window != nullptr ? PrintFrom(*window) : nullptr;
    Activate(*window);
    ClickOn(*window->GetButtonBar()->Item(IDC_HIKAKUPANEL_GRAPH));
    const bool shown = WaitUntil(
        [window] { return window->GetGraph() != nullptr && IsOnScreen(*window->GetGraph()); });
    return shown ? PrintFrom(*window->GetGraph()) : nullptr;
  };

  struct Case {
    const char* name;
    std::function<CPreviewFrame*()> open;
    bool portrait;
    bool closedByRules;  // the page's rightmost marks are the rules closing a table or a frame
  };
  const Case cases[] = {
      {"届出書", [this] { return PrintForm(); }, false, true},
      {"画面一覧", [this] { return PrintList(); }, false, true},
      {"集計表", [&] { return printFromAggregation(false); }, false, true},
      {"集計グラフ", [&] { return printFromAggregation(true); }, true, false},
      {"増減比較", [&] { return printFromComparison(CompareIncreases(), false); }, false, true},
      {"経年比較グラフ", [&] { return printFromComparison(CompareFacilitiesOverTheYears(), true); },
       false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CPreviewFrame* preview = test.open();
    ASSERT_NE(preview, nullptr);
    const fs::path file = folder_ / "print.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToFile(*preview, file));
    ClosePreview(*preview);
    if (result) CloseResult(*result);

    const std::string info = pdf_printing::PdfInfo(file);
    EXPECT_NE(info.find(test.portrait ? "595.276 x 841.89 pts (A4)" : "841.89 x 595.276 pts (A4)"),
              std::string::npos)
        << info;
    const double paperWidth = test.portrait ? kA4Short : kA4Long;
    const double paperHeight = test.portrait ? kA4Long : kA4Short;
    const Margins& margins = test.portrait ? kPortrait : kLandscape;
    const pdf_printing::RenderedPage page = pdf_printing::RenderFirstPage(file);
    ASSERT_GT(page.width, 0) << "page 1 was not rendered";
    const auto expectInside = [&](const pdf_printing::PageBox& box, const char* what) {
      ASSERT_FALSE(box.IsEmpty()) << what;
      EXPECT_GE(box.left, margins.left - kTolerance) << what;
      EXPECT_GE(box.top, margins.top - kTolerance) << what;
      EXPECT_LE(box.right, paperWidth - margins.right + kTolerance) << what;
      EXPECT_LE(box.bottom, paperHeight - margins.bottom + kTolerance) << what;
    };
    const pdf_printing::PageBox ink = page.InkBox();
    expectInside(ink, "ink");
    expectInside(pdf_printing::WordsBox(file), "words");
    if (test.closedByRules) {
      // The rightmost column of ink holds a rule down a third of the page's marks or more.
      const int rightmost =
          static_cast<int>(ink.right / pdf_printing::RenderedPage::kPointsPerDot) - 1;
      double rule = 0;
      for (int x = std::max(rightmost - 2, 0); x <= rightmost; ++x) {
        rule = std::max(rule, page.LongestDarkRunDown(x));
      }
      EXPECT_GE(rule, (ink.bottom - ink.top) / 3) << "no closing rule at " << ink.right;
    }
  }
}

// A preview opens with its whole page as large as its window allows: the paper fills the
// canvas across or down, but for its margins. 拡大 draws the page larger, running past the
// canvas; 縮小 brings the whole page back as it opened. Read off the screen, for a table of the
// aggregation and for the list printed from the main window.
TEST_F(CMainFrameWindowsTest, APreviewOpensWithTheWholePageAsLargeAsItsWindowAllowsWindowManager) {
  // The canvas's margins round the paper, its frame and its shadow.
  constexpr int kMargins = 50;
  const std::pair<const char*, std::function<CPreviewFrame*()>> previews[] = {
      {"画面一覧", [this] { return PrintList(); }},
      {"集計表",
       [this] {
         CWndSyukeiTableSplit* window = AggregateByPrefecture();
         return window != nullptr ? PrintFrom(*window) : nullptr;
       }},
  };
  for (const auto& [name, open] : previews) {
    SCOPED_TRACE(name);
    CPreviewFrame* preview = open();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(WaitUntil([preview] { return IsFramedOnScreen(*preview); }));
    const wxWindow& canvas = *preview->GetPreview()->GetCanvas();

    // Until the canvas has painted, the screen shows there what lay under the preview.
    PageOnScreen opened;
    PageOnScreen shown;
    wxSize room;
    const bool filled = WaitUntil([&] {
      opened = shown;
      shown = ReadPage(canvas);
      room = canvas.GetClientSize();
      const wxRect& paper = shown.paper;
      const bool whole = paper.GetLeft() > 0 && paper.GetTop() > 0 &&
                         paper.GetRight() < room.GetWidth() - 1 &&
                         paper.GetBottom() < room.GetHeight() - 1;
      const bool large = paper.GetWidth() >= room.GetWidth() - kMargins ||
                         paper.GetHeight() >= room.GetHeight() - kMargins;
      return whole && large && shown.rulePitch > 0 && shown == opened;
    });
    ASSERT_TRUE(filled) << shown << " in a canvas of " << room.GetWidth() << " x "
                        << room.GetHeight();

    // The buttons, then Ctrl with the wheel, step up from the whole page and back to it.
    const std::pair<const char*, std::function<void(bool)>> zooms[] = {
        {"拡大 and 縮小",
         [preview](bool in) {
           ClickOn(*preview->FindWindow(in ? wxID_PREVIEW_ZOOM_IN : wxID_PREVIEW_ZOOM_OUT));
         }},
        {"Ctrl and the wheel",
         [preview](bool in) { TurnWheelOver(*preview->GetPreview()->GetCanvas(), in, true); }},
    };
    for (const auto& [zoomBy, zoom] : zooms) {
      zoom(true);
      EXPECT_TRUE(WaitUntil([&] {
        shown = ReadPage(canvas);
        return shown.paper.GetBottom() >= canvas.GetClientSize().GetHeight() - 1 &&
               4 * shown.rulePitch >= 5 * opened.rulePitch;
      })) << zoomBy
          << ", in: " << shown << ", opened with " << opened;

      zoom(false);
      EXPECT_TRUE(WaitUntil([&] { return (shown = ReadPage(canvas)) == opened; }))
          << zoomBy << ", out: " << shown << ", opened with " << opened;
    }
    ClosePreview(*preview);
  }
}

// Where the main window stands, the windows it opens stand over it: a result window, a graph
// and a preview cover it from its top left corner, the details of a facility and every dialog
// lie in the middle of their owner; each stays wholly on the screen, however far the main
// window hangs over its edge. Geometry as the window manager has it, its frames included; the
// dialogs opened and closed by real clicks.
TEST_F(CMainFrameWindowsTest, EveryWindowOpensOverItsOwnerWhollyOnTheScreenUnderTheWindowManager) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  // Whether `window` comes to stand at `expected` (of its rectangle now), as the window manager
  // has it: the window manager frames a window after it opens.
  const auto expectStandsAt = [](const wxTopLevelWindow& window,
                                 const std::function<wxRect(const wxRect&)>& expected) {
    wxRect rect;
    WaitUntil([&] {
      rect = ScreenRectOf(window);
      return IsFramedOnScreen(window) && rect == expected(rect);
    });
    EXPECT_EQ(rect, expected(rect)) << platform::FromWx(window.GetTitle());
  };
  // A window that covers `owner` stands at its top left corner, no larger than the owner and,
  // for a table or graph larger than the owner, as wide (`asWide`) or as high (`asHigh`).
  const auto expectCovers = [&](const wxTopLevelWindow& window, const wxRect& owner, bool asWide,
                                bool asHigh) {
    expectStandsAt(window, [&](const wxRect& rect) {
      return OnScreen(wxRect(
          owner.GetTopLeft(),
          wxSize(asWide ? owner.GetWidth() : std::min(rect.GetWidth(), owner.GetWidth()),
                 asHigh ? owner.GetHeight() : std::min(rect.GetHeight(), owner.GetHeight()))));
    });
  };

  // A dialog opens in the middle of the window that opened it, wholly on the screen: where it
  // stands once framed, never moved after, as a click at once may find its controls.
  const auto expectOpensCentredOver = [&](const wxTopLevelWindow& dialog, const wxRect& owner) {
    ASSERT_TRUE(WaitUntil([&dialog] { return IsFramedOnScreen(dialog); }))
        << platform::FromWx(dialog.GetTitle());
    const wxRect rect = ScreenRectOf(dialog);
    EXPECT_EQ(rect, CentredOver(owner, rect.GetSize())) << platform::FromWx(dialog.GetTitle());
  };
  // A step of a modal script: `check` sees the dialog, then a click on キャンセル closes it.
  const auto checkThenCancel = [](std::function<void(CLayoutDialog&)> check) {
    return [check = std::move(check)](CLayoutDialog& dialog) {
      check(dialog);
      ClickOn(*dialog.FindWindow(wxID_CANCEL));
    };
  };
  // A real click on `button`, and the dialogs it opens run through `script`.
  const auto clickThrough = [](wxWindow& button, const ModalScript& script) {
    ASSERT_TRUE(BringToFront(button));
    ClickOn(button);
    // The click's dialogs open and close while the wait lets the click through.
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); })) << "no dialog opened";
  };

  // In the screen's middle, over its bottom right corner, and so near its bottom that a
  // dialog in the main window's middle would hang off.
  for (const wxPoint where :
       {wxPoint(300, 200), wxPoint(screen.GetRight() - 500, screen.GetBottom() - 400),
        wxPoint(200, screen.GetBottom() - 150)}) {
    SCOPED_TRACE(where.x);
    Frame()->Move(where);
    ASSERT_TRUE(WaitUntil([this, where] { return ScreenRectOf(*Frame()).GetTopLeft() == where; }))
        << ScreenRectOf(*Frame()).x << "," << ScreenRectOf(*Frame()).y;
    const wxRect owner = ScreenRectOf(*Frame());

    // The main bar's dialogs; the search dialog's substance picker, at its width, over it.
    for (const int button : {IDC_BAR_IMPORT, IDC_BAR_SEARCH, IDC_BAR_SYUKEI}) {
      SCOPED_TRACE(button);
      ModalScript script;
      script.ThenByUser<CLayoutDialog>(checkThenCancel([&](CLayoutDialog& dialog) {
        expectOpensCentredOver(dialog, owner);
        if (button != IDC_BAR_SEARCH) return;
        const wxRect search = ScreenRectOf(dialog);
        script.ThenByUser<CLayoutDialog>(checkThenCancel([&](CLayoutDialog& picker) {
          // Across only: it stands 4 px taller than the height it asks for.
          expectStandsAt(picker, [&search](const wxRect& rect) {
            wxRect across = CentredOver(search, wxSize(kSubstancePickerWidth, rect.GetHeight()));
            across.SetY(rect.GetY());
            return across;
          });
        }));
        clickThrough(*dialog.Item(IDC_SEARCH_SELECT_CHEM), script);
      }));
      clickThrough(*Frame()->GetDialogBar()->Item(button), script);
    }

    // The aggregation's window, the first time and later, and its graph.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      CWndSyukeiTableSplit* aggregation = AggregateByPrefecture();
      ASSERT_NE(aggregation, nullptr);
      expectCovers(*aggregation, owner, false, true);
      ClickOn(*aggregation->GetButtonBand()->FindWindow(IDC_PANEL_GRAPH));
      ASSERT_TRUE(WaitUntil([aggregation] {
        return aggregation->GetGraphHost() != nullptr && IsOnScreen(*aggregation->GetGraphHost());
      }));
      expectCovers(*aggregation->GetGraphHost(), owner, false, false);
      // Its output dialog, over it.
      ModalScript script;
      script.ThenByUser<CLayoutDialog>(checkThenCancel([&](CLayoutDialog& dialog) {
        expectOpensCentredOver(dialog, ScreenRectOf(*aggregation));
      }));
      clickThrough(*aggregation->GetButtonBand()->FindWindow(IDC_PANEL_FILE), script);
      CloseResult(*aggregation);
    }

    // A comparison's window, the details of a facility and a preview.
    CWndHikakuTableSplit* comparison = CompareIncreases();
    ASSERT_NE(comparison, nullptr);
    expectCovers(*comparison, owner, false, false);
    CWndJigyosyoSyosai* details = OpenDetails(*comparison);
    ASSERT_NE(details, nullptr);
    expectStandsAt(*details, [&owner](const wxRect&) {
      return CentredOver(owner, wxSize(kJigyosyoWindowSize.width, kJigyosyoWindowSize.height));
    });
    CPreviewFrame* preview = PrintFrom(*comparison);
    ASSERT_NE(preview, nullptr);
    expectCovers(*preview, owner, true, true);
    ClosePreview(*preview);
    AskWindowManagerToClose(*details);
    CloseResult(*comparison);
  }
}

// A job's progress dialog stands in the middle of the main window, frames included, wholly on
// the screen and at the size it was made with, wherever the main window stands.
TEST_F(CMainFrameWindowsTest,
       TheProgressDialogOpensInTheMiddleOfTheMainWindowUnderTheWindowManager) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  CDlgProgress* progress = Frame()->GetProgressDialog();
  const wxSize client = progress->GetClientSize();
  // In the screen's middle, over its bottom right corner, and so near its bottom that a
  // dialog in the main window's middle would hang off.
  for (const wxPoint where :
       {wxPoint(300, 200), wxPoint(screen.GetRight() - 500, screen.GetBottom() - 400),
        wxPoint(200, screen.GetBottom() - 150)}) {
    SCOPED_TRACE(where.x);
    Frame()->Move(where);
    ASSERT_TRUE(WaitUntil([this, where] { return ScreenRectOf(*Frame()).GetTopLeft() == where; }));
    const wxRect owner = ScreenRectOf(*Frame());
    {
      // The job waits at its first look at the store until the dialog has been seen.
      std::unique_lock<std::recursive_mutex> hold(Store().GetLock());
      StartAggregatingByPrefecture();
      ASSERT_TRUE(WaitUntil([progress] { return IsOnScreen(*progress); }));
      wxRect rect;
      WaitUntil([&] {
        rect = ScreenRectOf(*progress);
        return rect == CentredOver(owner, rect.GetSize()) && rect.GetSize() == progress->GetSize();
      });
      EXPECT_EQ(rect, CentredOver(owner, rect.GetSize())) << rect << " over " << owner;
      EXPECT_EQ(rect.GetSize(), progress->GetSize()) << rect;
      EXPECT_EQ(progress->GetClientSize(), client);
    }
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
    CWndSyukeiTableSplit* aggregation = ResultOnScreen<CWndSyukeiTableSplit>();
    ASSERT_NE(aggregation, nullptr);
    CloseResult(*aggregation);
  }
}

// A job that ends before the window manager has mapped its progress dialog leaves the dialog
// hidden, and the next job's dialog shows: the late map is no show of the hidden dialog.
TEST_F(CMainFrameWindowsTest,
       AProgressDialogHiddenBeforeItWasMappedShowsForTheNextJobUnderTheWindowManager) {
  CDlgProgress* progress = Frame()->GetProgressDialog();
  for (int job = 0; job < 5; ++job) {
    SCOPED_TRACE(job);
    Frame()->ShowProgress(true);
    Frame()->ShowProgress(false);
    // The window manager maps the dialog after the program hid it, if ever: before it answers.
    WaitForTheWindowManager();
    EXPECT_FALSE(progress->IsShown());
    EXPECT_FALSE(IsOnScreen(*progress));

    Frame()->ShowProgress(true);
    EXPECT_TRUE(WaitUntil([progress] { return IsOnScreen(*progress); }))
        << "the next job's dialog stays hidden";
    Frame()->ShowProgress(false);
    ASSERT_TRUE(WaitUntil([progress] { return !IsOnScreen(*progress); }));
  }
}

// A preview that lay over the details of a facility leaves them painted as before: not what
// the screen showed under them.
TEST_F(CMainFrameWindowsTest, TheDetailsRepaintWhereAPreviewCoveredThemUnderTheWindowManager) {
  CWndHikakuTableSplit* window = CompareIncreases();
  ASSERT_NE(window, nullptr);
  CWndJigyosyoSyosai* details = OpenDetails(*window);
  ASSERT_NE(details, nullptr);
  const auto shown = [details] { return ShownOf(*details); };
  const auto painted = [details] { return ShowsItsPaint(*details); };
  Activate(*details);
  ASSERT_TRUE(WaitUntil(painted)) << "the details never painted";
  const wxImage before = shown();

  CPreviewFrame* preview = PrintFrom(*window);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(ScreenRectOf(*preview).Intersects(ScreenRectOf(*details)));
  ClosePreview(*preview);

  Activate(*details);
  const auto same = [&before](const wxImage& now) {
    return now.IsOk() && now.GetSize() == before.GetSize() &&
           std::equal(now.GetData(), now.GetData() + now.GetWidth() * now.GetHeight() * 3,
                      before.GetData());
  };
  EXPECT_TRUE(WaitUntil([&] { return same(shown()); }));
}

// With the main window in any corner of the screen, hanging over both of its edges there,
// every window it opens lies wholly on the screen, its frame included, and stands where the
// layout puts it moved the least: a dialog and the details in the middle of their owner, a
// result, graph and preview window at the owner's top left corner. Geometry as the window
// manager has it; every window opened by real clicks.
TEST_F(CMainFrameWindowsTest, EveryWindowOpenedFromAMainWindowInACornerLiesWhollyOnTheScreen) {
  const wxRect screen = wxDisplay(0u).GetClientArea();
  const wxSize main = ScreenRectOf(*Frame()).GetSize();
  // How far the main window reaches over the screen's edges, across and down.
  const wxSize over(300, 200);
  struct Corner {
    const char* name;
    wxPoint where;
  };
  const Corner corners[] = {
      {"top left", wxPoint(screen.GetLeft() - over.GetWidth(), screen.GetTop())},
      {"top right",
       wxPoint(screen.GetRight() + 1 - main.GetWidth() + over.GetWidth(), screen.GetTop())},
      {"bottom left", wxPoint(screen.GetLeft() - over.GetWidth(),
                              screen.GetBottom() + 1 - main.GetHeight() + over.GetHeight())},
      {"bottom right", wxPoint(screen.GetRight() + 1 - main.GetWidth() + over.GetWidth(),
                               screen.GetBottom() + 1 - main.GetHeight() + over.GetHeight())},
  };

  // `window` comes to lie wholly on the screen at `expected` (of its rectangle), as the window
  // manager has it.
  const auto expectPlaced = [&screen](const wxTopLevelWindow& window, const char* what,
                                      const std::function<wxRect(const wxRect&)>& expected) {
    wxRect rect;
    WaitUntil(
        [&] {
          rect = ScreenRectOf(window);
          return IsFramedOnScreen(window) && screen.Contains(rect) && rect == expected(rect);
        },
        2000);
    EXPECT_TRUE(screen.Contains(rect)) << what << ": " << rect << " on " << screen;
    EXPECT_EQ(rect, expected(rect)) << what;
  };
  const auto expectCentredOver = [&](const wxTopLevelWindow& window, const char* what,
                                     const wxRect& owner) {
    expectPlaced(window, what,
                 [&owner](const wxRect& rect) { return CentredOver(owner, rect.GetSize()); });
  };
  const auto expectAtTopLeftOf = [&](const wxTopLevelWindow& window, const char* what,
                                     const wxRect& owner) {
    expectPlaced(window, what, [&owner](const wxRect& rect) {
      return OnScreen(wxRect(owner.GetTopLeft(), rect.GetSize()));
    });
  };
  // The dialog `open` opens, which `check` sees before a click on キャンセル closes it.
  const auto checkDialogOf = [](const std::function<void()>& open,
                                std::function<void(CLayoutDialog&)> check) {
    ModalScript script;
    script.ThenByUser<CLayoutDialog>([&check](CLayoutDialog& dialog) {
      check(dialog);
      ClickOn(*dialog.FindWindow(wxID_CANCEL));
    });
    open();
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); })) << "no dialog opened";
  };
  // A real click on `button`, which must lie on the screen: the pointer stops at the screen's
  // edge, and a click there may press another button, one with a menu that waits for the user.
  const auto clickOnScreen = [&screen](wxWindow& button) {
    ASSERT_TRUE(BringToFront(button));
    ASSERT_TRUE(screen.Contains(button.GetScreenRect())) << button.GetScreenRect();
    ClickOn(button);
  };

  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.name);
    Frame()->Move(corner.where);
    ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(*Frame()).GetTopLeft() == corner.where; }))
        << ScreenRectOf(*Frame());
    const wxRect owner = ScreenRectOf(*Frame());

    // The main bar's dialogs: the import, the search and the aggregation's set-up, by the
    // commands of its buttons, some of which lie off the screen with the main window.
    for (const int command : {ID_FILE_IMPORT, ID_SEARCH, ID_SYUKEI}) {
      checkDialogOf([&] { SendMenuCommand(*Frame(), command); },
                    [&](CLayoutDialog& dialog) {
                      expectCentredOver(dialog, platform::FromWx(dialog.GetTitle()).c_str(), owner);
                    });
    }

    // An aggregation: its progress dialog while the job waits, then its window, its search
    // conditions, its output dialog and its graph.
    CDlgProgress* progress = Frame()->GetProgressDialog();
    {
      std::unique_lock<std::recursive_mutex> hold(Store().GetLock());
      StartAggregatingByPrefecture();
      ASSERT_TRUE(WaitUntil([progress] { return IsOnScreen(*progress); }));
      expectCentredOver(*progress, "progress", owner);
    }
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_SYUKEI));
    CWndSyukeiTableSplit* aggregation = ResultOnScreen<CWndSyukeiTableSplit>();
    ASSERT_NE(aggregation, nullptr);
    expectAtTopLeftOf(*aggregation, "aggregation", owner);
    const wxRect aggregationRect = ScreenRectOf(*aggregation);
    for (const int button : {IDC_PANEL_CONDITIONS, IDC_PANEL_FILE}) {
      checkDialogOf([&] { clickOnScreen(*aggregation->GetButtonBand()->FindWindow(button)); },
                    [&](CLayoutDialog& dialog) {
                      expectCentredOver(dialog, platform::FromWx(dialog.GetTitle()).c_str(),
                                        aggregationRect);
                    });
    }
    clickOnScreen(*aggregation->GetButtonBand()->FindWindow(IDC_PANEL_GRAPH));
    ASSERT_TRUE(WaitUntil([aggregation] {
      return aggregation->GetGraphHost() != nullptr && IsOnScreen(*aggregation->GetGraphHost());
    }));
    expectAtTopLeftOf(*aggregation->GetGraphHost(), "aggregation graph", owner);
    CloseResult(*aggregation);

    // A comparison's window, the details of a facility over it and a preview of it.
    CWndHikakuTableSplit* comparison = CompareIncreases();
    ASSERT_NE(comparison, nullptr);
    expectAtTopLeftOf(*comparison, "comparison", owner);
    CWndJigyosyoSyosai* details = OpenDetails(*comparison);
    ASSERT_NE(details, nullptr);
    expectCentredOver(*details, "details", owner);
    CPreviewFrame* preview = PrintFrom(*comparison);
    ASSERT_NE(preview, nullptr);
    expectAtTopLeftOf(*preview, "preview", owner);
    ClosePreview(*preview);
    AskWindowManagerToClose(*details);
    CloseResult(*comparison);
  }
}

// A window manager that answers late, as on a loaded machine, still gets every window placed
// before it maps it: the import and search dialogs, the comparison's set-up and its window,
// each opened from a main window over the screen's bottom right corner while the window
// manager stands still for longer than it takes to answer at once, stand where the layout puts
// them, wholly on the screen, as soon as they are framed.
TEST_F(CMainFrameWindowsTest, WindowsOpenedWhileTheWindowManagerIsSlowStandWhollyOnTheScreen) {
  const std::optional<pid_t> manager = WindowManagerProcess();
  if (!manager) GTEST_SKIP() << "the window manager does not tell its process";
  const int pause = 400;  // milliseconds
  const wxRect screen = wxDisplay(0u).GetClientArea();
  const wxSize main = ScreenRectOf(*Frame()).GetSize();
  const wxPoint where(screen.GetRight() + 1 - main.GetWidth() + 300,
                      screen.GetBottom() + 1 - main.GetHeight() + 200);
  Frame()->Move(where);
  ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(*Frame()).GetTopLeft() == where; }))
      << ScreenRectOf(*Frame());
  const wxRect owner = ScreenRectOf(*Frame());

  // Where `window` stands once the window manager has framed it.
  const auto framedRect = [](const wxTopLevelWindow& window) {
    EXPECT_TRUE(WaitUntil([&window] { return IsFramedOnScreen(window); }))
        << platform::FromWx(window.GetTitle());
    return ScreenRectOf(window);
  };
  const auto expectCentredOver = [&](const wxTopLevelWindow& window, const wxRect& over) {
    const wxRect rect = framedRect(window);
    EXPECT_TRUE(screen.Contains(rect)) << rect << " on " << screen;
    EXPECT_EQ(rect, CentredOver(over, rect.GetSize())) << platform::FromWx(window.GetTitle());
  };

  for (const int command : {ID_FILE_IMPORT, ID_SEARCH}) {
    ModalScript script;
    script.ThenByUser<CLayoutDialog>([&](CLayoutDialog& dialog) {
      expectCentredOver(dialog, owner);
      ClickOn(*dialog.FindWindow(wxID_CANCEL));
    });
    const WindowManagerPause still(*manager, pause);
    SendMenuCommand(*Frame(), command);
    EXPECT_TRUE(WaitUntil([&script] { return script.Done(); })) << "no dialog opened";
  }

  std::optional<WindowManagerPause> still;
  ModalScript script;
  script.Then<CDlgCfgHikakuIncs>([&](CDlgCfgHikakuIncs& dialog) {
    expectCentredOver(dialog, owner);
    still.reset();
    still.emplace(*manager, pause);
    Click(dialog, IDOK);
  });
  still.emplace(*manager, pause);
  SendMenuCommand(*Frame(), ID_HIKAKU_INCS);
  EXPECT_TRUE(script.Done());
  ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
  CWndHikakuTableSplit* comparison = ResultOnScreen<CWndHikakuTableSplit>();
  ASSERT_NE(comparison, nullptr);
  const wxRect rect = framedRect(*comparison);
  EXPECT_TRUE(screen.Contains(rect)) << rect << " on " << screen;
  EXPECT_EQ(rect, OnScreen(wxRect(owner.GetTopLeft(), rect.GetSize())));
  still.reset();
  CloseResult(*comparison);
}

// The progress dialog comes back for every job. The window manager writes zeros for its frame
// when it lets it go, and may write them late, when the next job already shows the dialog
// again and the window manager is slow to frame it: the dialog stands where it stood from the
// first, not where zeros for a frame would put it.
TEST_F(CMainFrameWindowsTest, AProgressDialogShownAgainStandsWhereItStoodWhenZerosComeLate) {
  const std::optional<pid_t> manager = WindowManagerProcess();
  if (!manager) GTEST_SKIP() << "the window manager does not tell its process";
  CDlgProgress& progress = *Frame()->GetProgressDialog();
  // wx may take the dialog's size for its size with the frame: the frame is on the screen
  // once the screen shows more than the dialog's client area.
  const auto framed = [&progress] {
    return WaitUntil([&progress] {
      return IsFramedOnScreen(progress) &&
             ScreenRectOf(progress).GetSize() != progress.GetClientSize();
    });
  };
  progress.ShowCentredOver(*Frame());
  ASSERT_TRUE(framed());
  const wxPoint placed = progress.GetPosition();
  const wxRect first = ScreenRectOf(progress);
  progress.Hide();
  WaitForTheWindowManager();
  {
    const WindowManagerPause still(*manager, 1500);
    WriteFrameOfAWindowLetGo(progress);
    progress.ShowCentredOver(*Frame());
    // Where the dialog goes; the size wx reckons meanwhile may count the zeros for the frame.
    EXPECT_EQ(progress.GetPosition(), placed) << "before the window manager frames it";
  }
  ASSERT_TRUE(framed());
  EXPECT_EQ(ScreenRectOf(progress), first);
  progress.Hide();
}
