/*
 * Turns the command mask and the frame's CommandState into each command's enabled state and check
 * mark. MaskBitOf names the single mask bit of a command that the mask alone decides. Evaluate
 * applies that bit first, and then its switch overrides or adds conditions for commands that also
 * depend on pages, selection, view mode or open result windows. Bar buttons are answered
 * separately by IsBarButtonEnabled from the mask and the tab count only.
 */
#include "shell/app/CommandEnabling.h"

#include "shell/app/ECommandMask.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"

namespace {

bool Has(int mask, int bits) { return (mask & bits) != 0; }

// The bit of a command that the mask alone decides; 0 for the others.
int MaskBitOf(int commandId) {
  switch (commandId) {
    case ID_FILE_IMPORT: return CMDBIT_IMPORT;
    case ID_FILE_EXPORT: return CMDBIT_EXPORT;
    case ID_FILE_PRINT_SETUP: return CMDBIT_PRINT_SETUP;
    case ID_CLOSE_TAB: return CMDBIT_CLOSE_TAB;
    case ID_CLOSE_ALL_TABS: return CMDBIT_CLOSE_ALL_TABS;
    case ID_APP_EXIT: return CMDBIT_EXIT;
    case ID_PRINT_FORMS: return CMDBIT_PRINT_FORMS;
    case ID_PRINT_LIST: return CMDBIT_PRINT_LIST;
    case ID_VIEW_STATUS_BAR: return CMDBIT_STATUS_BAR;
    case ID_VIEW_TOOLBAR: return CMDBIT_TOOLBAR;
    case ID_SYUKEI: return CMDBIT_SYUKEI;
    case ID_SEARCH: return CMDBIT_SEARCH;
    case ID_APP_ABOUT: return CMDBIT_ABOUT;
    case ID_SORT_ASCENDING:
    // Both sort directions share one bit.
    case ID_SORT_DESCENDING: return CMDBIT_SORT;
    default: return 0;
  }
}

}  // namespace

int CommandEnabling::StoredMask(int requested, bool hasCurrentPage) {
  // Example: when CMD_MASK_NODATA is requested while a page is current, CMD_MASK_ALL is stored;
  // any other request, or no current page, is stored unchanged.
  if (requested == CMD_MASK_NODATA && hasCurrentPage) return CMD_MASK_ALL;
  return requested;
}

bool CommandEnabling::IsServed(int commandId) {
  if (MaskBitOf(commandId) != 0) return true;
  switch (commandId) {
    case ID_BARMENU_PLANT_LIST:
    case ID_BARMENU_MATTER_LIST:
    case ID_VIEW_PLANT_LIST:
    case ID_VIEW_MATTER_LIST:
    case ID_HIKAKU_AWAY:
    case ID_HIKAKU_INCS:
    case ID_HELP_CONTENTS:
    case ID_HELP_SIMPLE:
    case ID_EDIT_COPY:
    case ID_LISTMENU_COPY:
    case ID_TABMENU_CLOSE:
    case ID_TABMENU_CLOSE_ALL:
    case ID_CHECK_SELECTED:
    case ID_UNCHECK_SELECTED:
      return true;
    default:
      return false;
  }
}

CommandUi CommandEnabling::Evaluate(int commandId, const CommandState& state) {
  CommandUi ui;
  const int mask = state.mask;
  // The mask bit sets enabled first. Cases below that assign enabled replace it, while the status
  // bar and toolbar items keep it and only add a check mark.
  if (const int bit = MaskBitOf(commandId); bit != 0) ui.enabled = Has(mask, bit);
  switch (commandId) {
    case ID_VIEW_STATUS_BAR:
      ui.checked = state.statusBarShown;
      break;
    case ID_VIEW_TOOLBAR:
      ui.checked = state.dialogBarShown;
      break;
    case ID_VIEW_PLANT_LIST:
    case ID_VIEW_MATTER_LIST:
    case ID_BARMENU_PLANT_LIST:
    case ID_BARMENU_MATTER_LIST: {
      // plantItem chooses which of the pair gets the check: the plant item when the view mode is
      // VIEWMODE_JIGYOSYO, the matter item in any other mode.
      const bool plantItem =
          commandId == ID_VIEW_PLANT_LIST || commandId == ID_BARMENU_PLANT_LIST;
      // The view-menu items follow the search bit and the bar-menu items the view-select bit; both
      // also need a current page.
      const int bit = commandId == ID_VIEW_PLANT_LIST || commandId == ID_VIEW_MATTER_LIST
                          ? CMDBIT_SEARCH
                          : CMDBIT_VIEW_SELECT;
      ui.enabled = Has(mask, bit) && state.hasCurrentPage;
      // A disabled item keeps whatever mark it had.
      if (ui.enabled) ui.checked = plantItem == (state.viewMode == VIEWMODE_JIGYOSYO);
      break;
    }
    case ID_HIKAKU_AWAY:
    case ID_HIKAKU_INCS:
      // Comparing needs at least two pages, whatever the mask says.
      ui.enabled = Has(mask, CMDBIT_HIKAKU) && state.tabCount > 1;
      break;
    case ID_HELP_CONTENTS:
    case ID_HELP_SIMPLE:
      // Any one of the three bits enables help.
      ui.enabled = Has(mask, CMDBIT_SEARCH | CMDBIT_HELP | CMDBIT_ABOUT);
      break;
    case ID_EDIT_COPY:
    case ID_LISTMENU_COPY:
      // Copy needs the copy bit, a current page and a selected line in that page's list.
      ui.enabled = Has(mask, CMDBIT_COPY) && state.hasCurrentPage && state.hasSelection;
      break;
    case ID_TABMENU_CLOSE:
    case ID_TABMENU_CLOSE_ALL:
      // No page that a result window reads may be closed under it; the mask plays no part.
      ui.enabled = !state.resultWindowOpen;
      break;
    case ID_CHECK_SELECTED:
    case ID_UNCHECK_SELECTED:
      // Always enabled; no state plays a part.
      ui.enabled = true;
      break;
    default:
      // Served commands that reach this point are the mask-only ones and keep the mask's answer;
      // any command not served is enabled.
      if (!IsServed(commandId)) ui.enabled = true;
      break;
  }
  return ui;
}

bool CommandEnabling::IsBarButtonEnabled(int buttonId, int mask, int tabCount) {
  switch (buttonId) {
    case IDC_BAR_IMPORT: return Has(mask, CMDBIT_IMPORT);
    case IDC_BAR_EXPORT: return Has(mask, CMDBIT_EXPORT);
    case IDC_BAR_VIEW_SELECT: return Has(mask, CMDBIT_VIEW_SELECT);
    case IDC_BAR_SEARCH: return Has(mask, CMDBIT_SEARCH);
    case IDC_BAR_PREVIEW: return Has(mask, CMDBIT_PRINT_FORMS);
    case IDC_BAR_SYUKEI: return Has(mask, CMDBIT_SYUKEI);
    // Same rule as the comparison menu items: the bit and more than one page.
    case IDC_BAR_HIKAKU: return Has(mask, CMDBIT_HIKAKU) && tabCount > 1;
    default: return false;
  }
}
