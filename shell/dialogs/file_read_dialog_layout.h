#pragma once
// Layout of the import dialog (dialog 134) in dialog units of its font: the three file fields
// with their clear buttons inside the group box that takes dropped files, the browse button,
// and the start and cancel buttons.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 13> kFileReadDialogControls{{
    {IDC_FILEREAD_DROP_GROUP, ControlKind::GroupBox, "基本ファイルの取込み", 4, 6, 283, 143},
    {-1, ControlKind::Label, "・本紙ファイル", 15, 21, 42, 8},
    {IDC_FILEREAD_PLANT_PATH, ControlKind::Edit, "", 12, 30, 240, 14, CONTROL_READ_ONLY},
    {IDC_FILEREAD_CLEAR_PLANT, ControlKind::RoundButton, "クリア", 252, 26, 28, 22},
    {-1, ControlKind::Label, "・別紙ファイル", 15, 54, 42, 8},
    {IDC_FILEREAD_MATTER_PATH, ControlKind::Edit, "", 12, 63, 240, 14, CONTROL_READ_ONLY},
    {IDC_FILEREAD_CLEAR_MATTER, ControlKind::RoundButton, "クリア", 252, 59, 28, 22},
    {-1, ControlKind::Label, "・他業種ファイル", 15, 84, 48, 8},
    {IDC_FILEREAD_INDUSTRY_PATH, ControlKind::Edit, "", 12, 96, 240, 14, CONTROL_READ_ONLY},
    {IDC_FILEREAD_CLEAR_INDUSTRY, ControlKind::RoundButton, "クリア", 252, 92, 28, 22},
    {IDC_FILEREAD_BROWSE, ControlKind::RoundButton, "参照(&R)", 200, 120, 80, 22},
    {IDOK, ControlKind::RoundButton, "取込み開始(&S)", 200, 156, 80, 22},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 200, 182, 80, 22},
}};

inline constexpr DialogLayout kFileReadDialogLayout{
    134, "ファイルの取込み", "ＭＳ Ｐゴシック", 9, 295, 215, kFileReadDialogControls};
