// The command mask of the main frame: which commands and dialog-bar buttons each of the three
// states enables, and the rules the mask does not decide alone (two pages for a comparison, a
// selected line for a copy, no result window for the tab menu, the check marks of the items).
#include "shell/app/CommandEnabling.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/app/ECommandMask.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"

namespace {

// A frame in a state: the mask and what goes with it (pages, one selected line).
CommandState StateOf(int mask, int pages) {
  // The mask goes through StoredMask as the frame would store it, so NODATA is only meant to be
  // paired with zero pages here. Any page also counts as a current page and a selected line, and
  // tests that need otherwise change the fields afterwards.
  CommandState state;
  state.mask = CommandEnabling::StoredMask(mask, pages > 0);
  state.hasCurrentPage = pages > 0;
  state.tabCount = pages;
  state.hasSelection = pages > 0;
  // A fixed view mode keeps the check marks of the list-kind items predictable in the rows that do
  // not set one.
  state.viewMode = VIEWMODE_JIGYOSYO;
  return state;
}

// One row per command, giving the expected enabled flag in each of the three states that StateOf
// builds.
struct Expectation {
  int command;
  bool noData;  // CMD_MASK_NODATA, no page
  bool all;     // CMD_MASK_ALL, two pages, a line selected
  bool busy;    // CMD_MASK_BUSY, two pages, a line selected
};

TEST(CommandEnablingTest, EachStateEnablesItsCommands) {
  const std::vector<Expectation> table = {
      {ID_FILE_IMPORT, true, true, false},
      {ID_FILE_EXPORT, false, true, false},
      {ID_PRINT_FORMS, false, true, false},
      {ID_PRINT_LIST, false, true, false},
      {ID_FILE_PRINT_SETUP, true, true, false},
      {ID_CLOSE_TAB, false, true, false},
      {ID_CLOSE_ALL_TABS, false, true, false},
      {ID_APP_EXIT, true, true, true},
      {ID_EDIT_COPY, false, true, false},
      {ID_LISTMENU_COPY, false, true, false},
      {ID_VIEW_PLANT_LIST, false, true, false},
      {ID_VIEW_MATTER_LIST, false, true, false},
      {ID_BARMENU_PLANT_LIST, false, true, false},
      {ID_BARMENU_MATTER_LIST, false, true, false},
      {ID_VIEW_STATUS_BAR, true, true, true},
      {ID_VIEW_TOOLBAR, true, true, true},
      {ID_SEARCH, false, true, false},
      {ID_SYUKEI, false, true, false},
      {ID_HIKAKU_AWAY, false, true, false},
      {ID_HIKAKU_INCS, false, true, false},
      {ID_HELP_CONTENTS, true, true, true},
      {ID_HELP_SIMPLE, true, true, true},
      {ID_APP_ABOUT, true, true, true},
      {ID_SORT_ASCENDING, false, true, false},
      {ID_SORT_DESCENDING, false, true, false},
      // The tab menu and the check commands do not follow the mask.
      {ID_TABMENU_CLOSE, true, true, true},
      {ID_TABMENU_CLOSE_ALL, true, true, true},
      {ID_CHECK_SELECTED, true, true, true},
      {ID_UNCHECK_SELECTED, true, true, true},
  };
  for (const Expectation& row : table) {
    SCOPED_TRACE(row.command);
    // Every command in the table is one the evaluator serves itself, unlike the popup-only ids
    // tested below.
    EXPECT_TRUE(CommandEnabling::IsServed(row.command));
    EXPECT_EQ(CommandEnabling::Evaluate(row.command, StateOf(CMD_MASK_NODATA, 0)).enabled,
              row.noData);
    // Two pages, not one, so that the comparison commands also pass their page-count rule, and the
    // ALL column shows the mask alone.
    EXPECT_EQ(CommandEnabling::Evaluate(row.command, StateOf(CMD_MASK_ALL, 2)).enabled, row.all);
    EXPECT_EQ(CommandEnabling::Evaluate(row.command, StateOf(CMD_MASK_BUSY, 2)).enabled,
              row.busy);
  }
}

// Only NODATA with a page is rewritten, to ALL; BUSY and ALL pass through whether or not a page
// exists.
TEST(CommandEnablingTest, NoDataIsStoredAsAllWhileAPageExists) {
  EXPECT_EQ(CommandEnabling::StoredMask(CMD_MASK_NODATA, false), CMD_MASK_NODATA);
  EXPECT_EQ(CommandEnabling::StoredMask(CMD_MASK_NODATA, true), CMD_MASK_ALL);
  EXPECT_EQ(CommandEnabling::StoredMask(CMD_MASK_BUSY, true), CMD_MASK_BUSY);
  EXPECT_EQ(CommandEnabling::StoredMask(CMD_MASK_ALL, false), CMD_MASK_ALL);
}

TEST(CommandEnablingTest, PopupOnlyCommandsAreAlwaysEnabled) {
  for (const int command : {ID_MENU_PRINT_FORMS, ID_MENU_PRINT_LIST, ID_SHOW_SELECTED_JIGYOSYO,
                            ID_MENU_HIKAKU_AWAY, ID_MENU_HIKAKU_INCS}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(CommandEnabling::IsServed(command));
    // Even the most restrictive case, BUSY with no page, leaves these ids enabled, since the
    // evaluator does not serve them.
    EXPECT_TRUE(CommandEnabling::Evaluate(command, StateOf(CMD_MASK_BUSY, 0)).enabled);
  }
}

TEST(CommandEnablingTest, ComparisonNeedsTwoPages) {
  // With the mask at ALL, only the page count decides: 1 page gives false, while 2 and 5 give
  // true.
  for (const int pages : {1, 2, 5}) {
    const CommandState state = StateOf(CMD_MASK_ALL, pages);
    const bool expected = pages > 1;
    EXPECT_EQ(CommandEnabling::Evaluate(ID_HIKAKU_AWAY, state).enabled, expected) << pages;
    EXPECT_EQ(CommandEnabling::Evaluate(ID_HIKAKU_INCS, state).enabled, expected) << pages;
    // The bar button is asked with the stored mask and the raw page count rather than the whole
    // state, yet it follows the same two-page rule.
    EXPECT_EQ(CommandEnabling::IsBarButtonEnabled(IDC_BAR_HIKAKU, state.mask, pages), expected)
        << pages;
  }
}

TEST(CommandEnablingTest, CopyNeedsASelectedLine) {
  CommandState state = StateOf(CMD_MASK_ALL, 1);
  // One page and the ALL mask would enable copying, so the selection flag is the only thing that
  // changes the result.
  state.hasSelection = false;
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_EDIT_COPY, state).enabled);
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_LISTMENU_COPY, state).enabled);
  state.hasSelection = true;
  EXPECT_TRUE(CommandEnabling::Evaluate(ID_EDIT_COPY, state).enabled);
  EXPECT_TRUE(CommandEnabling::Evaluate(ID_LISTMENU_COPY, state).enabled);
}

TEST(CommandEnablingTest, TabMenuIsClosedWhileAResultWindowIsOpen) {
  // In BUSY the table above enables the tab menu, so turning on resultWindowOpen is what disables
  // it here. The close commands of the menu bar are already disabled by the BUSY mask and stay so.
  CommandState state = StateOf(CMD_MASK_BUSY, 2);
  state.resultWindowOpen = true;
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_TABMENU_CLOSE, state).enabled);
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_TABMENU_CLOSE_ALL, state).enabled);
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_CLOSE_TAB, state).enabled);
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_CLOSE_ALL_TABS, state).enabled);
  // The lists stay usable beside the result window.
  EXPECT_TRUE(CommandEnabling::Evaluate(ID_CHECK_SELECTED, state).enabled);
}

TEST(CommandEnablingTest, ListKindItemsAreCheckedByTheViewMode) {
  CommandState state = StateOf(CMD_MASK_ALL, 1);
  state.viewMode = VIEWMODE_MATTER;
  // checked is an optional value: under ALL both the menu item and the bar-menu item take their
  // mark from viewMode.
  EXPECT_EQ(CommandEnabling::Evaluate(ID_VIEW_MATTER_LIST, state).checked, true);
  EXPECT_EQ(CommandEnabling::Evaluate(ID_VIEW_PLANT_LIST, state).checked, false);
  EXPECT_EQ(CommandEnabling::Evaluate(ID_BARMENU_MATTER_LIST, state).checked, true);
  EXPECT_EQ(CommandEnabling::Evaluate(ID_BARMENU_PLANT_LIST, state).checked, false);
  state.viewMode = VIEWMODE_JIGYOSYO;
  EXPECT_EQ(CommandEnabling::Evaluate(ID_VIEW_PLANT_LIST, state).checked, true);
  EXPECT_EQ(CommandEnabling::Evaluate(ID_BARMENU_MATTER_LIST, state).checked, false);
  // Disabled, they keep whatever mark they had.
  state = StateOf(CMD_MASK_BUSY, 1);
  // Under BUSY these items are disabled and checked holds no value, so the item keeps whatever
  // mark it already has.
  EXPECT_FALSE(CommandEnabling::Evaluate(ID_VIEW_PLANT_LIST, state).checked.has_value());

  state.statusBarShown = true;
  state.dialogBarShown = false;
  // The status bar item follows statusBarShown, while the toolbar item follows dialogBarShown;
  // both are enabled in BUSY, so both get a value.
  EXPECT_EQ(CommandEnabling::Evaluate(ID_VIEW_STATUS_BAR, state).checked, true);
  EXPECT_EQ(CommandEnabling::Evaluate(ID_VIEW_TOOLBAR, state).checked, false);
}

TEST(CommandEnablingTest, BarButtonsFollowTheMask) {
  struct Button {
    int id;
    bool noData, all, busy;
  };
  // Only import is usable with no data, and BUSY disables every button; IDC_BAR_HIKAKU gets two
  // pages in the loop, so only the mask decides.
  const Button buttons[] = {
      {IDC_BAR_IMPORT, true, true, false},  {IDC_BAR_EXPORT, false, true, false},
      {IDC_BAR_SEARCH, false, true, false}, {IDC_BAR_PREVIEW, false, true, false},
      {IDC_BAR_SYUKEI, false, true, false}, {IDC_BAR_HIKAKU, false, true, false},
      {IDC_BAR_VIEW_SELECT, false, true, false},
  };
  for (const Button& button : buttons) {
    SCOPED_TRACE(button.id);
    EXPECT_EQ(CommandEnabling::IsBarButtonEnabled(button.id, CMD_MASK_NODATA, 0), button.noData);
    EXPECT_EQ(CommandEnabling::IsBarButtonEnabled(button.id, CMD_MASK_ALL, 2), button.all);
    EXPECT_EQ(CommandEnabling::IsBarButtonEnabled(button.id, CMD_MASK_BUSY, 2), button.busy);
  }
}

}  // namespace
