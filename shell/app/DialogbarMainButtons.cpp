/*
 * Keeps the dialog bar's button states as bits of m_nButtonEnable, one fixed bit for each of the
 * seven buttons in kButtonIds. SetButtonEnable sets and clears the bits, and IsButtonEnabled reads
 * them.
 */
#include "shell/app/DialogbarMainButtons.h"

#include "shell/app/control_ids.h"

namespace {

constexpr int kViewSelectBit = 0x80;

}  // namespace

const std::array<int, 7> DialogbarMainButtons::kButtonIds = {
    IDC_BAR_IMPORT, IDC_BAR_EXPORT, IDC_BAR_SEARCH,     IDC_BAR_PREVIEW,
    IDC_BAR_SYUKEI, IDC_BAR_HIKAKU, IDC_BAR_VIEW_SELECT};

int DialogbarMainButtons::BitOf(int buttonId) {
  switch (buttonId) {
    case IDC_BAR_PREVIEW: return 0x1;
    case IDC_BAR_SEARCH: return 0x4;
    case IDC_BAR_EXPORT: return 0x8;
    case IDC_BAR_IMPORT: return 0x10;
    case IDC_BAR_SYUKEI: return 0x20;
    case IDC_BAR_HIKAKU: return 0x40;
    case IDC_BAR_VIEW_SELECT: return kViewSelectBit;
    default: return 0;
  }
}

void DialogbarMainButtons::SetButtonEnable(int buttonId, bool enable) {
  // An unknown id maps to 0, so enabling or disabling it changes nothing.
  const int bit = BitOf(buttonId);
  if (enable) {
    m_nButtonEnable |= bit;
  } else {
    m_nButtonEnable &= ~bit;
  }
}

bool DialogbarMainButtons::IsButtonEnabled(int buttonId) const {
  // The view-select button counts as enabled when any bit at or above kViewSelectBit is set, so a
  // state of 0x100 alone also enables it.
  if (buttonId == IDC_BAR_VIEW_SELECT) {
    return (static_cast<unsigned>(m_nButtonEnable) & ~static_cast<unsigned>(kViewSelectBit - 1)) != 0;
  }
  const int bit = BitOf(buttonId);
  return bit != 0 && (m_nButtonEnable & bit) != 0;
}
