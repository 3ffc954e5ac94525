#include "shell/comparison/CWndHikakuTableSplit.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CWndHikakuGraphSplit.h"
#include "shell/comparison/CWndHikakuTable.h"
#include "shell/controls/program_icon.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

// The sort keys of the facility tables (HikakuSortKey order) and of the regional table's
// substances (HikakuItemSortKey order).
const char* const kRowKeyNames[kHikakuSortKeyCount] = {
    "届出先", "提出先", "事業者名称", "事業所名称", "所在地", "業種",
    "大気", "水域", "土壌", "埋立", "下水道", "廃棄物", "排出量合計", "移動量合計"};
const char* const kItemKeyNames[kHikakuItemSortKeyCount] = {"物質番号", "大気", "水域",
                                                            "土壌",     "埋立", "下水道",
                                                            "廃棄物"};

// An owned window stays above its owner, as the result window covers the main frame.
long ResultWindowStyle(const wxWindow* owner) {
  return wxDEFAULT_FRAME_STYLE | (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
}

int UnitCaption(const CSyukeiItem& condition) {
  if (condition.m_nCompareKind != HIKAKU_PAIR) return SyukeiCsvOutModel::UNIT_CAPTION_NONE;
  switch (condition.m_nArea) {
    case AREA_PREFECTURE: return SyukeiCsvOutModel::UNIT_CAPTION_PREFECTURES;
    case AREA_CITY: return SyukeiCsvOutModel::UNIT_CAPTION_CITIES;
    default: return SyukeiCsvOutModel::UNIT_CAPTION_NONE;
  }
}

}  // namespace

CWndHikakuTableSplit::CWndHikakuTableSplit(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, platform::ToWx("経年比較"),
              owner != nullptr ? owner->GetPosition() : wxDefaultPosition,
              owner != nullptr ? owner->GetSize() : wxDefaultSize, ResultWindowStyle(owner)),
      m_pMainFrame(owner) {
  SetIcon(ProgramIcon(ICON_HIKAKU));
  Bind(wxEVT_CLOSE_WINDOW, &CWndHikakuTableSplit::OnClose, this);
  Bind(EVT_WINDOW_MESSAGE, &CWndHikakuTableSplit::OnWindowMessage, this);
}

void CWndHikakuTableSplit::OnWindowMessage(WindowMessageEvent& event) {
  if (event.GetMessage() != WM_PRINT_HIKAKU_GRAPH || !m_bReady) {
    event.Skip();
    return;
  }
  event.SetResult(SendWindowMessage(m_pMainFrame, WM_PRINT_HIKAKU_GRAPH, event.GetWParam()));
}

void CWndHikakuTableSplit::SetupResult(const std::vector<CVelmoraData*>& pages) {
  m_pages = pages;
  m_table.SetData(pages);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  CreateBand();
  sizer->Add(m_pBand, 0, wxEXPAND);
  m_pTableWindow = new CWndHikakuTable(this, m_pMainFrame, m_table);
  sizer->Add(m_pTableWindow, 1, wxEXPAND);
  SetSizer(sizer);
  Layout();
  m_pTableWindow->UpdateContentSize();
  m_pTableWindow->SetReady(true);
  m_bReady = true;
  Show();
  m_pTableWindow->SetFocus();
}

void CWndHikakuTableSplit::CreateBand() {
  m_pBand = new wxPanel(this);
  // The title stands above the controls, so that every button of the row stays in view.
  auto* band = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* title = new wxStaticText(m_pBand, wxID_ANY, platform::ToWx(m_table.GetTitle()));
  band->Add(title, 0, wxLEFT | wxTOP | wxRIGHT, 6);
  band->Add(row, 0, wxEXPAND);

  const bool regional = m_table.GetKind() == HIKAKU_PAIR;
  row->Add(new wxStaticText(m_pBand, wxID_ANY, platform::ToWx("並び替え")), 0,
           wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  m_pSortKey = new wxChoice(m_pBand, wxID_ANY);
  const int keyCount = regional ? kHikakuItemSortKeyCount : kHikakuSortKeyCount;
  for (int key = 0; key < keyCount; ++key) {
    m_pSortKey->Append(platform::ToWx(regional ? kItemKeyNames[key] : kRowKeyNames[key]));
  }
  m_pSortKey->SetSelection(0);
  row->Add(m_pSortKey, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  auto addButton = [this, row](const char* caption, auto handler) {
    auto* button = new wxButton(m_pBand, wxID_ANY, platform::ToWx(caption));
    button->Bind(wxEVT_BUTTON, [handler](wxCommandEvent&) { handler(); });
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    return button;
  };
  addButton("昇順", [this] { SortBy(1, m_pSortKey->GetSelection()); });
  addButton("降順", [this] { SortBy(-1, m_pSortKey->GetSelection()); });

  row->Add(new wxStaticText(m_pBand, wxID_ANY,
                            platform::ToWx(regional ? "上位物質数" : "上位件数")),
           0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
  m_pTopCount = new wxSpinCtrl(m_pBand, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               wxDefaultSize, wxSP_ARROW_KEYS, 1, m_table.GetMaxDisplayCount(),
                               m_table.GetDisplayCount());
  row->Add(m_pTopCount, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  addButton("表示", [this] { SetDisplayCount(m_pTopCount->GetValue()); });

  row->AddSpacer(16);
  addButton("グラフ表示", [this] { ShowGraph(); });
  addButton("印刷", [this] { PrintTable(); });
  addButton("ファイル出力", [this] { OutputFiles(); });
  addButton("戻る", [this] { CloseResult(); });
  m_pBand->SetSizer(band);
}

void CWndHikakuTableSplit::SortBy(int direction, int key) {
  if (!m_bReady) return;
  m_pTableWindow->SetReady(false);
  m_table.Sort(direction, key);
  m_pTableWindow->UpdateContentSize();
  m_pTableWindow->SetReady(true);
}

void CWndHikakuTableSplit::SetDisplayCount(int count) {
  if (!m_bReady) return;
  m_pTableWindow->SetReady(false);
  m_table.SetDisplayCount(count);
  m_pTopCount->SetValue(m_table.GetDisplayCount());
  if (m_pGraph) m_pGraph->SetDisplayCount(m_table.GetGraphRowCount());
  m_pTableWindow->UpdateContentSize();
  m_pTableWindow->SetReady(true);
}

void CWndHikakuTableSplit::OnClose(wxCloseEvent&) {
  if (m_bClosing) return;
  m_bClosing = true;
  // From here on nothing of the result is shown: the main frame frees it on the report.
  m_bReady = false;
  if (m_pTableWindow != nullptr) m_pTableWindow->SetReady(false);
  // The graph reads the same result.
  if (m_pGraph) m_pGraph->Destroy();
  Hide();
  SendWindowMessage(m_pMainFrame, WM_HIKAKU_TABLE_DESTROYED);
  Destroy();
}

void CWndHikakuTableSplit::CloseResult() {
  wxWindow* mainFrame = m_pMainFrame;
  Close(true);
  SendWindowMessage(mainFrame, WM_HIKAKU_TABLE_CLOSED);
}

void CWndHikakuTableSplit::ShowGraph() {
  if (!m_bReady) return;
  if (m_pGraph) {
    m_pGraph->Raise();
    return;
  }
  m_pGraph = CWndHikakuGraphSplit::Open(this, m_pMainFrame, m_pages, m_table.GetGraphRowCount());
}

void CWndHikakuTableSplit::PrintTable() {
  if (m_bReady) SendWindowMessage(m_pMainFrame, WM_PRINT_HIKAKU_TABLE);
}

void CWndHikakuTableSplit::OutputFiles() {
  if (!m_bReady) return;
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_RESULT;
  dialog.Model().m_nUnitCaption = UnitCaption(*m_table.Result().m_pCondition);
  if (dialog.ShowModal() != wxID_OK) return;
  WriteFiles(dialog.Model().m_folder, dialog.Model().m_nFormat == 1,
             dialog.Model().m_nUnitChoice == SyukeiCsvOutModel::UNIT_ONE_FILE);
}

void CWndHikakuTableSplit::WriteFiles(const std::filesystem::path& folder, bool excel,
                                      bool oneFile) {
  if (!ConfirmWritableFolder(folder)) return;
  CTotalDataHikaku& result = m_table.Result();
  result.m_bExcel = excel ? 1 : 0;
  result.m_bOneFile = oneFile ? 1 : 0;
  std::filesystem::path failedFile;
  if (!m_table.WriteFiles(excel, folder, GetTimeStamp(), failedFile)) {
    // Nothing of this output is left; the message names the file that failed.
    ShowFileOutputFailed(failedFile);
    return;
  }
  platform::Messages().Show("VIZI ぽるもん", "ファイル出力が完了しました。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
}
