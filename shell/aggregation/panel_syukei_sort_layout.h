#pragma once
// Layout of the sort band over the aggregation table (dialog 142) in dialog units of its font.
// The band's window moves its △/▽ buttons, output check boxes and top-N controls to their
// pixel places (aggregation/dialog_models/syukei_sort_header.h); here they have only their
// sizes. Below them the note on the substance numbering with its two links.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

namespace panel_syukei_sort_layout {

constexpr int kSortKeys = 11;
constexpr int kOutputColumns = 10;
constexpr int kControlCount = 2 * kSortKeys + kOutputColumns + 5;

constexpr std::array<ControlLayout, kControlCount> Controls() {
  std::array<ControlLayout, kControlCount> controls{};
  std::size_t next = 0;
  for (int key = 0; key < kSortKeys; ++key) {
    controls[next++] = {IDC_SORTPANEL_ASCENDING_FIRST + key, ControlKind::PushButton, "△",
                        0, 0, 12, 12};
    controls[next++] = {IDC_SORTPANEL_DESCENDING_FIRST + key, ControlKind::PushButton, "▽",
                        0, 0, 12, 12};
  }
  for (int box = 0; box < kOutputColumns; ++box) {
    controls[next++] = {IDC_SORTPANEL_OUTPUT_FIRST + box, ControlKind::CheckBox, "", 0, 0, 8, 8};
  }
  controls[next++] = {IDC_SORTPANEL_TOP_COUNT_BOX, ControlKind::CheckBox, "", 0, 0, 8, 10};
  controls[next++] = {IDC_SORTPANEL_TOP_COUNT, ControlKind::FilteredEdit, "", 0, 0, 22, 12,
                      CONTROL_RIGHT_ALIGNED};
  controls[next++] = {IDC_SORTPANEL_NOTE, ControlKind::Label,
                      "※第一種指定化学物質は、対象年度毎の対象物質を表示。\n"
                      "第一種指定化学物質の番号は、2023年度以降は管理番号、2022年度までは政令（号）"
                      "番号で表記。\n"
                      "2009年度まで及び2010年度以降の新旧対照物質一覧は\n"
                      "2022年度まで及び2023年度以降の新旧対照物質一覧は",
                      131, 54, 296, 36};
  controls[next++] = {IDC_SORTPANEL_LINK_2010, ControlKind::Link, "こちら", 296, 70, 17, 8};
  controls[next++] = {IDC_SORTPANEL_LINK_2023, ControlKind::Link, "こちら", 296, 79, 17, 8};
  return controls;
}

}  // namespace panel_syukei_sort_layout

inline constexpr std::array<ControlLayout, panel_syukei_sort_layout::kControlCount>
    kPanelSyukeiSortControls = panel_syukei_sort_layout::Controls();

inline constexpr DialogLayout kPanelSyukeiSortLayout{
    142, "", "ＭＳ Ｐゴシック", 9, 556, 101, kPanelSyukeiSortControls};
