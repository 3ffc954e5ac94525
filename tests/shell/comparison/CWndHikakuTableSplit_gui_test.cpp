// The comparison result window "経年比較" as the user meets it on the demo years: opened when
// the comparison found rows, sorted, cut to a top N, written to files through the output
// dialog, previewed, and closed by 戻る (back to the set-up) or its close box.
#include "shell/comparison/CWndHikakuTableSplit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/checklst.h>

#include "../gui_test_environment.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "main_frame_driving.h"
#include "modal_script.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_text.h"
#include "shell/app/ECommandMask.h"
#include "shell/app/control_ids.h"
#include "shell/comparison/CDlgCfgHikakuAway.h"
#include "shell/comparison/CDlgCfgHikakuIncs.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/details/CWndJigyosyoSyosai.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"
#include "shell/pages/CDlgInnerTab.h"

namespace {

namespace fs = std::filesystem;

// The files of a folder by name without their time stamp ("YYYYMMDDhhmmss_"), with content.
std::map<std::string, std::string> FilesWithoutTimeStamp(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files[entry.path().filename().string().substr(15)] = content.str();
  }
  return files;
}

// The demo years 2021 to 2023 imported; 2023 is the current page.
class CWndHikakuTableSplitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMessageService(&messages_);
    platform::SetModuleFolder(fs::path(VELMORA_SOURCE_DIR) / "data");
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("velmora_hikaku_window_" + std::to_string(random()));
    fs::create_directories(folder_ / "window");
    fs::create_directories(folder_ / "writer");
    previous_ = fs::current_path();
    running_ = std::make_unique<RunningFrame>();
    for (const int year : {2021, 2022, 2023}) ASSERT_TRUE(ImportDemoDataSet(Frame(), year));
    messages_.shown.clear();  // the notices about older code tables
  }

  void TearDown() override {
    running_.reset();
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    platform::SetModuleFolder({});
    platform::InstallMessageService(nullptr);
  }

  const wxWeakRef<CMainFrame>& Frame() const { return running_->Frame(); }
  CVelmoraData& Store() const { return running_->View().m_pCurrentPage->m_data; }

  template <typename Dialog>
  void Compare(int command, std::function<void(Dialog&)> step) {
    ModalScript script;
    script.Then<Dialog>(std::move(step));
    SendMenuCommand(*Frame(), command);
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(WaitUntilPolled(Frame(), TIMER_JOB_HIKAKU));
  }

  // The open result window, nullptr when none is shown.
  static CWndHikakuTableSplit* Window() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* result = dynamic_cast<CWndHikakuTableSplit*>(window);
      if (result != nullptr && result->IsShown()) return result;
    }
    return nullptr;
  }

  platform::RecordingMessageService messages_;
  std::unique_ptr<RunningFrame> running_;
  fs::path folder_;
  fs::path previous_;
};

}  // namespace

TEST_F(CWndHikakuTableSplitTest, IncreaseDecreaseSortedCutWrittenPrintedAndBack) {
  Compare<CDlgCfgHikakuIncs>(ID_HIKAKU_INCS, [](CDlgCfgHikakuIncs& dialog) {
    Click(dialog, IDOK);  // against the first other page, 2021
  });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::FromWx(window->GetTitle()), "経年比較");
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_BUSY);
  const HikakuTableSet& table = window->GetTable();
  CTotalDataHikaku* result = GetCompareResult(Store());
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(&table.Result(), result);
  ASSERT_GT(result->GetRowCount(), 3);
  EXPECT_EQ(table.GetBlockCount(), result->GetRowCount());
  EXPECT_EQ(table.GetPrintKind(), PRINT_HIKAKU_TABLE_INCS);

  // 降順 by 大気: the rows by their first substance's 大気 in the target year, largest
  // first; every model shows the row it is bound to.
  window->SortBy(-1, kHikakuSortAmount + MEDIUM_AIR);
  for (int row = 1; row < result->GetRowCount(); ++row) {
    EXPECT_GE(result->Item(row - 1, 0).m_amounts[0][MEDIUM_AIR],
              result->Item(row, 0).m_amounts[0][MEDIUM_AIR]) << row;
  }
  for (int block = 0; block < table.GetBlockCount(); ++block) {
    EXPECT_EQ(table.Model(block).GetRow(), block);
  }

  // A click on the first row's facility name opens that facility's details.
  CWndHikakuTable& tableWindow = *window->GetTableWindow();
  const wxPoint onName(HikakuTableSet::kMarginLeft + 56 * CTotalTableHikaku::kUnit + 6,
                       table.GetBlockTop(0) + CTotalTableHikaku::kRowHeight + 8);
  ASSERT_EQ(tableWindow.RowAt(onName), 0);
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(onName);
  click.SetEventObject(&tableWindow);
  tableWindow.GetEventHandler()->ProcessEvent(click);
  CWndJigyosyoSyosai* details = nullptr;
  for (wxWindow* child : Frame()->GetChildren()) {
    if (auto* found = dynamic_cast<CWndJigyosyoSyosai*>(child)) details = found;
  }
  ASSERT_NE(details, nullptr);
  std::string name;
  Store().GetPlantField(result->Row(0).m_nKey, 13, 1024, name);  // 事業所名称 of a 2023 sheet
  EXPECT_EQ(details->GetJigyosyo().GetText(JIGYOSYO_FACILITY_NAME), name);
  details->Destroy();

  // Top N: clamped to 1 .. the rows; three rows make a shorter table.
  const int tallBefore = table.GetCanvasHeight();
  window->SetDisplayCount(0);
  EXPECT_EQ(table.GetDisplayCount(), 1);
  window->SetDisplayCount(result->GetRowCount() + 10);
  EXPECT_EQ(table.GetDisplayCount(), result->GetRowCount());
  window->SetDisplayCount(3);
  EXPECT_EQ(table.GetDisplayCount(), 3);
  EXPECT_LT(table.GetCanvasHeight(), tallBefore);

  // グラフ表示: the graph of the three rows, over the same result.
  window->ShowGraph();
  ASSERT_NE(window->GetGraph(), nullptr);

  // ファイル出力 as CSV into a folder of our own, the graph open: the files the table's writer writes.
  fs::current_path(folder_ / "window");
  {
    ModalScript script;
    script.Then<CDlgSyukeiCsvOut>([](CDlgSyukeiCsvOut& dialog) { Click(dialog, IDOK); });
    window->OutputFiles();
    ASSERT_TRUE(script.Done());
  }
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "ファイル出力が完了しました。");
  messages_.shown.clear();
  fs::path failed;
  HikakuTableSet writer;
  std::vector<CVelmoraData*> stores;
  for (CDlgInnerTab* page : running_->View().m_arrComparePages) stores.push_back(&page->m_data);
  writer.SetData(stores);
  writer.SetDisplayCount(3);
  ASSERT_TRUE(writer.WriteFiles(false, folder_ / "writer", "20000101000000", failed));
  const auto written = FilesWithoutTimeStamp(folder_ / "window");
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, FilesWithoutTimeStamp(folder_ / "writer"));

  // 印刷: the preview of the table's three rows, the window out of its way meanwhile.
  window->PrintTable();
  ASSERT_TRUE(Frame()->IsPreviewMode());
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(running_->View().m_printSettings.m_nKind, PRINT_HIKAKU_TABLE_INCS);
  Frame()->GetPreviewFrame()->Close(true);
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(window->IsShown());

  // 戻る: the window goes, the results with it, the set-up opens again.
  ModalScript script;
  script.Then<CDlgCfgHikakuIncs>([](CDlgCfgHikakuIncs& dialog) { Click(dialog, IDCANCEL); });
  window->CloseResult();
  EXPECT_EQ(Window(), nullptr);
  for (wxWindow* other : wxTopLevelWindows) {
    EXPECT_FALSE(other->IsShown() && dynamic_cast<CWndHikakuGraphSplit*>(other) != nullptr);
  }
  EXPECT_EQ(GetCompareResult(Store()), nullptr);
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
  for (int round = 0; round < 100 && !script.Done(); ++round) wxTheApp->Yield();
  EXPECT_TRUE(script.Done());
}

TEST_F(CWndHikakuTableSplitTest, RegionalTableSortsItsSubstancesAndTheCloseBoxFreesIt) {
  Compare<CDlgCfgHikakuAway>(ID_HIKAKU_AWAY, [](CDlgCfgHikakuAway& dialog) {
    auto& pages = *dialog.Control<wxCheckListBox>(IDC_CFGAWAY_PAGES);
    for (unsigned int line = 0; line < pages.GetCount(); ++line) Toggle(pages, line);
    Click(dialog, IDOK);
  });
  CWndHikakuTableSplit* window = Window();
  ASSERT_NE(window, nullptr);
  const HikakuTableSet& table = window->GetTable();
  const CTotalDataHikaku& result = table.Result();
  EXPECT_EQ(table.GetPrintKind(), PRINT_HIKAKU_TABLE_PAIR);
  ASSERT_EQ(result.GetRowCount(), 1);  // the whole country
  ASSERT_GT(result.GetItemCount(0), 5);

  // 降順 by 大気: the substances of the region, largest first; top 5 shows five lines.
  window->SortBy(-1, kHikakuItemSortAmount + MEDIUM_AIR);
  for (int item = 1; item < result.GetItemCount(0); ++item) {
    EXPECT_GE(result.Item(0, item - 1).m_amounts[0][MEDIUM_AIR],
              result.Item(0, item).m_amounts[0][MEDIUM_AIR]) << item;
  }
  window->SetDisplayCount(5);
  EXPECT_EQ(table.Model(0).GetDisplayCount(), 5);
  EXPECT_EQ(table.GetMaxDisplayCount(), result.GetItemCount(0));

  window->Close();
  for (int round = 0; round < 20; ++round) wxTheApp->Yield();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(GetCompareResult(Store()), nullptr);
  EXPECT_EQ(Frame()->GetCommandMask(), CMD_MASK_ALL);
}
