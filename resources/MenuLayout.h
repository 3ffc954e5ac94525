#pragma once
// A menu of the program as its resource gives it: a row of pop-ups, each with its items in
// order. The main menu shows the pop-ups as its bar; a context menu is the first pop-up of its
// menu. Toolkit-free.
#include <span>
#include <string_view>

struct MenuItemLayout {
  int id;                 // the program's command id; 0 for a separator
  std::string_view text;  // cp932; "&" marks the access key, "\t" sets off a key name
};

struct MenuPopupLayout {
  std::string_view text;  // cp932
  std::span<const MenuItemLayout> items;
};

struct MenuLayout {
  int id;  // the program's menu number
  std::span<const MenuPopupLayout> popups;
};
