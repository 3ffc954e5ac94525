#include "shell/pages/CViewTabCtrl.h"

CViewTabCtrl::CViewTabCtrl(wxWindow* parent, wxWindowID id)
    : wxNotebook(parent, id, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM) {}

bool CViewTabCtrl::Enable(bool enable) {
  // A disabled notebook would disable its pages too: only the tab changes are refused.
  const bool changed = m_bLocked == enable;
  m_bLocked = !enable;
  return changed;
}
