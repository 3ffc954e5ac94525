// A data page as a window: its columns and header marks, its lines after a load, the switch
// between the two lists, the user's check clicks and header clicks, the messages to the main
// window, and how a marked cell is drawn.
#include "shell/pages/CDlgInnerTab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <wx/dcclient.h>

#include "../gui_test_environment.h"
#include "datastore/store/CDataListEntry.h"
#include "datastore/store/EViewMode.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"
#include "platform/wx_DrawingContext.h"
#include "shell/controls/control_font.h"
#include "shell/pages/list_cell_drawing.h"
#include "shell/pages/list_columns.h"
#include "shell/app/window_messages.h"

namespace {

using innertab_fixture::BlockingJob;
using innertab_fixture::DemoFiles;
using innertab_fixture::Import;
using innertab_fixture::SmallFiles;

class CDlgInnerTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Wide enough for every column of both lists (the page fills the frame).
    frame_ = new MessageRecordingFrame(wxSize(1800, 600));
    page_ = new CDlgInnerTab(frame_);
    ASSERT_TRUE(page_->CreatePage());
    frame_->Show();
  }
  void TearDown() override { frame_->Destroy(); }

  void Load(const innertab_fixture::DataSetFiles& files) {
    ASSERT_TRUE(Import(page_->m_data, files));
    page_->UpdateItemCount();
  }

  void SendListEvent(wxEventType type, int line, int column = -1) {
    wxListEvent event(type, page_->m_list->GetId());
    event.SetEventObject(page_->m_list);
    event.SetIndex(line);
    event.SetColumn(column);
    event.SetPoint(wxPoint(40, 5));
    page_->m_list->ProcessWindowEvent(event);
  }

  // A header column as the list draws it.
  struct HeaderItem {
    std::string title;
    bool titleRight = false;
    int image = -1;
  };

  // The header as the list paints it (in a font small enough for every title to fit, in a
  // view wide enough for every column).
  std::vector<HeaderItem> Header() const {
    ListControlModel model = page_->m_list->Model();
    model.SetViewSize(100000, model.GetHeaderHeight() + model.GetLineHeight());
    platform::RecordingDrawingContext dc;
    std::vector<ListDecoration> decorations;
    model.Paint(dc, *page_, ListColors{}, platform::FontSpec{"ＭＳ ゴシック", 6}, false,
                decorations);
    std::vector<HeaderItem> items(static_cast<std::size_t>(model.GetColumnCount()));
    auto columnAt = [&model](int x) {
      for (int column = 0; column < model.GetColumnCount(); ++column) {
        const platform::Rect rect = model.GetHeaderRect(column);
        if (x >= rect.left && x < rect.right) return column;
      }
      return -1;
    };
    for (const auto& call : dc.CallsOf(platform::RecordingDrawingContext::Kind::DrawText)) {
      const int column = columnAt(call.rect.left);
      if (call.rect.top >= model.GetHeaderHeight() || column < 0) continue;
      items[column].title = call.text;
      items[column].titleRight = (call.format & platform::FORMAT_RIGHT) != 0;
    }
    for (const ListDecoration& decoration : decorations) {
      const int column = columnAt(decoration.rect.left);
      if (decoration.kind == ListDecoration::Kind::HeaderImage && column >= 0) {
        items[column].image = decoration.image;
      }
    }
    return items;
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const HeaderItem& item : Header()) titles.push_back(item.title);
    return titles;
  }

  int Width(int column) const { return page_->m_list->GetColumnWidth(column); }

  // How much wider than planned the list's font draws.
  double WidthRatio() const {
    wxClientDC clientDc(page_->m_list);
    platform::WxDrawingContext dc(clientDc);
    return ColumnWidthRatio(dc, FontSpecOf(page_->m_list->GetFont()));
  }
  // A width of the string table as the page gives it.
  int Scaled(int width) const { return static_cast<int>(std::lround(width * WidthRatio())); }

  MessageRecordingFrame* frame_ = nullptr;
  CDlgInnerTab* page_ = nullptr;
};

TEST_F(CDlgInnerTabTest, ANewPageShowsTheFacilityListsColumnsAndNoLines) {
  EXPECT_EQ(page_->m_nViewMode, VIEWMODE_JIGYOSYO);
  // The check-box column's blank title draws nothing.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"", "整理番号", "届出先大臣", "提出先",
                                                "事業者名称", "法人番号", "事業所名称", "郵便番号",
                                                "事業所所在地", "届出物質数", "従業員数",
                                                "主たる業種"}));
  const int widths[] = {28, 120, 90, 80, 125, 100, 125, 60, 125, 80, 60, 80};
  const std::vector<HeaderItem> header = Header();
  for (int column = 0; column < 12; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(Width(column), Scaled(widths[column]));
    // The titles are aligned as the list aligns the column's cells.
    EXPECT_EQ(header[column].titleRight, IsRightAlignedColumn(12, column));
  }
  EXPECT_EQ(page_->m_list->GetItemCount(), 0);
  // A new store is in ascending reference-number order; nothing is checked.
  EXPECT_EQ(header[1].image, 0);
  EXPECT_EQ(header[2].image, -1);
  EXPECT_TRUE(frame_->messages.empty());
}

TEST_F(CDlgInnerTabTest, ANewPageStartsAtItsOwnSizeBeforeItsParentSizesIt) {
  // The tab control sizes its pages only when it next lays out; until then a list of the
  // default 20 x 20 would get scroll bars smaller than their own parts.
  auto* holder = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(900, 500));
  auto* page = new CDlgInnerTab(holder);
  ASSERT_TRUE(page->CreatePage());
  const wxSize planned = page->ConvertDialogToPixels(wxSize(208, 141));
  EXPECT_EQ(page->GetClientSize(), planned);
  EXPECT_EQ(page->m_list->GetSize(), wxSize(planned.GetWidth(), planned.GetHeight() - 5));
}

TEST_F(CDlgInnerTabTest, ALoadedDataSetShowsOneLinePerFacilityAndTellsTheMainWindow) {
  Load(DemoFiles(2021));
  EXPECT_EQ(page_->m_list->GetItemCount(), 300);
  EXPECT_EQ(Header()[0].image, 3) << "not all checked";
  EXPECT_EQ(frame_->Of(WM_INNERTAB_NOTIFY).size(), 1u);
  // The counters follow the selection, not the drawing of cells.
  page_->m_list->Update();
  SendListEvent(wxEVT_LIST_ITEM_SELECTED, 4);
  EXPECT_EQ(frame_->Of(WM_INNERTAB_NOTIFY).size(), 2u);
  EXPECT_FALSE(page_->HasSelection()) << "the event alone selects nothing";
  page_->m_list->SetSelected(4, true);
  EXPECT_TRUE(page_->HasSelection());
}

TEST_F(CDlgInnerTabTest, NewLinesWithoutASortOrderLoseTheSortMark) {
  Load(SmallFiles());
  EXPECT_EQ(Header()[1].image, 0);
  // As a new search leaves the lists in row order.
  page_->m_data.ClearSortOrder();
  page_->UpdateItemCount();
  const std::vector<HeaderItem> header = Header();
  for (std::size_t column = 1; column < header.size(); ++column) {
    EXPECT_EQ(header[column].image, -1) << column;
  }
}

TEST_F(CDlgInnerTabTest, SwitchingListsRebuildsColumnsClearsChecksAndKeepsTheSelectedRow) {
  struct Case {
    int year;
    int corporateNumberWidth;
  };
  for (const Case& c : {Case{2021, 0}, Case{2023, Scaled(100)}}) {
    SCOPED_TRACE(c.year);
    TearDown();
    SetUp();
    Load(DemoFiles(c.year));
    page_->CheckAll(1);
    // Select the facility on line 7; its substance lines follow its earlier ones.
    page_->m_list->SetSelected(7, true);
    const int row = page_->m_data.GetPlantListValue(LIST_ROW, 7);

    page_->m_nViewMode = VIEWMODE_MATTER;
    ASSERT_TRUE(page_->RebuildColumns());
    EXPECT_EQ(page_->m_list->GetColumnCount(), 16);
    const std::vector<HeaderItem> header = Header();
    EXPECT_EQ(header[9].title, "第一種指定化学物質");
    EXPECT_EQ(header[15].title, "所外への移動");
    EXPECT_EQ(Width(5), c.corporateNumberWidth);
    for (int column = 0; column < 16; ++column) {
      EXPECT_EQ(header[column].titleRight, IsRightAlignedColumn(16, column)) << column;
    }
    EXPECT_EQ(page_->m_list->GetItemCount(), page_->m_data.GetRowListCount());
    EXPECT_EQ(page_->m_data.CountCheckedRows(), 0);
    EXPECT_EQ(page_->m_data.CountCheckedPlants(), 0);
    EXPECT_EQ(page_->m_bAllChecked, 0);
    ASSERT_EQ(page_->m_list->GetSelectedCount(), 1);
    const int line = page_->m_list->GetNextSelected(-1);
    EXPECT_EQ(page_->m_data.GetRowListValue(LIST_ROW, line), row);
    EXPECT_EQ(page_->m_list->GetFocusLine(), line);
    EXPECT_EQ(page_->m_list->GetTopLine(), line) << "the line keeps its place near the top";

    // And back: the facility of that row is selected again.
    page_->m_nViewMode = VIEWMODE_JIGYOSYO;
    ASSERT_TRUE(page_->RebuildColumns());
    EXPECT_EQ(page_->m_list->GetColumnCount(), 12);
    EXPECT_EQ(page_->m_list->GetNextSelected(-1), 7);
  }
}

TEST_F(CDlgInnerTabTest, TheCheckColumnHeaderChecksAndClearsEverything) {
  // On an empty list the header does nothing.
  SendListEvent(wxEVT_LIST_COL_CLICK, -1, 0);
  EXPECT_EQ(page_->m_bAllChecked, 0);

  Load(SmallFiles());
  SendListEvent(wxEVT_LIST_COL_CLICK, -1, 0);
  EXPECT_EQ(page_->m_bAllChecked, 1);
  EXPECT_EQ(Header()[0].image, 2);
  EXPECT_EQ(page_->m_data.CountCheckedRows(), 3);
  EXPECT_EQ(page_->m_data.CountCheckedPlants(), 2);

  SendListEvent(wxEVT_LIST_COL_CLICK, -1, 0);
  EXPECT_EQ(page_->m_bAllChecked, 0);
  EXPECT_EQ(Header()[0].image, 3);
  EXPECT_EQ(page_->m_data.CountCheckedRows(), 0);
  EXPECT_TRUE(frame_->Of(WM_INNERTAB_HEADERMENU).empty());
}

TEST_F(CDlgInnerTabTest, AClickOnAnotherHeaderAsksTheMainWindowForTheSortMenu) {
  SendListEvent(wxEVT_LIST_COL_CLICK, -1, 3);
  EXPECT_TRUE(frame_->Of(WM_INNERTAB_HEADERMENU).empty()) << "no menu without lines";

  Load(SmallFiles());
  SendListEvent(wxEVT_LIST_COL_CLICK, -1, 3);
  EXPECT_EQ(page_->m_nSortColumn, 3);
  const wxPoint screen = page_->m_list->ClientToScreen(wxPoint(40, 5));
  EXPECT_EQ(frame_->Of(WM_INNERTAB_HEADERMENU),
            (std::vector<RecordedMessage>{{WM_INNERTAB_HEADERMENU, screen.x, screen.y}}));
}

TEST_F(CDlgInnerTabTest, ACheckBoxClickTurnsTheMarkAndTheCheckAllImage) {
  Load(SmallFiles());
  SendListEvent(wxEVT_LIST_ITEM_CHECKED, 0);
  EXPECT_TRUE(page_->IsLineChecked(0));
  EXPECT_EQ(Header()[0].image, 3);
  SendListEvent(wxEVT_LIST_ITEM_CHECKED, 1);
  EXPECT_EQ(page_->m_bAllChecked, 1);
  EXPECT_EQ(Header()[0].image, 2);
  SendListEvent(wxEVT_LIST_ITEM_UNCHECKED, 0);
  EXPECT_FALSE(page_->IsLineChecked(0));
  EXPECT_EQ(page_->m_bAllChecked, 0);
}

TEST_F(CDlgInnerTabTest, WhileAJobRunsTheListIgnoresCheckClicksTheHeaderAndCheckAll) {
  Load(SmallFiles());
  {
    BlockingJob job(page_->m_data);
    ASSERT_TRUE(job.Started());
    SendListEvent(wxEVT_LIST_ITEM_CHECKED, 0);
    SendListEvent(wxEVT_LIST_COL_CLICK, -1, 0);
    page_->CheckAll(1);
    EXPECT_EQ(page_->m_data.CountCheckedPlants(), 0);
    EXPECT_EQ(page_->m_data.CountCheckedRows(), 0);
    EXPECT_EQ(page_->m_bAllChecked, 0);
  }
  SendListEvent(wxEVT_LIST_ITEM_CHECKED, 0);
  EXPECT_EQ(page_->m_data.CountCheckedPlants(), 1);
}

TEST_F(CDlgInnerTabTest, ARightClickOpensTheListMenuOnlyOverASelection) {
  Load(SmallFiles());
  SendListEvent(wxEVT_LIST_ITEM_RIGHT_CLICK, 0);
  EXPECT_TRUE(frame_->Of(WM_INNERTAB_CONTEXTMENU).empty());
  page_->m_list->SetSelected(0, true);
  SendListEvent(wxEVT_LIST_ITEM_RIGHT_CLICK, 0);
  const wxPoint screen = page_->m_list->ClientToScreen(wxPoint(40, 5));
  EXPECT_EQ(frame_->Of(WM_INNERTAB_CONTEXTMENU),
            (std::vector<RecordedMessage>{{WM_INNERTAB_CONTEXTMENU, screen.x, screen.y}}));
}

// The list draws a marked value without its star in the negative colour.
TEST_F(CDlgInnerTabTest, AValueMissingFromTheCodeTablesIsDrawnWithoutItsStarInRed) {
  Load(SmallFiles());
  platform::RecordingDrawingContext dc;
  std::vector<ListDecoration> decorations;
  const ListColors colors;
  page_->m_list->Model().Paint(dc, *page_, colors, g_fontGothic12, false, decorations);

  auto drawn = [&dc](const std::string& text) -> const platform::RecordingDrawingContext::Call* {
    for (const auto& call : dc.Calls()) {
      if (call.text == text) return &call;
    }
    return nullptr;
  };
  const auto* marked = drawn("架空大臣");
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->state.textColor, g_colorNegative);
  EXPECT_EQ(drawn("*架空大臣"), nullptr);
  const auto* plain = drawn("経済産業大臣");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->state.textColor, colors.text);
}

// The string table's widths were made for another font. Here every column still holds the
// typical text it was made for, in both lists and both data-year layouts, and every title that
// fitted its planned width fits too.
TEST_F(CDlgInnerTabTest, EveryColumnHoldsItsTypicalTextInTheFontUsedHere) {
  // A cell's text box is 10 pixels narrower than its column, a header title's too.
  constexpr int kTextPadding = 10;
  const std::vector<std::string> facility = {
      "",         "E0110600000297-21", "経済産業大臣", "北海道知事",
      "株式会社カディミ", "3100482210000", "岩島サービス", "343-0001",
      "北海道梅林市港町", "12",  "1234", "0500 鉱業"};
  const std::vector<std::string> matter = {
      "",        "E0110600000297-21", "経済産業大臣", "北海道知事", "株式会社カディミ",
      "3100482210000", "岩島サービス", "北海道梅林市港町", "2000 化学工業",
      " 80( 80) キシレン", "12345.6", "12345.6", "12345.6", "12345.6", "12345.6", "12345.6"};
  struct Case {
    int year;
    int mode;
    const std::vector<std::string>* texts;
  };
  for (const Case& c : {Case{2021, VIEWMODE_JIGYOSYO, &facility}, Case{2021, VIEWMODE_MATTER, &matter},
                        Case{2023, VIEWMODE_JIGYOSYO, &facility}, Case{2023, VIEWMODE_MATTER, &matter}}) {
    SCOPED_TRACE(testing::Message() << c.year << " mode " << c.mode);
    TearDown();
    SetUp();
    Load(DemoFiles(c.year));
    page_->m_nViewMode = c.mode;
    ASSERT_TRUE(page_->RebuildColumns());
    const platform::FontSpec font = FontSpecOf(page_->m_list->GetFont());
    wxClientDC clientDc(page_->m_list);
    platform::WxDrawingContext here(clientDc);
    here.SetFont(font);
    platform::RecordingDrawingContext planned;
    planned.SetFont(font);
    const std::vector<ListColumnText> columns = ListColumnsOf(c.mode, false);
    ASSERT_EQ(columns.size(), c.texts->size());
    for (int column = 1; column < static_cast<int>(columns.size()); ++column) {
      SCOPED_TRACE(column);
      if (column == kCorporateNumberColumn && c.year <= 2022) {
        EXPECT_EQ(Width(column), 0);
        continue;
      }
      const std::string& text = (*c.texts)[static_cast<std::size_t>(column)];
      const int plannedRoom = columns[column].width - kTextPadding;
      const int room = Width(column) - kTextPadding;
      ASSERT_EQ(FitTextToColumn(planned, text, plannedRoom, 2), text) << "not what it was made for";
      EXPECT_EQ(FitTextToColumn(here, text, room, 2), text);
      const std::string title(columns[column].title);
      if (FitTextToColumn(planned, title, plannedRoom, 2) == title) {
        EXPECT_EQ(FitTextToColumn(here, title, room, 2), title);
      }
    }
  }
}

}  // namespace
