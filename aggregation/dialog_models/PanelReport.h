#pragma once
// What a panel of a result window reports to the window that hosts it after a user action:
// a pressed button, a sort request or the number of items to show. The panel's window sends
// it to its owner as the matching window message.
#include <cstdint>

struct PanelReport {
  enum Kind {
    NONE,     // nothing to report
    COMMAND,  // a button of the band: wParam its id
    SORT,     // wParam +1 ascending or -1 descending, lParam the SyukeiSortKey
    COUNT,    // wParam the number of items to show
  };
  Kind kind = NONE;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
  bool operator==(const PanelReport&) const = default;
};
