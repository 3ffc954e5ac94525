#pragma once
// The program's menus by their numbers. Toolkit-free.
#include "resources/MenuLayout.h"

// Menu numbers.
enum EMenuResource {
  MENU_MAIN = 128,           // the main window's menu bar
  MENU_TAB = 163,            // tab of a data page
  MENU_LIST = 164,           // lines of a data page's list
  MENU_COLUMN = 165,         // header column of a data page's list
  MENU_PRINT = 166,          // "印刷ﾌﾟﾚﾋﾞｭｰ" of the dialog bar
  MENU_GRAPH = 167,          // graphs of the result windows
  MENU_HIKAKU = 179,         // "比較" of the dialog bar
  MENU_VIEW_SELECT = 180,    // "表示切替" of the dialog bar
};

// The menu `id`; nullptr for a number the program does not have.
const MenuLayout* FindMenuLayout(int id);

// True when some menu of the program has an item of command `commandId`.
bool HasMenuCommand(int commandId);
