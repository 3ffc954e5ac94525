#pragma once
// Layout of the facility picker (dialog 193) in dialog units of its font: the list of
// facilities on the left, the search box at the top right, OK and キャンセル below it.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 8> kSearchPlantControls{{
    {IDC_PLANT_LIST, ControlKind::CheckListBox, "", 7, 7, 172, 239},
    {IDC_PLANT_GROUP, ControlKind::GroupBox, "事業所検索", 186, 7, 157, 116},
    {IDC_PLANT_FIND, ControlKind::Edit, "", 194, 24, 115, 14},
    {IDC_PLANT_CLEAR, ControlKind::RoundButton, "クリア", 311, 20, 30, 22},
    {IDC_PLANT_NARROW, ControlKind::RoundButton, "絞込み検索", 225, 50, 80, 24},
    {IDC_PLANT_ALL, ControlKind::RoundButton, "全レコード表示", 225, 80, 80, 24},
    {IDOK, ControlKind::RoundButton, "OK", 225, 196, 80, 22, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 225, 224, 80, 22},
}};

inline constexpr DialogLayout kSearchPlantLayout{193, "事業所選択", "ＭＳ Ｐゴシック", 9, 350, 258,
                                                 kSearchPlantControls};
