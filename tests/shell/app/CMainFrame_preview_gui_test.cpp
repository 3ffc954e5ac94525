// The print preview as the user meets it: the navigation bar of a notification-form preview
// moved with each of its buttons and its number fields, the bar hidden for a list, the notice
// before a large print, and a print of the preview's pages into a PDF file.
#include "shell/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <wx/prntbase.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "../gui_test_environment.h"
#include "datastore/store/COutputSettings.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "pdf_printing.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/app/CVelmoraView.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/controls/CBmpButton.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CDlgPrintSelect.h"
#include "shell/printing/CPreviewDialogbar.h"
#include "shell/printing/CPreviewFrame.h"
#include "shell/printing/CPreviewViewCustom.h"

namespace {

namespace fs = std::filesystem;

// The frame with the demo data of 2021 imported (300 facilities, the facility list shown).
class CMainFramePreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    running_ = std::make_unique<RunningFrame>();
    view_ = &running_->View();
    frame_ = running_->Frame();
    ASSERT_TRUE(ImportDemoDataSet(frame_, 2021));
    ASSERT_NE(view_->m_pCurrentPage, nullptr);
    messages_.shown.clear();  // the notice about older code tables
  }

  void TearDown() override {
    if (frame_ && frame_->GetPreviewFrame() != nullptr) frame_->GetPreviewFrame()->Close(true);
    wxTheApp->ProcessIdle();
    running_.reset();
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  CVelmoraData& Store() const { return view_->m_pCurrentPage->m_data; }

  // The forms of the first `facilities` facilities of the list, all their records.
  CPreviewFrame* OpenForms(int facilities) {
    for (int entry = 0; entry < facilities; ++entry) Store().SetPlantListValue(LIST_CHECKED, entry, 1);
    ModalScript script;
    script.Then<CDlgPrintSelect>([](CDlgPrintSelect& dialog) { Click(dialog, IDOK); });
    SendMenuCommand(*frame_, ID_PRINT_FORMS);
    EXPECT_TRUE(script.Done());
    Drawn();
    return frame_->GetPreviewFrame();
  }

  CPreviewViewCustom& Preview() const { return *frame_->GetPreviewFrame()->GetPreview(); }
  CPreviewDialogbar& Bar() const { return *frame_->GetPreviewFrame()->GetPreviewBar(); }

  // The preview draws the page it shows, as its canvas does when it paints.
  void Drawn() {
    if (frame_->GetPreviewFrame() != nullptr) Preview().RenderPage(Preview().GetCurrentPage());
  }

  // A click on a button of the bar, and the page drawn.
  void Press(int commandId) {
    auto* button = dynamic_cast<CBmpButton*>(Bar().Item(commandId));
    ASSERT_NE(button, nullptr) << commandId;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
    Drawn();
  }

  // Typing into a number field of the bar and pressing Enter.
  void Type(int fieldId, const char* text) {
    dynamic_cast<wxTextCtrl*>(Bar().Item(fieldId))->SetValue(text);
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(Bar().Item(fieldId));
    frame_->GetPreviewFrame()->ProcessWindowEvent(enter);
    Drawn();
  }

  std::string Field(int id) const {
    return platform::FromWx(dynamic_cast<wxTextCtrl*>(Bar().Item(id))->GetValue());
  }
  // Form, form count, page in the form and its pages as the bar shows them.
  std::string Position() const {
    return Field(IDC_PREVIEW_FORM) + " " + Field(IDC_PREVIEW_FORM_COUNT) + " " +
           Field(IDC_PREVIEW_PAGE) + " " + Field(IDC_PREVIEW_PAGE_COUNT);
  }
  std::string Expected(int form, int page) const {
    return std::to_string(form + 1) + " " + std::to_string(Store().GetPrintGroupCount()) + " " +
           std::to_string(page) + " " +
           std::to_string(Store().GetPrintGroupValue(PGROUP_PAGES, form));
  }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
  CVelmoraView* view_ = nullptr;
  wxWeakRef<CMainFrame> frame_;
};

TEST_F(CMainFramePreviewTest, EachButtonAndFieldOfTheBarMovesByFormAndPage) {
  ASSERT_NE(OpenForms(12), nullptr);
  ASSERT_TRUE(frame_->IsPreviewMode());
  const int forms = Store().GetPrintGroupCount();
  ASSERT_EQ(forms, 12);
  EXPECT_TRUE(Bar().IsShown());
  EXPECT_EQ(Position(), Expected(0, 1));
  EXPECT_EQ(platform::FromWx(frame_->GetStatusBar()->GetStatusText(1)), "1");
  EXPECT_EQ(platform::FromWx(frame_->GetStatusBar()->GetStatusText(2)),
            "/ " + std::to_string(view_->m_printSettings.m_nPageCount) + "  ページ");

  // By form: nothing before the first or after the last.
  Press(ID_PREVIEW_PREVIOUS_FORM);
  EXPECT_EQ(Position(), Expected(0, 1));
  Press(ID_PREVIEW_NEXT_FORM);
  EXPECT_EQ(Position(), Expected(1, 1));
  EXPECT_EQ(Preview().GetCurrentPage(), Store().GetGroupFirstPage(1) + 1);
  Press(ID_PREVIEW_LAST_FORM);
  EXPECT_EQ(Position(), Expected(forms - 1, 1));
  Press(ID_PREVIEW_NEXT_FORM);
  EXPECT_EQ(Position(), Expected(forms - 1, 1));
  Press(ID_PREVIEW_PREVIOUS_FORM);
  EXPECT_EQ(Position(), Expected(forms - 2, 1));
  Press(ID_PREVIEW_FIRST_FORM);
  EXPECT_EQ(Position(), Expected(0, 1));
  EXPECT_EQ(Preview().GetCurrentPage(), 1);

  // Typed form numbers: out of range nothing moves, in range its first page.
  Type(IDC_PREVIEW_FORM, "13");
  EXPECT_EQ(Preview().GetCurrentPage(), 1);
  Type(IDC_PREVIEW_FORM, "0");
  EXPECT_EQ(Preview().GetCurrentPage(), 1);
  Type(IDC_PREVIEW_FORM, "5");
  EXPECT_EQ(Position(), Expected(4, 1));

  // By page within the longest form.
  int longest = 0;
  for (int form = 1; form < forms; ++form) {
    if (Store().GetPrintGroupValue(PGROUP_PAGES, form) >
        Store().GetPrintGroupValue(PGROUP_PAGES, longest)) {
      longest = form;
    }
  }
  const int pages = Store().GetPrintGroupValue(PGROUP_PAGES, longest);
  ASSERT_GE(pages, 2) << "the demo forms have a form of several pages";
  Type(IDC_PREVIEW_FORM, std::to_string(longest + 1).c_str());
  Press(ID_PREVIEW_PREVIOUS_PAGE);
  EXPECT_EQ(Position(), Expected(longest, 1));
  Press(ID_PREVIEW_NEXT_PAGE);
  EXPECT_EQ(Position(), Expected(longest, 2));
  Press(ID_PREVIEW_LAST_PAGE);
  EXPECT_EQ(Position(), Expected(longest, pages));
  Press(ID_PREVIEW_NEXT_PAGE);
  EXPECT_EQ(Position(), Expected(longest, pages));
  Press(ID_PREVIEW_PREVIOUS_PAGE);
  EXPECT_EQ(Position(), Expected(longest, pages - 1));
  Press(ID_PREVIEW_FIRST_PAGE);
  EXPECT_EQ(Position(), Expected(longest, 1));
  // A page number the form does not have gives way to the page shown.
  Type(IDC_PREVIEW_PAGE, "99");
  EXPECT_EQ(Position(), Expected(longest, 1));
  Type(IDC_PREVIEW_PAGE, std::to_string(pages).c_str());
  EXPECT_EQ(Position(), Expected(longest, pages));
  EXPECT_EQ(Preview().GetCurrentPage(), Store().GetGroupFirstPage(longest) + pages);

  // A double click on "next page" moves two pages.
  if (pages >= 3) {
    Press(ID_PREVIEW_FIRST_PAGE);
    auto* next = Bar().Item(ID_PREVIEW_NEXT_PAGE);
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
      wxMouseEvent mouse(type);
      mouse.SetPosition(wxPoint(3, 3));
      next->ProcessWindowEvent(mouse);
    }
    Drawn();
    EXPECT_EQ(Position(), Expected(longest, 3));
  }

  frame_->GetPreviewFrame()->Close(true);
  EXPECT_FALSE(frame_->IsPreviewMode());
}

TEST_F(CMainFramePreviewTest, AListPreviewHasNoNavigationBar) {
  SendMenuCommand(*frame_, ID_PRINT_LIST);
  Drawn();
  ASSERT_NE(frame_->GetPreviewFrame(), nullptr);
  EXPECT_FALSE(Bar().IsShown());
  EXPECT_FALSE(Preview().Navigation().IsFormPrint());
  EXPECT_EQ(Field(IDC_PREVIEW_FORM), "");
  EXPECT_EQ(Preview().Navigation().GetFormIndex(), 0);

  // Once the preview is closed the status bar counts the list's records again, not pages.
  frame_->GetPreviewFrame()->Close(true);
  EXPECT_FALSE(frame_->IsPreviewMode());
  const std::string count = platform::FromWx(frame_->GetStatusBar()->GetStatusText(2));
  EXPECT_NE(count.find("レコード"), std::string::npos) << count;
}

// The platform's preview writes its own page text into the first pane of the status bar,
// which has no room: the toolkit then refreshes a rectangle of negative width. Every pane
// that holds a text has room for it, on each page drawn.
TEST_F(CMainFramePreviewTest, NoStatusPaneHoldsATextWithoutRoomForIt) {
  ASSERT_NE(OpenForms(3), nullptr);
  wxStatusBar* statusBar = frame_->GetPreviewFrame()->GetStatusBar();
  ASSERT_NE(statusBar, nullptr);
  ASSERT_GE(Preview().GetMaxPage(), 2);
  for (const int page : {1, 2}) {
    Preview().RenderPage(page);
    for (int pane = 0; pane < statusBar->GetFieldsCount(); ++pane) {
      if (statusBar->GetStatusText(pane).empty()) continue;
      wxRect rect;
      ASSERT_TRUE(statusBar->GetFieldRect(pane, rect));
      EXPECT_GE(rect.GetWidth(), 0) << "page " << page << ", pane " << pane << ": "
                                    << platform::FromWx(statusBar->GetStatusText(pane));
      EXPECT_GE(rect.GetHeight(), 0) << "page " << page << ", pane " << pane;
    }
  }
}

TEST_F(CMainFramePreviewTest, MoreThanAHundredPagesAreAnnouncedBeforeThePrint) {
  ASSERT_NE(OpenForms(2), nullptr);
  COutputSettings request;
  Store().GetOutputSettings(request);
  for (const int pages : {100, 101, 70000}) {
    SCOPED_TRACE(pages);
    request.m_nPageCount = pages;
    Store().SetOutputSettings(request);
    messages_.shown.clear();
    Preview().AnnounceLargePrint();
    if (pages == 100) {
      EXPECT_TRUE(messages_.shown.empty());
      continue;
    }
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん 確認");
    EXPECT_EQ(messages_.shown[0].text, "印刷総ページ数は " + std::to_string(pages) + "ページになります。");
    EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages_.shown[0].buttons, platform::MessageButtons::Ok);
  }
}

TEST_F(CMainFramePreviewTest, ThePrintButtonStaysUsableWhateverTheFramesCommands) {
  ASSERT_NE(OpenForms(3), nullptr);
  wxWindow* print = frame_->GetPreviewFrame()->FindWindow(wxID_PREVIEW_PRINT);
  ASSERT_NE(print, nullptr);
  // A result window keeps the frame busy, which greys ファイル出力 among others.
  const int mask = frame_->GetCommandMask();
  frame_->SetCommandMask(CMD_MASK_BUSY);
  frame_->GetPreviewFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(print->IsEnabled());
  frame_->SetCommandMask(mask);
}

TEST_F(CMainFramePreviewTest, ThePreviewsPagesPrintIntoAPdfFile) {
  ASSERT_NE(OpenForms(3), nullptr);
  const int pages = view_->m_printSettings.m_nPageCount;
  const fs::path file = fs::temp_directory_path() /
                        ("velmora_preview_" + std::to_string(std::random_device{}()) + ".pdf");
  ASSERT_TRUE(pdf_printing::PrintToPdf(*Preview().GetPrintoutForPrinting(), file, wxLANDSCAPE,
                                        Preview().GetPrintDialogData().GetPrintData()));
  const std::string info = pdf_printing::PdfInfo(file);
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos)
      << info;
  EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  // The page lies inside the page setup's margins, GTK's default ones of A4: 0.56 inch on the
  // left of a landscape page, a quarter inch on its other sides.
  const pdf_printing::PageBox words = pdf_printing::WordsBox(file);
  EXPECT_GE(words.left, 40.32);
  EXPECT_GE(words.top, 18.0);
  EXPECT_LE(words.right, 841.89 - 18.0);
  EXPECT_LE(words.bottom, 595.276 - 18.0);
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace
