#pragma once
// Layout of the button band of the aggregation table window (dialog 141) in dialog units of
// its font: the two title lines on the left, the five buttons in a group box on the right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 9> kPanelSyukeiTopControls{{
    {-1, ControlKind::GroupBox, "", 210, 0, 326, 35},
    {IDC_PANEL_BACK, ControlKind::RoundButton, "戻る", 216, 10, 60, 22},
    {IDC_PANEL_CONDITIONS, ControlKind::RoundButton, "絞込み条件表示", 285, 10, 60, 22},
    {IDC_PANEL_GRAPH, ControlKind::RoundButton, "グラフ表示", 346, 10, 60, 22},
    {IDC_PANEL_PRINT, ControlKind::RoundButton, "印刷", 408, 10, 60, 22},
    {IDC_PANEL_FILE, ControlKind::RoundButton, "ファイル出力", 470, 10, 60, 22},
    {-1, ControlKind::Label, "タイトル", 7, 12, 24, 13},
    {IDC_PANEL_TITLE1, ControlKind::Edit, "", 36, 3, 152, 14},
    {IDC_PANEL_TITLE2, ControlKind::Edit, "", 36, 21, 152, 14},
}};

inline constexpr DialogLayout kPanelSyukeiTopLayout{
    141, "", "ＭＳ Ｐゴシック", 9, 543, 35, kPanelSyukeiTopControls};
