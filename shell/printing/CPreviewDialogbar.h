#pragma once
// The navigation bar of a notification-form preview (dialog 131): "届出書：" with the first and
// previous form buttons, the form number, the number of forms, the next and last form buttons,
// then "ページ：" with the same for the page within the form. The number fields take digits
// only, each as many as its count has. A button's click reaches the bar's parent as
// wxEVT_BUTTON with the folded window id of its command (LayoutWindowId); the preview window
// passes it to the preview.
#include <string>

#include "output/printing/PreviewNavigation.h"
#include "shell/controls/CInitDialogBar.h"

class CBmpButton;
class CEditInputLimit;

class CPreviewDialogbar : public CInitDialogBar {
 public:
  CPreviewDialogbar() = default;

  // Creates the bar from dialog 131 as a child of `parent`, window id 131.
  bool Create(wxWindow* parent);

  // Writes the navigation's numbers and limits the number fields to their counts' digits.
  void ShowTexts(const PreviewNavigation::BarTexts& texts);
  // What the user has typed into the form or page field (cp932).
  std::string GetFormText() const;
  std::string GetPageText() const;

  CEditInputLimit* m_editForm = nullptr;  // 975
  CEditInputLimit* m_editPage = nullptr;  // 976
  // The read-only counts 977 and 978 as last written.
  std::string m_strFormCount;
  std::string m_strPageCount;

 protected:
  bool OnInitDialog() override;

 private:
  using CInitDialogBar::Create;
};
