#pragma once
// Layout of the sort band over the aggregation table (dialog 142) in dialog units of its font.
// The band's window moves its △/▽ buttons, output check boxes and top-N controls to their
// pixel places (aggregation/dialog_models/syukei_sort_header.h); here they have only their
// sizes. Below them the note on the substance numbering with its two links.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/aggregation/sort_panel_controls.h"
#include "shell/app/control_ids.h"

namespace panel_syukei_sort_layout {

constexpr int kSortKeys = 11;
constexpr int kOutputColumns = 10;
constexpr std::size_t kControlCount = SortPanelControlCount(kSortKeys) + kOutputColumns;

constexpr std::array<ControlLayout, kControlCount> Controls() {
  std::array<ControlLayout, kControlCount> controls{};
  std::size_t next = 0;
  AddSortPanelControls(controls, next, kSortKeys);
  for (int box = 0; box < kOutputColumns; ++box) {
    controls[next++] = {IDC_SORTPANEL_OUTPUT_FIRST + box, ControlKind::CheckBox, "", 0, 0, 8, 8};
  }
  return controls;
}

}  // namespace panel_syukei_sort_layout

inline constexpr std::array<ControlLayout, panel_syukei_sort_layout::kControlCount>
    kPanelSyukeiSortControls = panel_syukei_sort_layout::Controls();

inline constexpr DialogLayout kPanelSyukeiSortLayout{
    142, "", "ＭＳ Ｐゴシック", 9, 556, 101, kPanelSyukeiSortControls};
