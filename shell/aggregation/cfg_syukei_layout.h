#pragma once
// Layout of the aggregation set-up dialog (dialog 140) in dialog units of its font: the range
// on the left, the items on the right, each choice with the display of its selection and its
// "選択" / "クリア" buttons, and 集計開始 / キャンセル at the bottom right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 22> kCfgSyukeiControls{{
    {-1, ControlKind::GroupBox, "集計する範囲", 4, 7, 180, 190},
    {IDC_CFGSYUKEI_NATION, ControlKind::RadioButton, "全国　（全データ）を一括で集計", 10, 24,
     106, 10, CONTROL_GROUP},
    {IDC_CFGSYUKEI_PREF, ControlKind::RadioButton, "都道府県別に集計", 10, 42, 70, 10},
    {IDC_CFGSYUKEI_SHOW_PREF, ControlKind::Display, "", 22, 55, 120, 55},
    {IDC_CFGSYUKEI_SELECT_FIRST + 2, ControlKind::RoundButton, "選択", 146, 64, 30, 22},
    {IDC_CFGSYUKEI_CLEAR_FIRST + 2, ControlKind::RoundButton, "クリア", 146, 88, 30, 22},
    {IDC_CFGSYUKEI_CITY, ControlKind::RadioButton, "市区町村別に集計", 10, 119, 70, 10},
    {IDC_CFGSYUKEI_SHOW_CITY, ControlKind::Display, "", 22, 132, 120, 55},
    {IDC_CFGSYUKEI_SELECT_FIRST + 3, ControlKind::RoundButton, "選択", 146, 141, 30, 22},
    {IDC_CFGSYUKEI_CLEAR_FIRST + 3, ControlKind::RoundButton, "クリア", 146, 165, 30, 22},
    {-1, ControlKind::GroupBox, "集計する項目", 188, 7, 180, 190},
    {IDC_CFGSYUKEI_EXHAUST, ControlKind::RadioButton, "排出先 別", 194, 24, 46, 10,
     CONTROL_GROUP},
    {IDC_CFGSYUKEI_INDUSTRY, ControlKind::RadioButton, "主たる業種 別", 194, 42, 58, 10},
    {IDC_CFGSYUKEI_SHOW_INDUSTRY, ControlKind::Display, "", 206, 55, 120, 55},
    {IDC_CFGSYUKEI_SELECT_FIRST + 0, ControlKind::RoundButton, "選択", 330, 64, 30, 22},
    {IDC_CFGSYUKEI_CLEAR_FIRST + 0, ControlKind::RoundButton, "クリア", 330, 88, 30, 22},
    {IDC_CFGSYUKEI_MATTER, ControlKind::RadioButton, "第一種指定化学物質 別", 194, 119, 87, 10},
    {IDC_CFGSYUKEI_SHOW_CHEM, ControlKind::Display, "", 206, 132, 120, 55},
    {IDC_CFGSYUKEI_SELECT_FIRST + 1, ControlKind::RoundButton, "選択", 330, 141, 30, 22},
    {IDC_CFGSYUKEI_CLEAR_FIRST + 1, ControlKind::RoundButton, "クリア", 330, 165, 30, 22},
    {IDOK, ControlKind::RoundButton, "集計開始(&S)", 287, 203, 80, 22, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 287, 227, 80, 22},
}};

inline constexpr DialogLayout kCfgSyukeiLayout{
    140, "集計設定画面", "ＭＳ Ｐゴシック", 9, 371, 257, kCfgSyukeiControls};
