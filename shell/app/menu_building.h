#pragma once
// The program's menus (resources/menus.h) as wx menus.
//
// wx takes menu item ids only below 0x7FFF, while the program's command ids lie above it: a
// menu item carries its command id less 0x8000, and the window that receives its command and
// update events turns the id back with CommandIdOfMenuItem.
#include <memory>

#include <wx/menu.h>

// The menu bar of menu `id`: one pop-up per entry of the bar.
wxMenuBar* BuildMenuBar(int id);

// The first pop-up of menu `id`, as a context menu is shown; empty for an unknown menu.
std::unique_ptr<wxMenu> BuildPopupMenu(int id);

// The id of the menu item of command `commandId`.
int MenuItemIdOf(int commandId);
// The command of a menu item id; any other id is given back unchanged.
int CommandIdOfMenuItem(int itemId);
