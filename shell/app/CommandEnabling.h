#pragma once
// Which commands of the main frame are available. The command mask decides, together with the
// few facts the frame adds to it: how many pages the view holds, whether the current page's list
// has a selected line, whether a result window is open. The frame's update handler, its dialog
// bar and the commands posted by bar buttons all ask here. Toolkit-free.
#include <optional>

#include "datastore/store/EViewMode.h"

// What the frame knows when it enables a command.
struct CommandState {
  int mask = 0;                   // ECommandMask
  bool hasCurrentPage = false;
  int tabCount = 0;               // pages of the view
  bool hasSelection = false;      // the current page's list has a selected line
  int viewMode = VIEWMODE_JIGYOSYO;  // EViewMode of the current page
  bool resultWindowOpen = false;  // the aggregation or the comparison window
  bool statusBarShown = false;
  bool dialogBarShown = false;
};

// How one menu item shows.
struct CommandUi {
  bool enabled = false;
  std::optional<bool> checked;  // empty: the item's check mark stays as it is
};

class CommandEnabling {
 public:
  // The mask the frame keeps when it is asked for `requested`: CMD_MASK_NODATA becomes
  // CMD_MASK_ALL while the view has a current page.
  static int StoredMask(int requested, bool hasCurrentPage);

  // True for the commands the frame's update handler serves; the pop-up-only commands 32790,
  // 32791, 32792, 32800 and 32801 are not among them and stay enabled whenever they are shown.
  static bool IsServed(int commandId);
  // The state of a served command; a command that is not served is enabled.
  static CommandUi Evaluate(int commandId, const CommandState& state);

  // A button of the main dialog bar; unknown ids are disabled.
  static bool IsBarButtonEnabled(int buttonId, int mask, int tabCount);
};
