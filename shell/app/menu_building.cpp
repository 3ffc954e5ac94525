/*
 * Builds wx menus from the layouts of resources/menus.h, moving each command id into wx's range by
 * subtracting 0x8000, and maps item ids back to commands. Layout items with id 0 become
 * separators, and the view toggles become check items.
 */
#include "shell/app/menu_building.h"

#include "platform/wx_text.h"
#include "resources/menus.h"
#include "shell/app/command_ids.h"

namespace {

// The lowest command id, which wx cannot take as a menu item id.
constexpr int kCommandIdBase = 0x8000;

// Items the frame shows with a check mark.
bool IsCheckItem(int id) {
  switch (id) {
    case ID_VIEW_PLANT_LIST:
    case ID_VIEW_MATTER_LIST:
    case ID_VIEW_STATUS_BAR:
    case ID_VIEW_TOOLBAR:
    case ID_BARMENU_PLANT_LIST:
    case ID_BARMENU_MATTER_LIST:
      return true;
    default:
      return false;
  }
}

void AppendItems(wxMenu& menu, const MenuPopupLayout& popup) {
  for (const MenuItemLayout& item : popup.items) {
    if (item.id == 0) {
      menu.AppendSeparator();
    } else {
      menu.Append(MenuItemIdOf(item.id), platform::ToWx(item.text), wxString(),
                  IsCheckItem(item.id) ? wxITEM_CHECK : wxITEM_NORMAL);
    }
  }
}

}  // namespace

wxMenuBar* BuildMenuBar(int id) {
  auto* bar = new wxMenuBar;
  if (const MenuLayout* layout = FindMenuLayout(id)) {
    for (const MenuPopupLayout& popup : layout->popups) {
      auto* menu = new wxMenu;
      AppendItems(*menu, popup);
      bar->Append(menu, platform::ToWx(popup.text));
    }
  }
  return bar;
}

std::unique_ptr<wxMenu> BuildPopupMenu(int id) {
  auto menu = std::make_unique<wxMenu>();
  const MenuLayout* layout = FindMenuLayout(id);
  if (layout != nullptr && !layout->popups.empty()) AppendItems(*menu, layout->popups.front());
  return menu;
}

int MenuItemIdOf(int commandId) {
  // Ids below the base pass through unchanged, so 0x8065 gives 0x65 and 0x65 stays 0x65.
  return commandId >= kCommandIdBase ? commandId - kCommandIdBase : commandId;
}

int CommandIdOfMenuItem(int itemId) {
  // The base is added back only when the sum is a known menu command, so an item id that was never
  // shifted comes back unchanged.
  if (itemId >= 0 && itemId < kCommandIdBase && HasMenuCommand(itemId + kCommandIdBase)) {
    return itemId + kCommandIdBase;
  }
  return itemId;
}
