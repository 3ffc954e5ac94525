#pragma once
// Layout of the button bar of the comparison result window (dialog 183) in dialog units of its
// font: four buttons in a group box.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 5> kPanelHikakuTopControls{{
    {-1, ControlKind::GroupBox, "", 3, 0, 266, 35},
    {IDC_HIKAKUPANEL_BACK, ControlKind::RoundButton, "戻る", 9, 7, 60, 22},
    {IDC_HIKAKUPANEL_GRAPH, ControlKind::RoundButton, "グラフ表示", 78, 7, 60, 22},
    {IDC_HIKAKUPANEL_PRINT, ControlKind::RoundButton, "印刷", 140, 7, 60, 22},
    {IDC_HIKAKUPANEL_FILE, ControlKind::RoundButton, "ファイル出力", 202, 7, 60, 22},
}};

inline constexpr DialogLayout kPanelHikakuTopLayout{
    183, "", "ＭＳ Ｐゴシック", 9, 272, 35, kPanelHikakuTopControls};
