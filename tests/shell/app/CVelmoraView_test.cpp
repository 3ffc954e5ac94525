// The view as the main frame uses it: pages opened, named, switched and closed along the
// bottom tabs, tab changes refused while a job runs, and the print framework's page set-up and
// page messages.
#include "shell/app/CVelmoraView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/dcmemory.h>
#include <wx/prntbase.h>

#include "../gui_test_environment.h"
#include "datastore/store/CJobError.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/EJobState.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/wx_text.h"
#include "real_input.h"
#include "shell/app/window_messages.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/pages/CViewTabCtrl.h"
#include "shell/printing/CVelmoraPrintout.h"

namespace {

using innertab_fixture::BlockingJob;
using innertab_fixture::DemoFiles;
using innertab_fixture::DemoMasters;
using innertab_fixture::WaitForJob;

class CVelmoraViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    frame_ = new MessageRecordingFrame;
    view_ = std::make_unique<CVelmoraView>();
    view_->CreateViewWindow(frame_);
    frame_->Show();
  }
  void TearDown() override {
    frame_->Destroy();
    wxTheApp->ProcessIdle();
    view_.reset();
    platform::InstallMessageService(nullptr);
  }

  // Opens a demo data set as the frame does and names its page once it is loaded.
  void OpenLoaded(int year) {
    const DemoMasters masters;
    const innertab_fixture::DataSetFiles files = DemoFiles(year);
    ASSERT_TRUE(view_->OpenDataInNewTab(files.plant, files.matter, files.industry));
    ASSERT_EQ(WaitForJob(view_->m_pCurrentPage->m_data), JOB_DONE);
    view_->SetTabSheetName();
  }

  // A point of tab `tab` in the tab control, once the tabs are laid out; (-1, -1) when it does
  // not come on the screen.
  wxPoint PointOfTab(int tab) {
    wxPoint point(-1, -1);
    WaitUntil([this, tab, &point] {
      const wxSize size = view_->m_tabCtrl->GetClientSize();
      for (int y = size.GetHeight() - 2; y > size.GetHeight() - 60 && y > 0; y -= 2) {
        for (int x = 2; x < size.GetWidth(); x += 4) {
          if (view_->m_tabCtrl->HitTest(wxPoint(x, y)) != tab) continue;
          point = wxPoint(x, y);
          return true;
        }
      }
      return false;
    });
    return point;
  }

  // Clicks tab `tab` as the user does, and returns once the program has handled the click,
  // whether it took it or refused it: the window manager passes a click on before it answers.
  void ClickTab(int tab) {
    const wxPoint point = PointOfTab(tab);
    ASSERT_NE(point, wxPoint(-1, -1)) << "tab " << tab << " is not on the screen";
    ASSERT_TRUE(BringToFront(*view_->m_tabCtrl));
    ClickOn(*view_->m_tabCtrl, point);
    WaitForTheWindowManager();
  }

  std::string Caption(int tab) const {
    return platform::FromWx(view_->m_tabCtrl->GetPageText(static_cast<std::size_t>(tab)));
  }

  platform::RecordingMessageService messages_;
  MessageRecordingFrame* frame_ = nullptr;
  std::unique_ptr<CVelmoraView> view_;
};

TEST_F(CVelmoraViewTest, WithoutPagesTheViewShowsThePictureAndHasNoCurrentPage) {
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, nullptr);
  EXPECT_TRUE(view_->m_staticNoData->IsShown());
  EXPECT_TRUE(view_->m_tabCtrl->HasFlag(wxNB_BOTTOM));
}

TEST_F(CVelmoraViewTest, AnOpenedDataSetGetsItsTabAndIsNamedOnceLoaded) {
  const DemoMasters masters;
  const innertab_fixture::DataSetFiles files = DemoFiles(2021);
  ASSERT_TRUE(view_->OpenDataInNewTab(files.plant, files.matter, files.industry));
  ASSERT_EQ(view_->GetTabCount(), 1);
  ASSERT_NE(view_->m_pCurrentPage, nullptr);
  EXPECT_EQ(view_->m_arrPages, std::vector<CDlgInnerTab*>{view_->m_pCurrentPage});
  EXPECT_EQ(Caption(0), "") << "no caption while the load runs";
  ASSERT_EQ(WaitForJob(view_->m_pCurrentPage->m_data), JOB_DONE);

  view_->SetTabSheetName();
  EXPECT_EQ(Caption(0), "sheet0001_2021 ");
  EXPECT_EQ(view_->m_pCurrentPage->m_strSheetName, "sheet0001_2021 ");
  EXPECT_EQ(view_->m_pCurrentPage->m_nSheetNo, 0);
}

TEST_F(CVelmoraViewTest, PagesOfTheSameYearTakeTheLowestFreeSheetNumber) {
  OpenLoaded(2021);
  OpenLoaded(2021);
  OpenLoaded(2023);
  EXPECT_EQ(Caption(0), "sheet0001_2021 ");
  EXPECT_EQ(Caption(1), "sheet0002_2021 ");
  EXPECT_EQ(Caption(2), "sheet0001_2023 ");

  // Closing the second page of 2021 frees its number for the next page of that year.
  view_->m_tabCtrl->ChangeSelection(1);
  view_->OnTabSelChange();
  view_->CloseCurrentTab();
  OpenLoaded(2021);
  EXPECT_EQ(Caption(2), "sheet0002_2021 ");
  EXPECT_EQ(view_->m_pCurrentPage->m_nSheetNo, 1);
}

TEST_F(CVelmoraViewTest, ClosingATabSelectsTheOneBeforeItAndTheLastLeavesThePicture) {
  for (int page = 0; page < 4; ++page) OpenLoaded(2021);
  CDlgInnerTab* second = view_->m_arrPages[1];
  CDlgInnerTab* fourth = view_->m_arrPages[3];

  // Closing tab 3 of 4 selects tab 2.
  view_->m_tabCtrl->ChangeSelection(2);
  view_->OnTabSelChange();
  view_->CloseCurrentTab();
  EXPECT_EQ(view_->GetTabCount(), 3);
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 1);
  EXPECT_EQ(view_->m_pCurrentPage, second);
  EXPECT_EQ(view_->m_arrPages[2], fourth);

  // Closing the first tab selects the new first tab.
  view_->m_tabCtrl->ChangeSelection(0);
  view_->OnTabSelChange();
  view_->CloseCurrentTab();
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, second);

  view_->CloseAllTabs();
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_TRUE(view_->m_arrPages.empty());
  EXPECT_EQ(view_->m_pCurrentPage, nullptr);
  EXPECT_TRUE(view_->m_staticNoData->IsShown());
}

TEST_F(CVelmoraViewTest, ADataSetWhoseFilesCannotBeOpenedLeavesNoPage) {
  const DemoMasters masters;
  const std::filesystem::path missing = std::filesystem::path(VELMORA_TEST_DATA) / "missing.csv";
  CJobError error;
  EXPECT_FALSE(view_->OpenDataInNewTab(missing, DemoFiles(2021).matter, {}, &error));
  EXPECT_EQ(view_->GetTabCount(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, nullptr);
  EXPECT_TRUE(view_->m_staticNoData->IsShown());
  EXPECT_EQ(error.m_nCode, JOBERR_FILE_OPEN);
  EXPECT_NE(error.m_strFile.find("missing.csv"), std::string::npos);
}

TEST_F(CVelmoraViewTest, CodeTablesOlderThanTheDataYearAreNoticedBeforeTheLoad) {
  OpenLoaded(2009);
  EXPECT_TRUE(messages_.shown.empty()) << "2009 has tables of its own year";
  OpenLoaded(2023);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].caption, "VIZI ぽるもん");
  EXPECT_EQ(messages_.shown[0].icon, platform::MessageIcon::Warning);
  EXPECT_NE(messages_.shown[0].text.find("最新のマスタファイルを取得されることをご推奨します。"),
            std::string::npos);
}

TEST_F(CVelmoraViewTest, ThePictureIsHiddenAsSoonAsAPageOpensSoNoMessageShowsItOverTheList) {
  // Notes whether the picture is up while the code-table notice is on the screen.
  struct PictureWatch : platform::RecordingMessageService {
    const wxWindow* picture = nullptr;
    std::vector<bool> pictureShown;
    platform::MessageResult Show(std::string_view caption, std::string_view text,
                                 platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
      pictureShown.push_back(picture->IsShown());
      return RecordingMessageService::Show(caption, text, icon, buttons);
    }
  } watch;
  watch.picture = view_->m_staticNoData;
  platform::InstallMessageService(&watch);
  const DemoMasters masters;
  const innertab_fixture::DataSetFiles files = DemoFiles(2023);
  ASSERT_TRUE(view_->OpenDataInNewTab(files.plant, files.matter, files.industry));
  EXPECT_FALSE(view_->m_staticNoData->IsShown()) << "the load still runs";
  EXPECT_EQ(watch.pictureShown, std::vector<bool>{false});
  EXPECT_EQ(WaitForJob(view_->m_pCurrentPage->m_data), JOB_DONE);
  platform::InstallMessageService(&messages_);
}

TEST_F(CVelmoraViewTest, TabChangesAreRefusedWhileAJobRunsOrTheTabsAreDisabled) {
  OpenLoaded(2021);
  OpenLoaded(2021);
  CDlgInnerTab* first = view_->m_arrPages[0];
  CDlgInnerTab* second = view_->m_arrPages[1];
  ASSERT_EQ(view_->m_pCurrentPage, second);
  {
    BlockingJob job(second->m_data);
    ASSERT_TRUE(job.Started());
    ClickTab(0);
    EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 1);
    EXPECT_EQ(view_->m_pCurrentPage, second);
  }
  ClickTab(0);
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, first);

  // The frame disables the tab control during a job: the pages stay usable.
  view_->m_tabCtrl->Enable(false);
  ClickTab(1);
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, first);
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_TRUE(first->m_list->IsEnabled());
  view_->m_tabCtrl->Enable(true);
  ClickTab(1);
  EXPECT_EQ(view_->m_pCurrentPage, second);
}

// The tab menu closes by itself once it has opened: Escape is pressed once it holds the keys.
TEST_F(CVelmoraViewTest, ARightClickSelectsTheTabBeforeItsMenuOpens) {
  OpenLoaded(2021);
  OpenLoaded(2021);
  CDlgInnerTab* first = view_->m_arrPages[0];
  const wxPoint point = PointOfTab(0);
  ASSERT_NE(point, wxPoint(-1, -1));

  // While tab changes are refused, no tab is selected and no menu opens.
  view_->m_tabCtrl->Enable(false);
  view_->OnTabRightClick(point);
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 1);
  view_->m_tabCtrl->Enable(true);

  const auto escape = [](wxMenuEvent& event) { TypeKeysIntoOpenedMenu(event, {WXK_ESCAPE}); };
  wxTheApp->Bind(wxEVT_MENU_OPEN, escape);
  view_->OnTabRightClick(point);
  wxTheApp->Unbind(wxEVT_MENU_OPEN, escape);
  EXPECT_EQ(view_->m_tabCtrl->GetSelection(), 0);
  EXPECT_EQ(view_->m_pCurrentPage, first);
}

class CVelmoraViewPrintTest : public CVelmoraViewTest {
 protected:
  // Prints page `page` of a job of `kind` with `pageCount` pages on an A4 device of 300 dpi
  // (printable areas as a printer gives them), as the print framework does.
  void PrintPage(int kind, int pageCount, int page) {
    view_->m_printSettings.m_nKind = kind;
    view_->m_printSettings.m_nPageCount = pageCount;
    const bool portrait = kind >= PRINT_SYUKEI_GRAPH_EXHAUST && kind <= PRINT_SYUKEI_GRAPH_MATTER;
    bitmap_ = portrait ? wxBitmap(2380, 3408) : wxBitmap(3408, 2380);
    dc_ = std::make_unique<wxMemoryDC>(bitmap_);
    printout_ = std::make_unique<CVelmoraPrintout>(*view_);
    printout_->SetDC(dc_.get());
    printout_->OnPreparePrinting();
    printout_->OnBeginPrinting();
    ASSERT_TRUE(printout_->HasPage(page));
    printout_->OnPrintPage(page);
  }

  wxBitmap bitmap_;
  std::unique_ptr<wxMemoryDC> dc_;
  std::unique_ptr<CVelmoraPrintout> printout_;
};

// Outside a print job, as in a preview, the page lies within GTK's default margins of A4: a
// quarter inch, 0.56 inch at the paper's foot, which a landscape page has on its left.
TEST_F(CVelmoraViewPrintTest, EachPageMapsTheLogicalPageOfItsKindOntoThePrintableArea) {
  OpenLoaded(2021);
  struct Case {
    int kind;
    wxPoint origin;  // the margins' pixels on the left and at the top
  };
  // 3408 x 2380 pixels for 297 x 210 mm, turned for portrait: the printable area is 3171 x
  // 2236 pixels, and its long side decides the scale both times.
  constexpr double kScale = 3171.0 / 2860;
  for (const Case& c :
       {Case{PRINT_LIST_MATTER, {164, 72}}, Case{PRINT_SYUKEI_GRAPH_EXHAUST, {72, 73}},
        Case{PRINT_SYUKEI_GRAPH_MATTER, {72, 73}}, Case{PRINT_HIKAKU_GRAPH, {164, 72}}}) {
    SCOPED_TRACE(c.kind);
    PrintPage(c.kind, 3, 2);
    double x = 0;
    double y = 0;
    dc_->GetUserScale(&x, &y);
    EXPECT_DOUBLE_EQ(x, kScale);
    EXPECT_DOUBLE_EQ(y, kScale);
    EXPECT_EQ(dc_->GetDeviceOrigin(), c.origin);
  }
}

TEST_F(CVelmoraViewPrintTest, EveryPrintedPageIsReportedWithThePageCountBeyond16Bits) {
  OpenLoaded(2021);
  frame_->messages.clear();  // the opening's own messages (the page on screen) are not asked for
  platform::SetClock(platform::LocalTime{2024, 3, 5, 10, 0, 0});
  PrintPage(PRINT_LIST_JIGYOSYO, 70000, 65537);
  platform::SetClock(std::nullopt);
  EXPECT_EQ(view_->m_nCurrentPrintPage, 65537);
  EXPECT_EQ(view_->m_strPrintDate, "2024/3/5");
  int minPage = 0;
  int maxPage = 0;
  int from = 0;
  int to = 0;
  printout_->GetPageInfo(&minPage, &maxPage, &from, &to);
  EXPECT_EQ(maxPage, 70000);
  EXPECT_FALSE(printout_->HasPage(70001));
  EXPECT_EQ(frame_->messages, (std::vector<RecordedMessage>{{WM_PRINT_PAGE_CHANGED, 65537, 70000},
                                                            {WM_PREVIEW_REFRESH, 0, 0}}));
  printout_->OnEndPrinting();
  EXPECT_EQ(view_->m_nCurrentPrintPage, -1);
}

TEST_F(CVelmoraViewPrintTest, EachPrintJobTakesTheDateWhenItStarts) {
  OpenLoaded(2021);
  platform::SetClock(platform::LocalTime{2024, 3, 5, 23, 59, 0});
  PrintPage(PRINT_LIST_JIGYOSYO, 2, 1);
  EXPECT_EQ(view_->m_strPrintDate, "2024/3/5");
  printout_->OnEndPrinting();
  platform::SetClock(platform::LocalTime{2024, 3, 6, 0, 1, 0});
  PrintPage(PRINT_LIST_JIGYOSYO, 2, 1);
  platform::SetClock(std::nullopt);
  EXPECT_EQ(view_->m_strPrintDate, "2024/3/6");
}

TEST_F(CVelmoraViewPrintTest, ThePreviewShowsTheFirstPageOfTheRequestInItsOwnWindow) {
  OpenLoaded(2021);
  view_->m_printSettings.m_nKind = PRINT_LIST_JIGYOSYO;
  view_->m_printSettings.m_nPageCount = 2;
  messages_.shown.clear();
  view_->ShowPrintPreview();
  wxPreviewFrame* preview = nullptr;
  ASSERT_TRUE(WaitUntil([this, &preview] {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* found = dynamic_cast<wxPreviewFrame*>(window)) preview = found;
    }
    return preview != nullptr && !frame_->Of(WM_PRINT_PAGE_CHANGED).empty();
  })) << "no preview showed a page";
  EXPECT_TRUE(messages_.shown.empty());
  ASSERT_FALSE(frame_->Of(WM_PRINT_PAGE_CHANGED).empty());
  EXPECT_EQ(frame_->Of(WM_PRINT_PAGE_CHANGED).front(),
            (RecordedMessage{WM_PRINT_PAGE_CHANGED, 1, 2}));
  EXPECT_EQ(view_->m_nCurrentPrintPage, -1) << "each rendered page ends its print job";
  preview->Destroy();
}

}  // namespace
