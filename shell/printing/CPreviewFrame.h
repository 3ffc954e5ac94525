#pragma once
// The window of a print preview: it covers the main frame, shows the page of the preview
// (CPreviewViewCustom) under the preview's tool bar — "印刷(&P)...", "次ページ(&N)",
// "前ページ(&V)", "拡大(&I)", "縮小(&O)", "閉じる(&C)" — and, for notification forms, the
// navigation bar (CPreviewDialogbar) below the tool bar. While it is open the program's other
// windows take no input, and one the window manager activates gives the keyboard back to the
// preview. It tells its owner when it opens and closes (the main frame's
// OnSetPreviewMode), passes the navigation bar's buttons to the preview, and
// Enter or leaving a number field of the bar to the preview's ApplyFormEdit or ApplyPageEdit.
// PageDown, PageUp, Home and End turn the pages from anywhere but the bar's number fields.
#include <memory>

#include <wx/print.h>

class CPreviewDialogbar;
class CPreviewFrame;
class wxEventFilter;
class CPreviewViewCustom;

// The window a preview reports to when it opens (`entering` true) and when it closes.
class PreviewModeListener {
 public:
  virtual void OnSetPreviewMode(bool entering, CPreviewFrame* preview) = 0;

 protected:
  ~PreviewModeListener() = default;
};

class CPreviewFrame : public wxPreviewFrame {
 public:
  // The preview covers `owner`, the main window; `listener` (may be null) hears when it opens
  // and closes.
  CPreviewFrame(CPreviewViewCustom* preview, wxWindow* owner, PreviewModeListener* listener);
  // A preview destroyed without being closed still tells its listener.
  ~CPreviewFrame() override;

  // Builds the window, fits the whole page into it and tells the listener that the preview
  // is open.
  void Initialize() override;
  void CreateControlBar() override;
  // The platform's preview writes an untranslated page text into the first pane, which has
  // no room for it (its field would be refreshed as a rectangle of negative width): that
  // text is dropped, the frame shows the page in its own panes.
  void SetStatusText(const wxString& text, int number = 0) override;

  CPreviewViewCustom* GetPreview() const { return m_pPreview; }
  CPreviewDialogbar* GetPreviewBar() const { return m_pPreviewBar; }
  // Shows or hides the navigation bar.
  void ShowPreviewBar(bool show);
  // The page drawn and the page count in the status bar.
  void ShowPageCount(int page, int pageCount);
  // The listener is going away: the preview tells it nothing more.
  void ForgetListener();

 private:
  // Tells the listener, once, that the preview is over.
  void LeavePreviewMode();
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // PageDown and PageUp turn the page while the whole page is in view (a larger page they
  // scroll); Home and End go to the first and the last page, as the bar's buttons go.
  // Whether the preview took `key` (a PageDown over a larger page goes on to the canvas).
  bool TurnPageByKey(int key);
  // Whether the canvas shows the page's whole height, with nothing to scroll.
  bool PageFitsCanvas() const;
  // Asks the window manager for the focus the first time the page is drawn.
  void OnFirstCanvasPaint(wxPaintEvent& event);
  // Ctrl with the wheel over the page: the next zoom step up or down.
  void OnCanvasWheel(wxMouseEvent& event);
  void OnNavigationButton(wxCommandEvent& event);

  CPreviewViewCustom* m_pPreview;
  PreviewModeListener* m_pListener;
  CPreviewDialogbar* m_pPreviewBar = nullptr;
  // While the preview is open: takes the activation back from the windows it disables.
  std::unique_ptr<wxEventFilter> m_pKeyboardKeeper;
  // Set once the preview is over: its fields' focus changes no longer reach the preview.
  bool m_bClosing = false;
};
