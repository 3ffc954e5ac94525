/*
 * Creates the notification-form navigation bar from its layout, puts icons on its eight navigation
 * buttons and restricts its form and page fields to digits. ShowTexts writes the navigation's
 * numbers into the bar, and the getters read back what was typed. ShowTexts and the getters use
 * the two field pointers without checking them, so they need an OnInitDialog that found both
 * fields.
 */
#include "shell/printing/CPreviewDialogbar.h"

#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "resources/preview_bar_icons.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"
#include "shell/controls/CBmpButton.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/printing/preview_dialogbar_layout.h"

namespace {

constexpr int kPreviewDialogbarId = 131;

struct ButtonIcon {
  int commandId;
  int icon;
};
constexpr ButtonIcon kButtonIcons[] = {
    {ID_PREVIEW_FIRST_FORM, ICON_PREVIEW_FIRST},   {ID_PREVIEW_FIRST_PAGE, ICON_PREVIEW_FIRST},
    {ID_PREVIEW_PREVIOUS_FORM, ICON_PREVIEW_PREVIOUS},
    {ID_PREVIEW_PREVIOUS_PAGE, ICON_PREVIEW_PREVIOUS},
    {ID_PREVIEW_NEXT_FORM, ICON_PREVIEW_NEXT},     {ID_PREVIEW_NEXT_PAGE, ICON_PREVIEW_NEXT},
    {ID_PREVIEW_LAST_FORM, ICON_PREVIEW_LAST},     {ID_PREVIEW_LAST_PAGE, ICON_PREVIEW_LAST},
};

// The icons sit at (2, 1) inside their buttons.
constexpr platform::Point kIconPosition{2, 1};

}  // namespace

bool CPreviewDialogbar::Create(wxWindow* parent) {
  return CInitDialogBar::Create(parent, kPreviewDialogbarLayout, kPreviewDialogbarId);
}

bool CPreviewDialogbar::OnInitDialog() {
  if (!CInitDialogBar::OnInitDialog()) return false;
  for (const ButtonIcon& button : kButtonIcons) {
    // Each form button shares its icon with the matching page button. An item that is not a
    // CBmpButton gets no icon but still has ShowPrompt called for its command.
    if (auto* target = dynamic_cast<CBmpButton*>(Item(button.commandId))) {
      target->SetIcon(button.icon, kPreviewBarIconSize.width, kPreviewBarIconSize.height,
                      kIconPosition.x, kIconPosition.y);
    }
    ShowPrompt(button.commandId);
  }
  m_editForm = dynamic_cast<CEditInputLimit*>(Item(IDC_PREVIEW_FORM));
  m_editPage = dynamic_cast<CEditInputLimit*>(Item(IDC_PREVIEW_PAGE));
  // Without both number fields the bar's initialisation fails.
  if (m_editForm == nullptr || m_editPage == nullptr) return false;
  m_editForm->SetAllowedChars("0123456789");
  m_editPage->SetAllowedChars("0123456789");
  return true;
}

void CPreviewDialogbar::ShowTexts(const PreviewNavigation::BarTexts& texts) {
  // SetValue, not ChangeValue: the fields' digit filters must hold the new numbers as their
  // accepted texts.
  m_strFormCount = texts.formCount;
  m_strPageCount = texts.pageCount;
  m_editForm->SetMaxLength(texts.formDigits);
  m_editForm->SetValue(platform::ToWx(texts.form));
  m_editPage->SetMaxLength(texts.pageDigits);
  m_editPage->SetValue(platform::ToWx(texts.page));
  // The count fields are written with ChangeValue, which sends no text-changed event. Their texts
  // are also kept in m_strFormCount and m_strPageCount.
  dynamic_cast<wxTextCtrl*>(Item(IDC_PREVIEW_FORM_COUNT))->ChangeValue(platform::ToWx(m_strFormCount));
  dynamic_cast<wxTextCtrl*>(Item(IDC_PREVIEW_PAGE_COUNT))->ChangeValue(platform::ToWx(m_strPageCount));
}

std::string CPreviewDialogbar::GetFormText() const {
  // Returns the field's current text, including digits that have not yet been applied by Enter or
  // by leaving the field.
  return platform::FromWx(m_editForm->GetValue());
}

std::string CPreviewDialogbar::GetPageText() const {
  return platform::FromWx(m_editPage->GetValue());
}
