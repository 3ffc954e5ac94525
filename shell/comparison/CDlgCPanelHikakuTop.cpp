/*
 * Creates the comparison result button bar, storing the comparison kind before creation so that
 * OnInitDialog can hide the graph button for every kind except HIKAKU_AWAY. Each of the four
 * buttons reports its own id to the owner.
 */
#include "shell/comparison/CDlgCPanelHikakuTop.h"

#include "comparison/hikaku_kinds.h"
#include "shell/comparison/panel_hikaku_top_layout.h"

bool CDlgCPanelHikakuTop::Create(wxWindow* parent, int kind) {
  m_nKind = kind;
  return CDlgCPanel::Create(parent, kPanelHikakuTopLayout, wxID_ANY);
}

bool CDlgCPanelHikakuTop::OnInitDialog() {
  for (const int id : {IDC_HIKAKUPANEL_BACK, IDC_HIKAKUPANEL_GRAPH, IDC_HIKAKUPANEL_PRINT,
                       IDC_HIKAKUPANEL_FILE}) {
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Report({PanelReport::COMMAND, id}); }, id);
  }
  // Only the facility multi-year comparison has a graph; its place stays empty otherwise.
  Item(IDC_HIKAKUPANEL_GRAPH)->Show(m_nKind == HIKAKU_AWAY);
  return CDlgCPanel::OnInitDialog();
}
