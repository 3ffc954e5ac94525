#pragma once
// Layout of the button band of the graph windows (dialog 172) in dialog units of its font.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 4> kPanelGraphTopControls{{
    {-1, ControlKind::GroupBox, "", 0, 0, 201, 33},
    {IDC_GRAPHPANEL_CLOSE, ControlKind::RoundButton, "閉じる", 3, 7, 60, 22},
    {IDC_GRAPHPANEL_PRINT, ControlKind::RoundButton, "印刷", 75, 7, 60, 22},
    {IDC_GRAPHPANEL_FILE, ControlKind::RoundButton, "ファイル出力", 138, 7, 60, 22},
}};

inline constexpr DialogLayout kPanelGraphTopLayout{
    172, "", "ＭＳ Ｐゴシック", 9, 205, 34, kPanelGraphTopControls};
