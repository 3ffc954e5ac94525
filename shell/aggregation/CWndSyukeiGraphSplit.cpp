/*
 * Opens the graph window over one aggregation result and runs its buttons. SetupGraph must come
 * first: it stores the result, lets the model lay out the graphs with this window's measurements,
 * creates the graph canvas under the band, hands it to the host frame and shows; the other members
 * read m_pResult and m_pGraph, which are null until then. SetDisplayCount relays a new top N into
 * the model. OutputGraphFiles goes dialog, format, title check, folder test, writing, and reports
 * either the first file that failed or completion.
 */
#include "shell/aggregation/CWndSyukeiGraphSplit.h"

#include <wx/dcclient.h>

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/helpers/number_helpers.h"
#include "output/export/writable_folder.h"
#include "platform/message_service.h"
#include "platform/paths.h"
#include "platform/wx_DrawingContext.h"
#include "shell/aggregation/CWndSyukeiGraph.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/window_messages.h"
#include "shell/dialogs/CDlgSyukeiCsvOut.h"

namespace {

constexpr std::string_view kCaption = "VIZI ぽるもん";

// An owned window stays above its owner, as the graph window covers the main frame.
long GraphWindowStyle(const wxWindow* owner) {
  // With no owner the window gets the plain frame style and does not float over anything.
  return wxDEFAULT_FRAME_STYLE | (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0);
}

}  // namespace

CWndSyukeiGraphSplit::CWndSyukeiGraphSplit(wxWindow* mainFrame)
    : CGraphHostFrame(mainFrame, GraphWindowStyle(mainFrame)) {}

void CWndSyukeiGraphSplit::SetupGraph(wxWindow* owner, CTotalDataSyukei& result,
                                      int barCount) {
  m_pResult = &result;
  {
    // The client DC exists only inside this block, so the measuring context ends before the graph
    // canvas is created.
    wxClientDC client(this);
    platform::WxDrawingContext measuring(client);
    m_model.SetResult(result, measuring, barCount);
  }
  // The canvas starts at the band's height, directly under the band.
  m_pGraph = new CWndSyukeiGraph(this, m_model, wxPoint(0, kBandHeight), wxSize(100, 100));
  SetupHost(owner, m_pGraph);
  SizeOverMainFrame(m_model.GetContentSize());
  Show();
  m_pGraph->SetFocus();
}

void CWndSyukeiGraphSplit::SetDisplayCount(int count) {
  // Until the host is ready there is no laid-out canvas to update, so the call does nothing.
  if (!IsReady()) return;
  // The canvas is marked not ready while the model lays out again, so it does not paint a
  // half-changed layout.
  m_pGraph->SetReady(false);
  m_model.SetBarCount(count);
  m_pGraph->SetReady(true);
  SizeToContent(*this, m_model.GetContentSize());
}

std::string CWndSyukeiGraphSplit::GetTitle1() const { return m_pResult->m_strTitle1; }

std::string CWndSyukeiGraphSplit::GetTitle2() const { return m_pResult->m_strTitle2; }

// ---- the buttons ---------------------------------------------------------------------------

void CWndSyukeiGraphSplit::PrintGraph() {
  SendWindowMessage(GetOwnerWindow(), WM_PRINT_SYUKEI_GRAPH);
}

bool CWndSyukeiGraphSplit::AskOutput(const std::string& description,
                                     std::filesystem::path& folder, int& format) {
  CDlgSyukeiCsvOut dialog(this);
  dialog.Model().m_nMode = SyukeiCsvOutModel::MODE_GRAPH;
  dialog.Model().m_strExplanation = description;
  if (dialog.ShowModal() != wxID_OK) return false;
  folder = dialog.Model().m_folder;
  format = dialog.Model().m_nFormat;
  return true;
}

void CWndSyukeiGraphSplit::OutputGraphFiles() {
  std::filesystem::path folder;
  int format = 0;
  if (!AskOutput(m_model.GetOutputDescription(), folder, format)) return;
  // The format choice stays with the result, as the table's does.
  m_pResult->m_bExcel = format;
  // A non-empty text from CheckTitles is the fault to show; it stops the output before any folder
  // test or file is written.
  const std::string titleFault = m_model.CheckTitles();
  if (!titleFault.empty()) {
    platform::Messages().Show(kCaption, titleFault, platform::MessageIcon::Error,
                              platform::MessageButtons::Ok);
    return;
  }
  // When the folder fails the write test nothing is written.
  if (!ConfirmWritableFolder(folder)) return;
  std::filesystem::path failedFile;
  if (!m_pGraph->SaveAllGraphs(folder, GetTimeStamp(), failedFile)) {
    // Only the failed file is filled in, converted to CP932, so the job error message names that
    // file.
    CJobError error;
    error.m_nCode = JOBERR_NONE;
    error.m_strFile = platform::Cp932FromPath(failedFile);
    const JobErrorMessage message = JobErrorMessage::For(error);
    platform::Messages().Show(message.caption, message.text, message.icon, message.buttons);
    return;
  }
  platform::Messages().Show(kCaption, "ファイル出力が完了しました。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
}
