/*
 * Creates the graph window's button band from its layout and binds its three buttons, each
 * reporting WM_CPANEL_COMMAND with its own id, before the base's set-up runs.
 */
#include "shell/aggregation/CDlgCPanelGraphTop.h"

#include "shell/aggregation/panel_graph_top_layout.h"

bool CDlgCPanelGraphTop::Create(wxWindow* parent) {
  return CDlgCPanel::Create(parent, kPanelGraphTopLayout, wxID_ANY);
}

bool CDlgCPanelGraphTop::OnInitDialog() {
  for (const int id : {IDC_GRAPHPANEL_CLOSE, IDC_GRAPHPANEL_PRINT, IDC_GRAPHPANEL_FILE}) {
    Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Report({PanelReport::COMMAND, id}); }, id);
  }
  return CDlgCPanel::OnInitDialog();
}
