/*
 * Holds the dialog's controls as constexpr data, one ControlLayout per control, and the
 * DialogLayout that names them; entries with id -1 have no id to address them by. Each entry gives
 * id, kind, caption, x, y, width and height, then optional flags such as read-only, right-aligned,
 * default button or CONTROL_GROUP, which marks 大気 and 増減割合(%) as the first of their radio rows.
 */
#pragma once
// Layout of the increase/decrease set-up (dialog 182) in dialog units of its font: the target
// and base pages on the left, the prefecture, facilities and substance in the middle, the
// range on the right, OK / キャンセル at the bottom right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

// The 34 must equal the number of entries: fewer leave value-initialized entries at the end, and
// more fail to compile. The six media radios take consecutive ids from IDC_CFGINCS_MEDIUM_FIRST,
// so a medium's id is that base plus its place across the two rows.
inline constexpr std::array<ControlLayout, 34> kCfgHikakuIncsControls{{
    {-1, ControlKind::Label, "・比較対象データ", 7, 10, 100, 9},
    {IDC_HIKAKU_CURRENT_NAME, ControlKind::Edit, "", 12, 21, 150, 13, CONTROL_READ_ONLY},
    {-1, ControlKind::Label, "・元となるデータ", 7, 44, 100, 9},
    {IDC_CFGINCS_BASE_LIST, ControlKind::DropDownList, "", 12, 55, 150, 120},
    {-1, ControlKind::GroupBox, "", 173, 4, 170, 190},
    {-1, ControlKind::Label, "・都道府県を選択( 必須 )", 180, 14, 110, 9},
    {IDC_HIKAKU_PREF_LIST, ControlKind::DropDownList, "", 190, 25, 100, 120},
    {-1, ControlKind::Label, "・事業所を選択", 180, 48, 80, 9},
    {IDC_HIKAKU_SHOW_PLANTS, ControlKind::Display, "", 190, 59, 105, 55},
    {IDC_HIKAKU_SELECT_PLANTS, ControlKind::RoundButton, "選択", 299, 59, 30, 21},
    {IDC_HIKAKU_CLEAR_PLANTS, ControlKind::RoundButton, "クリア", 299, 82, 30, 21},
    {IDC_CFGINCS_MATTER, ControlKind::CheckBox, "第一種指定化学物質を指定", 180, 127, 110, 10},
    {IDC_HIKAKU_MATTER_LIST, ControlKind::DropDownList, "", 190, 140, 140, 120},
    {-1, ControlKind::GroupBox, "", 349, 4, 170, 190},
    {IDC_CFGINCS_RANGE, ControlKind::CheckBox, "増減範囲を指定", 356, 14, 80, 10},
    {IDC_CFGINCS_MEDIUM_FIRST + 0, ControlKind::RadioButton, "大気", 366, 32, 40, 10,
     CONTROL_GROUP},
    {IDC_CFGINCS_MEDIUM_FIRST + 1, ControlKind::RadioButton, "水域", 411, 32, 40, 10},
    {IDC_CFGINCS_MEDIUM_FIRST + 2, ControlKind::RadioButton, "土壌", 456, 32, 40, 10},
    {IDC_CFGINCS_MEDIUM_FIRST + 3, ControlKind::RadioButton, "埋立", 366, 48, 40, 10},
    {IDC_CFGINCS_MEDIUM_FIRST + 4, ControlKind::RadioButton, "下水道", 411, 48, 40, 10},
    {IDC_CFGINCS_MEDIUM_FIRST + 5, ControlKind::RadioButton, "廃棄物", 456, 48, 40, 10},
    {IDC_CFGINCS_RATE, ControlKind::RadioButton, "増減割合(%)", 366, 72, 70, 10, CONTROL_GROUP},
    {IDC_CFGINCS_RATE_MIN, ControlKind::FilteredEdit, "", 376, 86, 46, 13, CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以上", 425, 88, 20, 9},
    {IDC_CFGINCS_RATE_MAX, ControlKind::FilteredEdit, "", 376, 103, 46, 13, CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以下", 425, 105, 20, 9},
    {IDC_CFGINCS_AMOUNT, ControlKind::RadioButton, "増減量(kg)", 366, 128, 70, 10},
    {IDC_CFGINCS_AMOUNT_MIN, ControlKind::FilteredEdit, "", 376, 142, 46, 13,
     CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以上", 425, 144, 20, 9},
    {IDC_CFGINCS_AMOUNT_MAX, ControlKind::FilteredEdit, "", 376, 159, 46, 13,
     CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以下", 425, 161, 20, 9},
    {-1, ControlKind::Label, "同一年度のファイルを選択した場合も比較してしまいます。", 60, 206,
     230, 9},
    {IDOK, ControlKind::RoundButton, "OK", 353, 201, 80, 22, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 439, 201, 80, 22},
}};

// Dialog 182 is 523 x 230 units in ＭＳ Ｐゴシック size 9. The right group box and キャンセル both end at x
// 519 (349 + 170, 439 + 80), and the bottom buttons end at y 223 (201 + 22), all inside that size.
inline constexpr DialogLayout kCfgHikakuIncsLayout{
    182, "増減比較設定画面", "ＭＳ Ｐゴシック", 9, 523, 230, kCfgHikakuIncsControls};
