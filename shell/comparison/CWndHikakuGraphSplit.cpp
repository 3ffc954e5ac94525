/*
 * Opens the comparison graph window. Open creates the frame under the main frame, runs Setup and
 * shows it. Setup keeps the first page's store, which holds the comparison result. It then hands
 * the pages to the graph model, places the graph below the band and sizes the frame within the
 * main frame. The titles and the output format are read from or written to that stored result.
 * Later row counts from the table window re-lay out the model while the graph is marked not ready.
 */
#include "shell/comparison/CWndHikakuGraphSplit.h"

#include "comparison/CTotalDataHikaku.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"
#include "shell/comparison/CWndHikakuGraph.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

constexpr const char* kCaption = "VIZI ぽるもん";

}  // namespace

CWndHikakuGraphSplit* CWndHikakuGraphSplit::Open(wxWindow* owner, wxWindow* mainFrame,
                                                 const std::vector<CVelmoraData*>& pages,
                                                 int rowCount) {
  // The constructor is private, so Open is the only way to create the window.
  auto* window = new CWndHikakuGraphSplit(mainFrame);
  window->Setup(owner, pages, rowCount);
  window->Show();
  return window;
}

CWndHikakuGraphSplit::CWndHikakuGraphSplit(wxWindow* mainFrame)
    : CGraphHostFrame(mainFrame, wxDEFAULT_FRAME_STYLE) {}

void CWndHikakuGraphSplit::Setup(wxWindow* owner, const std::vector<CVelmoraData*>& pages,
                                 int rowCount) {
  // The pages must not be empty: the first page's store holds the result.
  m_pStore = pages.front();
  m_model.SetResult(pages, rowCount);
  // The graph starts just below the band, at y = kBandHeight.
  m_pGraph = new CWndHikakuGraph(this, m_model, wxPoint(0, kBandHeight), wxSize(100, 100));
  SetupHost(owner, m_pGraph);
  SizeOverMainFrame(m_model.GetContentSize());
}

CTotalDataHikaku& CWndHikakuGraphSplit::Result() const {
  // The cast requires the store's comparison result to be a CTotalDataHikaku.
  return *static_cast<CTotalDataHikaku*>(m_pStore->GetHikakuResult());
}

std::string CWndHikakuGraphSplit::GetTitle1() const { return Result().m_strTitle; }

std::string CWndHikakuGraphSplit::GetTitle2() const { return Result().m_strSubTitle; }

void CWndHikakuGraphSplit::SetDisplayCount(int rowCount) {
  // Before the window is ready the count is ignored and nothing is laid out again.
  if (!IsReady()) return;
  // The graph is not ready while the bar count changes, so no paint reads a half-changed model.
  m_pGraph->SetReady(false);
  m_model.SetBarCount(rowCount);
  m_pGraph->SetReady(true);
  SizeToContent(*this, m_model.GetContentSize());
}

void CWndHikakuGraphSplit::PrintGraph() {
  // The window itself goes as wParam; the receiver casts it back to ask GetPrintInfo.
  SendWindowMessage(GetOwnerWindow(), WM_PRINT_HIKAKU_GRAPH,
                    reinterpret_cast<std::intptr_t>(this));
}

void CWndHikakuGraphSplit::OutputGraphFiles() {
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_GRAPH;
  dialog.Model().m_strExplanation = "比較データのグラフファイル出力を行います。";
  if (dialog.ShowModal() != wxID_OK) return;
  // The chosen format is stored in the result before the title check, so it stays even when the
  // output stops there.
  Result().m_bExcel = dialog.Model().m_nFormat;
  // A non-empty message means the titles cannot be used; it is shown and nothing is written.
  const std::string titleMessage = m_model.CheckTitles();
  if (!titleMessage.empty()) {
    platform::Messages().Show(kCaption, titleMessage, platform::MessageIcon::Error,
                              platform::MessageButtons::Ok);
    return;
  }
  const std::filesystem::path folder = dialog.Model().m_folder;
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path path;
  switch (m_pGraph->SaveGraphFile(folder, path)) {
    case CWndHikakuGraph::SAVE_WRITTEN:
      platform::Messages().Show(kCaption, "ファイル出力が完了しました。",
                                platform::MessageIcon::Information, platform::MessageButtons::Ok);
      break;
    case CWndHikakuGraph::SAVE_TOO_LARGE:
      platform::Messages().Show(
          kCaption, "ファイルの出力に失敗しました。事業所を絞り込んでからファイルの出力をしてください",
          platform::MessageIcon::Error, platform::MessageButtons::Ok);
      break;
    // A failed write becomes a job error naming the file, with the path converted to CP932.
    case CWndHikakuGraph::SAVE_FAILED: {
      CJobError error;
      error.m_strFile = platform::Cp932FromPath(path);
      const JobErrorMessage message = JobErrorMessage::For(error);
      platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
      break;
    }
  }
}
