#pragma once
// Layout of the output dialog of the result windows (dialog 176) in dialog units of its font:
// the folder with "参照", the file format, the output unit and the explanation, OK and cancel.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 13> kSyukeiCsvOutControls{{
    {-1, ControlKind::Label, "出力フォルダ", 6, 8, 39, 8},
    {IDC_CSVOUT_FOLDER, ControlKind::Edit, "", 5, 18, 248, 14, CONTROL_READ_ONLY},
    {IDC_CSVOUT_BROWSE, ControlKind::RoundButton, "参照(&R)", 173, 35, 80, 22},
    {-1, ControlKind::GroupBox, "ファイル形式", 4, 37, 162, 27},
    {IDC_CSVOUT_FIRST_FORMAT, ControlKind::RadioButton, "CSV形式", 11, 50, 42, 8, CONTROL_GROUP},
    {IDC_CSVOUT_SECOND_FORMAT, ControlKind::RadioButton, "Excel形式", 94, 49, 68, 11},
    {IDC_CSVOUT_UNIT_GROUP, ControlKind::GroupBox, "出力単位", 4, 68, 162, 27},
    {IDC_CSVOUT_PER_REGION, ControlKind::RadioButton, "都道府県別", 11, 80, 61, 8, CONTROL_GROUP},
    {IDC_CSVOUT_ONE_FILE, ControlKind::RadioButton, "1つにまとめる", 94, 80, 68, 11},
    {-1, ControlKind::GroupBox, "説明", 4, 99, 162, 51},
    {IDC_CSVOUT_EXPLANATION, ControlKind::Display, "", 10, 111, 150, 33},
    {IDOK, ControlKind::RoundButton, "OK", 172, 104, 80, 22, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "ｷｬﾝｾﾙ", 172, 129, 80, 22},
}};

inline constexpr DialogLayout kSyukeiCsvOutLayout{
    176, "集計結果のCSVファイル出力", "ＭＳ Ｐゴシック", 9, 259, 184, kSyukeiCsvOutControls};
