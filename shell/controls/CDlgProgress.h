#pragma once
// The small modeless window the main frame shows while a job of a store runs: a progress bar
// (0 to 300) and a cancel button. The frame moves the bar and writes the operation's text into
// the caption; the button, Enter and Esc only ask the frame to cancel (WM_JOB_CANCEL). The
// dialog knows nothing of jobs and stays open until the frame hides it.
#include <wx/dialog.h>
#include <wx/gauge.h>

#include "platform/drawing.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"

class CDlgProgress : public wxDialog {
 public:
  explicit CDlgProgress(wxWindow* owner);

  // Creates the (hidden) window with the owner as parent; once, by the frame's creation.
  bool Create();

  // Shows the dialog in the middle of `owner`, the window manager's frames included.
  void ShowCentredOver(const wxWindow& owner);

  // The window rectangle in screen coordinates when the dialog was made (zero before).
  platform::Rect m_rectWindow;
  wxWindow* m_pOwner;
  CVisualButtonRectCornerRound* m_btnCancel = nullptr;
  wxGauge* m_progress = nullptr;

 private:
  void OnInitDialog();
  void RecordWindowRect();
  // The cancel button: asks the owner to cancel the running job.
  void OnOK();
  void OnCharHook(wxKeyEvent& event);
  void OnClose(wxCloseEvent& event);
};
