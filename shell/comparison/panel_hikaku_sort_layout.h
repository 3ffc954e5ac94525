#pragma once
// Layouts of the sort panels over the comparison tables (dialogs 185 to 188) in dialog units of
// their font: the shared controls of a sort band for as many keys as the panel has columns.
// The panel moves them to their pixel places (comparison/dialog_models/
// hikaku_sort_panel_layout.h) and takes its size in pixels.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/aggregation/sort_panel_controls.h"

namespace panel_hikaku_sort_layout {

template <int kSortKeys>
constexpr std::array<ControlLayout, SortPanelControlCount(kSortKeys)> Controls() {
  std::array<ControlLayout, SortPanelControlCount(kSortKeys)> controls{};
  std::size_t next = 0;
  AddSortPanelControls(controls, next, kSortKeys);
  return controls;
}

inline constexpr auto kPairControls = Controls<7>();
inline constexpr auto kAway1Controls = Controls<6>();
inline constexpr auto kAway2Controls = Controls<10>();
inline constexpr auto kAway3Controls = Controls<7>();

}  // namespace panel_hikaku_sort_layout

// By HikakuSortPanelKind.
inline constexpr DialogLayout kPanelHikakuSortLayouts[] = {
    {185, "", "ＭＳ Ｐゴシック", 9, 686, 58, panel_hikaku_sort_layout::kPairControls},
    {186, "", "ＭＳ Ｐゴシック", 9, 686, 58, panel_hikaku_sort_layout::kAway1Controls},
    {187, "", "ＭＳ Ｐゴシック", 9, 857, 58, panel_hikaku_sort_layout::kAway2Controls},
    {188, "", "ＭＳ Ｐゴシック", 9, 657, 58, panel_hikaku_sort_layout::kAway3Controls},
};
