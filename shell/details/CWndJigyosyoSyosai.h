#pragma once
// The window "事業所詳細情報": the main-sheet details and further industries of one facility.
// A top-level window owned by the main frame; any number of them may be open, nobody keeps
// track of them, and each deletes itself when it is closed. It reads the store once and keeps
// copies of the texts (CJigyosyoSyosai), which it paints.
#include <wx/font.h>
#include <wx/frame.h>

#include "shell/details/CJigyosyoSyosai.h"

class CVelmoraData;
class wxListCtrl;

class CWndJigyosyoSyosai : public wxFrame {
 public:
  // Creates the window, hidden and still empty.
  explicit CWndJigyosyoSyosai(wxWindow* owner);

  // Sizes the window, places it in the middle of its owner on the owner's screen, shows it,
  // creates its group boxes and list and loads the details of main-sheet record `plantRecord`
  // of `store`. Called once, right after construction.
  void SetJigyosyo(int width, int height, const CVelmoraData& store, int plantRecord);

  const CJigyosyoSyosai& GetJigyosyo() const { return m_jigyosyo; }
  wxListCtrl* GetIndustryList() const { return m_listIndustries; }

 private:
  void CreateControls();
  void OnPaint(wxPaintEvent& event);

  int m_bLoaded = 0;  // painting waits for the texts
  wxFont m_font;
  wxListCtrl* m_listIndustries = nullptr;
  CJigyosyoSyosai m_jigyosyo;
};

// What the main frame does on WM_SHOW_JIGYOSYO: opens a details window for main-sheet record
// `plantRecord` of `store` (the current page's), owned by `owner`. A record the store does not
// have opens nothing and gives nullptr.
CWndJigyosyoSyosai* ShowJigyosyoWindow(wxWindow* owner, const CVelmoraData& store,
                                       int plantRecord);
