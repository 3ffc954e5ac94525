#pragma once
// The tool bar of the print preview: print, next and previous page, zoom in and out and close,
// with the navigation bar of notification forms (CPreviewDialogbar) in a second row, hidden
// until the main frame shows it. Zoom has three steps: the whole page in the window, then
// one and a half and two and a half times that.
#include <wx/print.h>

class CPreviewDialogbar;

class CPreviewControlBar : public wxPreviewControlBar {
 public:
  CPreviewControlBar(wxPrintPreviewBase* preview, long buttons, wxWindow* parent);

  void CreateButtons() override;

  CPreviewDialogbar* GetPreviewBar() const { return m_pPreviewBar; }
  // Zoom step `step` (0: the whole page) for the preview's canvas as it is now.
  void ApplyZoom(int step);
  int GetZoomStep() const { return m_nZoomStep; }

 private:
  // The zoom, in percent, that shows the whole paper in the canvas.
  int FitZoom() const;

  CPreviewDialogbar* m_pPreviewBar = nullptr;
  int m_nZoomStep = 0;
};
