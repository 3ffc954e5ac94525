#pragma once
// The main tool bar (dialog 130), docked at the top of the main frame: seven command buttons,
// the note on the substance numbering with its two "こちら" links to the old/new substance
// tables in "csvfiles", and the unit note.
//
// A click on a button reaches the bar's parent, the main frame, as wxEVT_BUTTON with the
// button's id (IDC_BAR_IMPORT ... IDC_BAR_VIEW_SELECT); the frame posts the matching menu
// command or opens the button's pop-up menu. Hovering a button shows its prompt in the frame's
// status bar and its tool tip. The frame enables the buttons from its command mask with
// SetButtonEnable; all are disabled until it first does. The notes and links are hidden until
// the frame shows them for the row list (ShowMatterNotes).
#include "shell/controls/CInitDialogBar.h"
#include "shell/app/DialogbarMainButtons.h"

class CHrefStatic;
class CVisualButtonRectCornerRound;
class wxUpdateUIEvent;

class CDlgbarMain : public CInitDialogBar {
 public:
  CDlgbarMain() = default;

  // Creates the bar's window from dialog 130 as a child of `parent` (the main frame), with
  // the window id 130.
  bool Create(wxWindow* parent);

  // Sets or clears one button's enable bit; ids other than the seven buttons are ignored.
  virtual void SetButtonEnable(int buttonId, bool enable);
  // Replaces the enable bits of all buttons at once.
  virtual void SetEnableMask(int mask);
  int GetEnableMask() const { return m_nButtonEnable.GetEnableMask(); }

  // The row list shows the notes 1212 and 1211 and both links; the facility list hides them
  // (and the link 1213, which is never shown).
  void ShowMatterNotes(bool show);
  // The width that shows the buttons and the notes of the row list whole.
  int GetContentWidth() const;

  CVisualButtonRectCornerRound* m_btnHikaku = nullptr;
  CVisualButtonRectCornerRound* m_btnSyukei = nullptr;
  CVisualButtonRectCornerRound* m_btnImport = nullptr;
  CVisualButtonRectCornerRound* m_btnExport = nullptr;
  CVisualButtonRectCornerRound* m_btnPreview = nullptr;
  CVisualButtonRectCornerRound* m_btnSearch = nullptr;
  CVisualButtonRectCornerRound* m_btnViewMode = nullptr;
  CHrefStatic* m_linkRelation = nullptr;   // "新旧物質対照表.pdf"
  CHrefStatic* m_linkRelation2 = nullptr;  // "211015reflist.pdf"

 protected:
  bool OnInitDialog() override;

 private:
  using CInitDialogBar::Create;

  // Enables a button exactly when its bit is set.
  void OnUpdateButton(wxUpdateUIEvent& event);
  // The links sit right after the last character of the note's third and fourth lines.
  void PlaceLinks();

  DialogbarMainButtons m_nButtonEnable;
};
